#include "uikit/exit_app.h"

#include "platform/app/application.h"
#include "platform/input/input.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/dialog_confirm.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void ExitApp::ShowExitDialog() {
  DialogConfirm::show(Words::Text("Exit", "Exit"),
                      Words::Text("ExitConfirm", "Do you want to exit the game?"), false,
                      [] { Application::Quit(); }, [] {}, Words::Text("Yes", "Yes"), 8, 5,
                      Words::Text("No", "No"), -1, 2);
}

void ExitApp::Update() {
  // With a dialog open the back key is that dialog's: it closes it, and the game stays.
  if (Input::backPressed() && !CommonLib_ToastandDialog::isShowingDialogConfirm &&
      !UiKit::AnyDialogOpen())
    ShowExitDialog();
}

WL_REGISTER_COMPONENT(ExitApp);

}  // namespace wl
