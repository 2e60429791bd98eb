#pragma once
// Base of the icons of a tower's action ring. An icon is an interface object tagged
// "ActionIcon"; a tap on it comes as "UserUiClick" with the icon as sender, and runs the
// icon's Clicked() while its enabledIcon is shown. Icons listen while enabled, that is
// while their ring is open. The tower's own handler runs first and closes the ring, so
// "shown" means the icon's own active flag, not the ring's.

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class TowerAction : public Component {
 public:
  /// The icon's available look; taps are ignored while it is hidden or not set.
  Ref<GameObject> enabledIcon;

  virtual void Clicked() {}
  void UserUiClick(GameObject* obj, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<TowerAction>& t) { t.Field("enabledIcon", &TowerAction::enabledIcon); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  static void SetShown(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
  }
};

}  // namespace wl
