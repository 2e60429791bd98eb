/*
 * Drives the settings dialog and also serves as a carrier that just opens it. Show opens the
 * dialog; Start fades it in and loads the switches, Update watches the back key and Close ends it.
 * Toggle changes are passed on to the shared settings or ColourSafe, so this component keeps no
 * copy of them.
 */
#include "uikit/dialog_setting.h"

#include "battle/event_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "uikit/colour_safe.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/store_page.h"
#include "uikit/ui_kit.h"

namespace wl {

void DialogSetting::Show() {
  // Checked before the event, so a refused call sends no "0" that lacks its "1".
  if (!UiKit::Root() || UiKit::FindChild(kName)) return;
  EventManager::TriggerEvent("ToggleListUIHideWhenShowDialog", nullptr, std::string("0"));
  UiKit::OpenDialog(kTemplate, kName);
}

// The object's name tells the real dialog from a carrier; under another name it gets no fade,
// switch states or back key.
bool DialogSetting::isDialog() const { return gameObject()->name == kName; }

// For a dialog opened in frame 120, the back key counts from frame 121.
void DialogSetting::Awake() { openedFrame_ = Time::frameCount(); }

void DialogSetting::Start() {
  if (!isDialog()) return;
  UiKit::FadeIn(gameObject());
  // Without notifying: opening the dialog stores nothing.
  if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(CommonLib_ToastandDialog::setting_MusicBG);
  if (toggleSoundEffect)
    toggleSoundEffect->SetIsOnWithoutNotify(CommonLib_ToastandDialog::setting_SoundEffect);
  if (toggleColourSafe) toggleColourSafe->SetIsOnWithoutNotify(ColourSafe::IsOn());
}

void DialogSetting::Update() {
  // The back key closes the settings when they are the topmost dialog.
  // Not in the frame it opened: that back press may be the one that opened it.
  if (isDialog() && !closing_ && Time::frameCount() > openedFrame_ && Input::backPressed() &&
      !CommonLib_ToastandDialog::isShowingDialogConfirm && UiKit::IsTopDialog(gameObject()))
    Close();
}

void DialogSetting::Close() {
  // A second Close during the fade would send the "1" again.
  if (closing_) return;
  closing_ = true;
  EventManager::TriggerEvent("ToggleListUIHideWhenShowDialog", nullptr, std::string("1"));
  UiKit::FadeOutAndDestroy(gameObject());
}

void DialogSetting::onToggleMusicBG(bool isChecked) {
  CommonLib_ToastandDialog::switchMusicBG(isChecked);
}

void DialogSetting::onToggleSoundEffect(bool isChecked) {
  CommonLib_ToastandDialog::switchSoundEffect(isChecked);
}

void DialogSetting::onToggleColourSafe(bool isChecked) { ColourSafe::Set(isChecked); }

void DialogSetting::rateGame() { StorePage::Open(); }

WL_REGISTER_COMPONENT(DialogSetting);

}  // namespace wl
