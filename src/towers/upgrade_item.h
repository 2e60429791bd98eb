#pragma once
// One button of the upgrade screen: one level of one subject. Locked items show their gem
// price ("Free" at 0), bought ones a short label on the active background; the next level
// to buy sparkles while the player can afford it. Levels are bought in order, each after a
// confirmation, and saved at once.

#include <string>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "towers/icon_tower_level.h"

namespace wl {

class UpgradeItem : public Component {
 public:
  static constexpr const char* kUpgradeOK = "Brindlecove/DialogUpgradeOK";
  /// Seconds before the sparkle shows on the next affordable level.
  static constexpr float kSparkleDelay = 0.8f;
  static constexpr Color kArrowBought{1, 0.92156863f, 0.015686275f, 1};

  /// The level it sells: its object's name as a whole number, read when it starts.
  int lv = 1;
  /// The subject, taken from the icon.
  int towerID = 1;
  /// Its child label "Price".
  Ref<Label> price;
  /// Sparkle template shown on the next affordable item.
  Ref<GameObject> effect;
  Ref<GameObject> effectSpawm;
  /// Optional arrow, turned yellow when bought.
  Ref<Image> arrow;
  /// Background of a bought item.
  Sprite bg_active;
  bool isUnlock = false;
  int tower_lv = 0;
  /// The subject's icon (with IconTowerLevel).
  Ref<GameObject> icon;
  IconTowerLevel::LVInfo LVInfo;
  /// Font size of the "unlocked" label (the other labels keep the price label's size).
  int unlockedFontSize = 15;

  void Init();
  void onClick();
  void onOk();
  void UpgradeItemEvent(GameObject* sender, const Text& param, const Text& param2);

  /// The price as shown: the number, or "Free" at 0.
  static std::string PriceText(int price);
  /// A whole number from an object name; 0 when it is not one.
  static int ParseLevel(const std::string& name);

  static void Describe(TypeBuilder<UpgradeItem>& t) {
    t.Field("effect", &UpgradeItem::effect)
        .Field("arrow", &UpgradeItem::arrow)
        .Field("bg_active", &UpgradeItem::bg_active)
        .Field("icon", &UpgradeItem::icon)
        .Field("unlockedFontSize", &UpgradeItem::unlockedFontSize)
        .State("lv", &UpgradeItem::lv)
        .State("towerID", &UpgradeItem::towerID)
        .State("isUnlock", &UpgradeItem::isUnlock)
        .State("tower_lv", &UpgradeItem::tower_lv)
        .State("effectSpawm", &UpgradeItem::effectSpawm)
        .Message("onClick", &UpgradeItem::onClick)
        .Message("onOk", &UpgradeItem::onOk);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  std::string Info() const;
  Routine ShowSparkle();
  RoutineHandle sparkleWait_;
};

}  // namespace wl
