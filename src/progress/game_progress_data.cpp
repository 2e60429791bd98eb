/*
 * Keeps the opened maps, won maps and upgrade levels in memory; nothing here writes a file. Open
 * and Win test membership before appending, so neither list gains a repeated scene through them.
 */
#include "progress/game_progress_data.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace wl {

bool GameProgressData::IsOpened(const std::string& scene) const {
  return std::find(openedLevels.begin(), openedLevels.end(), scene) != openedLevels.end();
}

bool GameProgressData::Open(const std::string& scene) {
  if (IsOpened(scene)) return false;
  openedLevels.push_back(scene);
  return true;
}

bool GameProgressData::IsWon(const std::string& scene) const {
  return std::find(wonLevels.begin(), wonLevels.end(), scene) != wonLevels.end();
}

void GameProgressData::Win(const std::string& scene, const std::string& next) {
  lastCompetedLevel = scene;
  // Winning again adds no second entry, though lastCompetedLevel above still moves to this scene.
  if (!IsWon(scene)) wonLevels.push_back(scene);
  Open(scene);
  if (!next.empty()) Open(next);
}

void GameProgressData::RecoverWonLevels() {
  auto openFromTheStart = [](const std::string& scene) {
    return std::find(std::begin(kOpenFromTheStart), std::end(kOpenFromTheStart), scene) !=
           std::end(kOpenFromTheStart);
  };
  auto won = [this](const std::string& scene) {
    if (!scene.empty() && !IsWon(scene)) wonLevels.push_back(scene);
  };
  won(lastCompetedLevel);
  for (const std::string& opened : openedLevels) {
    // Map1 and Map2 are open without a victory, so an opened Map2 must not count Map1 as won.
    if (opened.rfind("Map", 0) != 0 || openFromTheStart(opened)) continue;
    int n = 0;
    const char* first = opened.data() + 3;
    const char* last = opened.data() + opened.size();
    auto [end, error] = std::from_chars(first, last, n);
    // An opened "Map5" yields 5 and records "Map4"; "Map5b" is refused because the digits must
    // reach the end.
    if (error == std::errc() && end == last && end != first && n > 1) won("Map" + std::to_string(n - 1));
  }
}

int GameProgressData::TowerLevel(int id) const {
  auto it = towerLevels.find(id);
  return it == towerLevels.end() ? 0 : it->second;
}

}  // namespace wl
