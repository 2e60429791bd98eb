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
  /// Scene names of the maps whose campaign the player has won, in the order won (endless
  /// opens on these). Files written before it was kept have none: see RecoverWonLevels.
  std::vector<std::string> wonLevels;
  /// Upgrade level per upgrade id (DataManager's TowerID_* constants).
  std::map<int, int> towerLevels;

  /// The maps every player may play from the first start: opening them says nothing of
  /// a victory.
  static constexpr const char* kOpenFromTheStart[] = {"Map1", "Map2"};

  bool IsOpened(const std::string& scene) const;
  bool IsWon(const std::string& scene) const;
  /// Records a campaign victory on `scene`: won, opened, the last map won, and `next` opened.
  void Win(const std::string& scene, const std::string& next);
  /// For a file that kept no victories: the last map won, and every map whose next map is
  /// opened where only a victory opens it (MapN → MapN+1).
  void RecoverWonLevels();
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
        .Field("wonLevels", &GameProgressData::wonLevels)
        .Field("towerLevels", &GameProgressData::towerLevels);
  }
};

}  // namespace wl
