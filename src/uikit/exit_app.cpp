#include "uikit/exit_app.h"

#include "platform/app/application.h"
#include "platform/input/input.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/dialog_confirm.h"
#include "uikit/words.h"

namespace wl {

void ExitApp::ShowExitDialog() {
  DialogConfirm::show(Words::Text("Exit", "Exit"),
                      Words::Text("ExitConfirm", "Do you want to exit the game?"), false,
                      [] { Application::Quit(); }, [] {}, Words::Text("Yes", "Yes"), 8, 5,
                      Words::Text("No", "No"), -1, 2);
}

void ExitApp::Update() {
  if (Input::backPressed() && !CommonLib_ToastandDialog::isShowingDialogConfirm) ShowExitDialog();
}

WL_REGISTER_COMPONENT(ExitApp);

}  // namespace wl
