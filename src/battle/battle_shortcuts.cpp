#include "battle/battle_shortcuts.h"

#include "battle/dialog_pause.h"
#include "battle/event_manager.h"
#include "battle/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/toggle.h"
#include "towers/camera_control.h"
#include "towers/user_action_icon.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/ui_kit.h"

namespace wl {

GameObject* BattleShortcuts::SpellIcon(int number) const {
  GameObject* bar = spellsFolder.get();
  if (!bar || number < 1) return nullptr;
  int seen = 0;
  for (Transform* child : bar->transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf() || !go->GetComponent<UserActionIcon>()) continue;
    if (++seen == number) return go;
  }
  return nullptr;
}

void BattleShortcuts::Update() {
  if (CommonLib_ToastandDialog::isShowingDialogConfirm) return;
  if (UiKit::AnyDialogOpen()) {
    // P again resumes, as the dialog's own button does.
    if (Input::GetKeyDown(Key::P))
      if (GameObject* dialog = UiKit::FindChild(DialogPause::kName); dialog && UiKit::IsTopDialog(dialog))
        if (auto* pause = dialog->GetComponent<DialogPause>()) pause->onResumeClick();
    return;
  }
  // After a victory or a defeat the battle is over: nothing to call, pause or arm.
  if (UiManager* hud = FindObjectOfType<UiManager>(); hud && hud->paused) return;
  if (Input::GetKeyDown(Key::Space))
    if (WavesTimer* timer = wavesTimer.get()) timer->onFinishNow();
  if (Input::GetKeyDown(Key::P))
    if (ButtonPause* pause = pauseButton.get()) pause->onClick();
  if (Input::GetKeyDown(Key::Tab))
    if (WavesTimer* timer = wavesTimer.get(); timer && timer->gameSpeedToggle &&
                                               timer->gameSpeedToggle->gameObject()->activeInHierarchy())
      timer->gameSpeedToggle->SetIsOn(!timer->gameSpeedToggle->isOn);
  // '=' is '+' unshifted on most keyboards; about the view's centre.
  const int zoom = (Input::GetKeyDown(Key::Equals) || Input::GetKeyDown(Key::Plus) ||
                    Input::GetKeyDown(Key::KeypadPlus)) -
                   (Input::GetKeyDown(Key::Minus) || Input::GetKeyDown(Key::KeypadMinus));
  if (zoom != 0)
    if (CameraControl* camera = CameraControl::Main()) camera->ZoomBy(static_cast<float>(zoom));
  constexpr Key kSpellKeys[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3};
  for (int i = 0; i < 3; ++i)
    if (Input::GetKeyDown(kSpellKeys[i]))
      if (GameObject* icon = SpellIcon(i + 1))
        // The same word a tap on the icon sends: the icon arms its spell, an armed spell
        // hears it as a tap elsewhere and stands down.
        EventManager::TriggerEvent("UserUiClick", icon, std::nullopt);
}

WL_REGISTER_COMPONENT(BattleShortcuts);

}  // namespace wl
