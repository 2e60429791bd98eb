#include "battle/button_pause.h"

#include "battle/dialog_pause.h"
#include "battle/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/ui_kit.h"

namespace wl {

void ButtonPause::onClick() { DialogPause::Show(); }

void ButtonPause::Update() {
  if (!Input::backPressed() || CommonLib_ToastandDialog::isShowingDialogConfirm) return;
  if (UiKit::AnyDialogOpen()) return;
  // After a victory or a defeat the battle is over: the key has nothing to pause.
  if (UiManager* hud = FindObjectOfType<UiManager>(); hud && hud->paused) return;
  onClick();
}

WL_REGISTER_COMPONENT(ButtonPause);

}  // namespace wl
