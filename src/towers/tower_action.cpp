/*
 * Subscribes the icon to the click event only while it is enabled, and drops clicks on other
 * objects by comparing the sender with its own object before anything runs.
 */
#include "towers/tower_action.h"

namespace wl {

void TowerAction::OnEnable() {
  EventManager::StartListening("UserUiClick", this, &TowerAction::UserUiClick);
}

void TowerAction::OnDisable() {
  EventManager::StopListening("UserUiClick", this, &TowerAction::UserUiClick);
}

void TowerAction::UserUiClick(GameObject* obj, const Text&, const Text&) {
  if (obj != gameObject()) return;
  if (GameObject* icon = enabledIcon.get(); icon && icon->activeSelf()) Clicked();
}

WL_REGISTER_COMPONENT(TowerAction);

}  // namespace wl
