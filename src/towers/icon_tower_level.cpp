#include "towers/icon_tower_level.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "progress/data_manager.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void IconTowerLevel::OnEnable() {
  EventManager::StartListening("UpgradeItem", this, &IconTowerLevel::UpgradeItem);
}

void IconTowerLevel::OnDisable() {
  EventManager::StopListening("UpgradeItem", this, &IconTowerLevel::UpgradeItem);
}

void IconTowerLevel::Start() { Init(); }

void IconTowerLevel::UpgradeItem(GameObject*, const Text&, const Text&) { Init(); }

void IconTowerLevel::Init() {
  DataManager* data = DataManager::instance.get();
  if (!text || !data) return;
  // A subject the store has no entry for yet (the items add it as they start, in no set
  // order with this icon) is at level 0.
  tower_lv = data->progress.TowerLevel(towerID);
  Transform* parent = transform()->parent();
  std::string name = parent ? parent->gameObject()->name : std::string();
  if (!word.empty()) name = Words::Text(word, name);
  if (tower_lv != 0) name += " Lv." + std::to_string(tower_lv);
  UiKit::SetText(text.get(), name);
}

Text IconTowerLevel::ShortLabel(const std::string& info, const std::string& shown) {
  if (IsUnlock(info)) return Words::Text("Unlocked", "unlocked");
  if (size_t hash = shown.find('#'); hash != std::string::npos) return shown.substr(0, hash);
  if (size_t percent = shown.find('%'); percent != std::string::npos) return shown.substr(0, percent + 1);
  return std::nullopt;
}

std::string IconTowerLevel::FullText(const std::string& info) {
  std::string out = info;
  out.erase(std::remove(out.begin(), out.end(), '#'), out.end());
  return out;
}

std::string IconTowerLevel::Localized(const LVInfo& entry) {
  if (entry.word.empty()) return entry.info;
  // Without a table the English info stands as written.
  return Languages::Get().HasWord(entry.word) ? Words::Format(entry.word, entry.info, {entry.value})
                                              : entry.info;
}

WL_REGISTER_COMPONENT(IconTowerLevel);

}  // namespace wl
