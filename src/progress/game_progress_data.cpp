#include "progress/game_progress_data.h"

#include <algorithm>

namespace wl {

bool GameProgressData::IsOpened(const std::string& scene) const {
  return std::find(openedLevels.begin(), openedLevels.end(), scene) != openedLevels.end();
}

bool GameProgressData::Open(const std::string& scene) {
  if (IsOpened(scene)) return false;
  openedLevels.push_back(scene);
  return true;
}

int GameProgressData::TowerLevel(int id) const {
  auto it = towerLevels.find(id);
  return it == towerLevels.end() ? 0 : it->second;
}

}  // namespace wl
