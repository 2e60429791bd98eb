#pragma once
// What the player has achieved beyond the progress record: the best stars of each won
// campaign and the enemy kinds met. Kept whole in "/GameRecords.dat", beside the progress
// file rather than inside it, so the progress file keeps its fields and older games read it.

#include <map>
#include <string>
#include <vector>

#include "platform/core/type_registry.h"

namespace wl {

struct GameRecords {
  /// Best stars (1-3) of a won campaign, by the map's scene name.
  std::map<std::string, int> bestStars;
  /// DamageTaker ids of the enemy kinds the player has met, in the order they were met.
  std::vector<int> metKinds;

  /// The best stars kept for `scene`; 0 when its campaign was never won.
  int BestStars(const std::string& scene) const;
  /// Keeps `stars` for `scene` when better than its best; true when it was.
  bool RecordStars(const std::string& scene, int stars);
  bool HasMet(int kind) const;
  /// Adds `kind` to the kinds met; true when it was new.
  bool Meet(int kind);

  static void Describe(TypeBuilder<GameRecords>& t) {
    t.Field("bestStars", &GameRecords::bestStars).Field("metKinds", &GameRecords::metKinds);
  }
};

}  // namespace wl
