#pragma once
// The unit info panel of the battle HUD: a tap on a unit or tower that carries a UnitInfo
// shows its name and two figures; any other tap hides it. It listens from its first frame
// until it is destroyed, so it hears taps while hidden.
//
// Figures, when the UnitInfo gives none of its own: primary, the unit's hit points, else
// the attack's (or else the barracks spawner's) cooldown; secondary, the attack's damage
// (melee or ranged icon), else the squad size. So a tower shows its cooldown and damage, a
// barracks its spawn cooldown and squad size, an enemy or defender its hit points and damage.

#include <string>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "towers/unit_info.h"

namespace wl {

class GameObject;

class ShowInfo : public Component {
 public:
  Ref<Label> unitName;
  Ref<Label> primaryText;
  Ref<Label> secondaryText;
  Ref<Image> primaryIcon;
  Ref<Image> secondaryIcon;
  Sprite hitpointsIcon;
  Sprite meleeAttackIcon;
  Sprite rangedAttackIcon;
  Sprite defendersNumberIcon;
  Sprite cooldownIcon;

  void ShowUnitInfo(const UnitInfo& info, GameObject* obj);
  /// Empties the labels, hides both images and the panel.
  void HideUnitInfo();
  void UserClick(GameObject* sender, const Text& param, const Text& param2);

  /// A cooldown as the panel writes it: at most two decimals, no trailing zeros ("1.5", "2").
  static std::string DecimalText(float value);

  static void Describe(TypeBuilder<ShowInfo>& t) {
    t.Field("unitName", &ShowInfo::unitName)
        .Field("primaryText", &ShowInfo::primaryText)
        .Field("secondaryText", &ShowInfo::secondaryText)
        .Field("primaryIcon", &ShowInfo::primaryIcon)
        .Field("secondaryIcon", &ShowInfo::secondaryIcon)
        .Field("hitpointsIcon", &ShowInfo::hitpointsIcon)
        .Field("meleeAttackIcon", &ShowInfo::meleeAttackIcon)
        .Field("rangedAttackIcon", &ShowInfo::rangedAttackIcon)
        .Field("defendersNumberIcon", &ShowInfo::defendersNumberIcon)
        .Field("cooldownIcon", &ShowInfo::cooldownIcon);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPanel();
  bool listening_ = false;
};

}  // namespace wl
