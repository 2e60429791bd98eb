#include "uikit/ui_control.h"

#include "platform/core/world.h"
#include "progress/data_manager.h"

namespace wl {

Ref<UIControl> UIControl::instane;

void UIControl::Awake() {
  if (!instane) instane = this;
}

void UIControl::Start() {
  // An interface scene opened straight from the editor or a script has no progress to
  // show: send the player through the menu, which makes it.
  if (!DataManager::instance)
    if (World* world = World::Current()) world->LoadScene("MainMenu", LoadSceneMode::Single);
}

WL_REGISTER_COMPONENT(UIControl);

}  // namespace wl
