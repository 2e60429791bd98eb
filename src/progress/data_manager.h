#pragma once
// The player's permanent progress and sound settings for the whole run of the game, and
// the files that keep them. Made with the main menu, kept across scene loads; every other
// component reaches it through `instance`.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "progress/data_version.h"
#include "progress/game_configurations.h"
#include "progress/game_progress_data.h"
#include "progress/game_records.h"
#include "progress/map_list.h"

namespace wl {

class DataManager : public Component {
 public:
  // Upgrade ids: keys of GameProgressData::towerLevels.
  static constexpr int TowerID_ballista_id = 1;
  static constexpr int TowerID_barrack_id = 2;
  static constexpr int TowerID_cannon_id = 3;
  static constexpr int TowerID_firefight_id = 4;
  static constexpr int TowerID_goldmine_id = 5;
  static constexpr int TowerID_light_id = 6;
  static constexpr int TowerID_ice_id = 7;
  static constexpr int GemCollector_id = 10;
  static constexpr int Spell_FireStorm = 11;
  static constexpr int Spell_IceFrezze = 12;
  static constexpr int StartGold = 13;

  static constexpr const char* kDataVersionFile = "/DataVersion.dat";
  static constexpr const char* kGameProgressFile = "/GameProgress.dat";
  static constexpr const char* kGameConfigsFile = "/GameConfigs.dat";
  static constexpr const char* kGameRecordsFile = "/GameRecords.dat";

  /// The live data manager; empty before the main menu was first shown.
  static Ref<DataManager> instance;

  GameProgressData progress;
  GameConfigurations configs;
  /// Stars and enemy kinds met; its own file, read with the others.
  GameRecords records;
  DataVersion dataVersion;
  /// Template of the gem collector; may be empty.
  Ref<GameObject> collector;

  /// Stamps progress.saveTime with the local time and writes the progress file.
  void SaveGameProgress();
  /// Reads the progress file into `progress` when it exists.
  void LoadGameProgress();
  void SaveGameConfigs();
  void LoadGameConfigs();
  void SaveGameRecords();
  void LoadGameRecords();
  /// Writes the version file with the current version (an existing one is read first and
  /// changes nothing).
  void UpdateDataVersion();
  /// Deletes the progress file and starts a new record.
  void DeleteGameProgress();

  /// The maps of the MapList on this object; null when it has none.
  const std::vector<MapList::Level>* getMapList() const;
  /// The entry after the one whose scene is `sceneName`; null after the last. An unknown
  /// name gives the second entry (null when the list is shorter).
  const MapList::Level* NextLevelOfLevelPlaying(const std::string& sceneName) const;

  /// Local time as "YYYY-MM-DDTHH:MM:SS", from LocalClock. Tests replace it.
  static std::function<std::string()> localTimeNow;

  static void Describe(TypeBuilder<DataManager>& t) {
    t.Field("collector", &DataManager::collector)
        .State("progress", &DataManager::progress)
        .State("configs", &DataManager::configs)
        .State("records", &DataManager::records);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class R>
  bool ReadRecord(const char* file, const char* typeName, R& out);
  template <class R>
  void WriteRecord(const char* file, const char* typeName, const R& record);
};

}  // namespace wl
