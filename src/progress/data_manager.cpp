#include "progress/data_manager.h"

#include "battle/dialog_pause.h"
#include "platform/app/local_clock.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "progress/dialog_rank_list.h"

namespace wl {

Ref<DataManager> DataManager::instance;

std::function<std::string()> DataManager::localTimeNow = [] { return LocalClock::Now().ToString(); };

void DataManager::Awake() {
  // The main menu is loaded again after every battle: its fresh copy steps aside so the
  // progress in memory stays the one the battles changed.
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  // Every battle starts from the menu, so its pause dialog finds the ranking wired here.
  DialogPause::showRankList = DialogRankList::Show;
  UpdateDataVersion();
  LoadGameProgress();
  // A first start writes the settings too, so all three files exist from then on.
  if (!ReadRecord(kGameConfigsFile, "GameConfigurations", configs)) SaveGameConfigs();
  LoadGameRecords();
  // Key 7 (ice tower) is added by the upgrade screen when it first needs it.
  for (int id : {TowerID_ballista_id, TowerID_barrack_id, TowerID_cannon_id,
                 TowerID_firefight_id, TowerID_goldmine_id, TowerID_light_id, GemCollector_id,
                 Spell_FireStorm, Spell_IceFrezze, StartGold})
    progress.towerLevels.try_emplace(id, 0);
  SaveGameProgress();
}

void DataManager::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

template <class R>
bool DataManager::ReadRecord(const char* file, const char* typeName, R& out) {
  Storage* storage = Storage::Current();
  if (!storage) return false;
  std::optional<Json> fields = storage->Records().Read(file, typeName);
  if (!fields) return false;
  R record;
  LoadContext ctx(storage->Files().Folder().string() + file);
  RecordFromJson(*fields, record, ctx);
  // Fields that did not read keep their defaults; the rest of the record is still the
  // player's, so it is used rather than thrown away.
  for (const std::string& e : ctx.errors()) Log::Error(e);
  out = std::move(record);
  return true;
}

template <class R>
void DataManager::WriteRecord(const char* file, const char* typeName, const R& record) {
  // An engine without a data folder (unit tests, tools) keeps everything in memory.
  if (Storage* storage = Storage::Current())
    storage->Records().Write(file, typeName, RecordToJson(record));
}

void DataManager::SaveGameProgress() {
  progress.saveTime = localTimeNow();
  WriteRecord(kGameProgressFile, "GameProgressData", progress);
}

void DataManager::LoadGameProgress() {
  if (!ReadRecord(kGameProgressFile, "GameProgressData", progress)) return;
  // Files from before victories were kept: the victories they still show.
  Storage* storage = Storage::Current();
  std::optional<Json> fields = storage->Records().Read(kGameProgressFile, "GameProgressData");
  if (fields && fields->is_object() && !fields->contains("wonLevels")) progress.RecoverWonLevels();
}

void DataManager::SaveGameConfigs() { WriteRecord(kGameConfigsFile, "GameConfigurations", configs); }

void DataManager::LoadGameConfigs() { ReadRecord(kGameConfigsFile, "GameConfigurations", configs); }

void DataManager::SaveGameRecords() { WriteRecord(kGameRecordsFile, "GameRecords", records); }

void DataManager::LoadGameRecords() { ReadRecord(kGameRecordsFile, "GameRecords", records); }

void DataManager::UpdateDataVersion() {
  // Only one format exists so far; what an older file says does not matter yet.
  DataVersion existing;
  ReadRecord(kDataVersionFile, "DataVersion", existing);
  dataVersion = DataVersion{};
  WriteRecord(kDataVersionFile, "DataVersion", dataVersion);
}

void DataManager::DeleteGameProgress() {
  if (Storage* storage = Storage::Current()) storage->Records().Delete(kGameProgressFile);
  progress = GameProgressData{};
  Log::Info("Saved game progress deleted");
}

const std::vector<MapList::Level>* DataManager::getMapList() const {
  const MapList* list = gameObject() ? gameObject()->GetComponent<MapList>() : nullptr;
  return list ? &list->levels : nullptr;
}

const MapList::Level* DataManager::NextLevelOfLevelPlaying(const std::string& sceneName) const {
  const std::vector<MapList::Level>* levels = getMapList();
  if (!levels) return nullptr;
  for (size_t i = 0; i < levels->size(); ++i)
    if ((*levels)[i].scene == sceneName) return i + 1 < levels->size() ? &(*levels)[i + 1] : nullptr;
  return levels->size() >= 2 ? &(*levels)[1] : nullptr;
}

WL_REGISTER_COMPONENT(DataManager);

}  // namespace wl
