/*
 * Polls the back key on each update and sends it through the same onClick as a tap.
 */
#include "uikit/button_back.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/exit_app.h"

namespace wl {

void ButtonBack::Update() {
  if (Input::backPressed() && !CommonLib_ToastandDialog::isShowingDialogConfirm) onClick();
}

void ButtonBack::onClick() {
  if (!sceneName.empty())
    if (World* world = World::Current()) world->LoadScene(sceneName, LoadSceneMode::Single);
  // Not an else: with both set, one press requests the scene and also asks for the exit dialog.
  if (isExit) ExitApp::ShowExitDialog();
}

WL_REGISTER_COMPONENT(ButtonBack);

}  // namespace wl
