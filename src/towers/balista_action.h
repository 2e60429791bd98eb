#pragma once
// The ballista's mode switch on its ring: ground and air targets, or flying enemies only
// (harder arrows). Which of the two mode icons is shown carries the mode; the template
// decides the starting one. Not a TowerAction: it has no availability look.

#include "battle/event_manager.h"
#include "combat/attack_ranged.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite_renderer.h"
#include "towers/tower.h"

namespace wl {

class BalistaAction : public Component {
 public:
  static constexpr const char* kAirModeToast = "Switch to Air Defender";
  static constexpr const char* kGroundModeToast = "Switch to Ground & Air Mode";

  /// Found among its ancestors when created.
  Ref<Tower> tower;
  Ref<AttackRanged> attackRanged;
  /// Shown while the ballista engages ground and air targets (a tap switches to air only).
  Ref<GameObject> airObj;
  /// Shown while it engages flying enemies only.
  Ref<GameObject> allObj;
  /// The two arrows drawn loaded on the ballista.
  Ref<SpriteRenderer> arrow1;
  Ref<SpriteRenderer> arrow2;
  Sprite airBullet;
  Sprite norBullet;

  void Clicked();
  void UserUiClick(GameObject* obj, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<BalistaAction>& t) {
    t.Field("attackRanged", &BalistaAction::attackRanged)
        .Field("airObj", &BalistaAction::airObj)
        .Field("allObj", &BalistaAction::allObj)
        .Field("arrow1", &BalistaAction::arrow1)
        .Field("arrow2", &BalistaAction::arrow2)
        .Field("airBullet", &BalistaAction::airBullet)
        .Field("norBullet", &BalistaAction::norBullet)
        .State("tower", &BalistaAction::tower);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wl
