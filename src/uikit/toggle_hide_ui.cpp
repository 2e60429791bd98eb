/*
 * Makes the target active when the toggle is off, and does nothing when either is absent.
 */
#include "uikit/toggle_hide_ui.h"

#include "platform/ui/toggle.h"

namespace wl {

void ToggleHideUI::MyListener(GameObject* target) {
  Toggle* toggle = GetComponent<Toggle>();
  if (target && toggle) target->SetActive(!toggle->isOn);
}

WL_REGISTER_COMPONENT(ToggleHideUI);

}  // namespace wl
