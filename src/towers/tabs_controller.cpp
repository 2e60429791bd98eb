/*
 * Brings a tab forward by reordering siblings, either from an object directly or from a click
 * message's name, looked up under this object first.
 */
#include "towers/tabs_controller.h"

#include "platform/core/log.h"

namespace wl {

void TabsController::SetTabFront(GameObject* tabObject) {
  if (tabObject) tabObject->transform()->SetSiblingIndex(tabCount);
}

void TabsController::SetTabFrontByName(const std::string& name) {
  Transform* tab = transform()->Find(name);
  if (!tab) {
    Log::Error("TabsController: no tab " + name);
    return;
  }
  SetTabFront(tab->gameObject());
}

WL_REGISTER_COMPONENT(TabsController);

}  // namespace wl
