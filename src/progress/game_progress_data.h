#pragma once
// The player's permanent progress, kept whole in "/GameProgress.dat".

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/type_registry.h"

namespace wl {

struct GameProgressData {
  /// The earliest date the record can hold: a progress that was never saved.
  static constexpr const char* kNeverSaved = "0001-01-01T00:00:00";

  int level_player = 0;
  int gem = 0;
  float xp = 0;
  /// Local time of the last save, "YYYY-MM-DDTHH:MM:SS".
  std::string saveTime = kNeverSaved;
  /// Scene name of the last map won.
  std::string lastCompetedLevel;
  /// Scene names of the maps the player may play, in the order they were opened.
  std::vector<std::string> openedLevels;
  /// Upgrade level per upgrade id (DataManager's TowerID_* constants).
  std::map<int, int> towerLevels;

  bool IsOpened(const std::string& scene) const;
  /// Adds `scene` to openedLevels when missing; true when it was added.
  bool Open(const std::string& scene);
  /// The level of an upgrade, 0 when it has none.
  int TowerLevel(int id) const;

  static void Describe(TypeBuilder<GameProgressData>& t) {
    t.Field("level_player", &GameProgressData::level_player)
        .Field("gem", &GameProgressData::gem)
        .Field("xp", &GameProgressData::xp)
        .Field("saveTime", &GameProgressData::saveTime)
        .Field("lastCompetedLevel", &GameProgressData::lastCompetedLevel)
        .Field("openedLevels", &GameProgressData::openedLevels)
        .Field("towerLevels", &GameProgressData::towerLevels);
  }
};

}  // namespace wl
