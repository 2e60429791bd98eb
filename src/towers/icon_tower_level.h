#pragma once
// The icon of one upgradable subject on the upgrade screen (a tower type, the collector,
// the start gold): its name with the level bought so far, and the description and gem
// price of every level, read by the subject's upgrade items.
//
// `info` conventions: the part before the first "#" is the short label of a bought item
// ("-4%# build price" → "-4%"); without "#", the part up to and including the first "%";
// an info that says "unlock" is labelled "unlocked". Shown in full, every "#" is dropped.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"

namespace wl {

class IconTowerLevel : public Component {
 public:
  struct LVInfo {
    /// The level it describes.
    int lv = 0;
    /// The description, in English (see the conventions above).
    std::string info;
    /// Gems; 0 means free.
    int price = 0;
    /// Word id of the description in the word tables, with `value` in its {0}; empty
    /// keeps `info` as written.
    std::string word;
    std::string value;

    static void Describe(TypeBuilder<LVInfo>& t) {
      t.Field("lv", &LVInfo::lv)
          .Field("info", &LVInfo::info)
          .Field("price", &LVInfo::price)
          .Field("word", &LVInfo::word)
          .Field("value", &LVInfo::value);
    }
  };

  /// Upgrade id (DataManager's TowerID_* constants and friends).
  int towerID = 0;
  /// The name and level label; may be empty.
  Ref<Label> text;
  std::vector<LVInfo> LVInfos;
  /// The level last shown.
  int tower_lv = 0;
  /// Word id of the subject's name; empty shows the parent object's name as it is.
  std::string word;

  /// Refreshes the level and the label from the stored progress.
  void Init();
  void UpgradeItem(GameObject* sender, const Text& param, const Text& param2);

  /// The short label of a bought item, from the shown description; whether it is an
  /// unlock is read from the English `info`, which every language shares. None when no
  /// convention applies.
  static Text ShortLabel(const std::string& info, const std::string& shown);
  static Text ShortLabel(const std::string& info) { return ShortLabel(info, info); }
  static bool IsUnlock(const std::string& info) { return info.find("unlock") != std::string::npos; }
  /// The description as shown in full: every "#" removed.
  static std::string FullText(const std::string& info);
  /// `info` in the player's language.
  static std::string Localized(const LVInfo& entry);

  static void Describe(TypeBuilder<IconTowerLevel>& t) {
    t.Field("towerID", &IconTowerLevel::towerID)
        .Field("text", &IconTowerLevel::text)
        .Field("LVInfos", &IconTowerLevel::LVInfos)
        .Field("word", &IconTowerLevel::word)
        .State("tower_lv", &IconTowerLevel::tower_lv);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace wl
