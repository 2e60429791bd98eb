/*
 * Stars and met kinds change only on real news, and the returned bool tells the caller whether
 * anything did.
 */
#include "progress/game_records.h"

#include <algorithm>

namespace wl {

int GameRecords::BestStars(const std::string& scene) const {
  auto it = bestStars.find(scene);
  return it == bestStars.end() ? 0 : it->second;
}

bool GameRecords::RecordStars(const std::string& scene, int stars) {
  stars = std::clamp(stars, 0, 3);
  // An equal result or 0 stores nothing, so a missing entry and zero stars read alike; 5 counts as
  // 3.
  if (stars <= BestStars(scene)) return false;
  bestStars[scene] = stars;
  return true;
}

bool GameRecords::HasMet(int kind) const {
  return std::find(metKinds.begin(), metKinds.end(), kind) != metKinds.end();
}

bool GameRecords::Meet(int kind) {
  if (HasMet(kind)) return false;
  metKinds.push_back(kind);
  return true;
}

}  // namespace wl
