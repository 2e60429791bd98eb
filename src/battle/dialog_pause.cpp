#include "battle/dialog_pause.h"

#include "audio/audio_master_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/time_scale.h"
#include "platform/input/input.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/dialog_setting.h"
#include "uikit/ui_kit.h"

namespace wl {

std::function<void(int, int)> DialogPause::showRankList;

namespace {
// The music falls silent under the pause dialog; sounds already playing finish.
void MuteMusic(bool mute) { AudioMasterManager::Mute(mute); }
}  // namespace

void DialogPause::Show() { UiKit::OpenDialog(kTemplate, kName); }

void DialogPause::Awake() { openedFrame_ = Time::frameCount(); }

void DialogPause::OnEnable() {
  EventManager::StartListening("DialogPause_Destroy", this, &DialogPause::OnDestroyRequest);
  MuteMusic(true);
  muted_ = true;
  // Only time stops: the HUD's pause flag stays as it was, the dialog covers the screen.
  TimeScale::Pause(this);
}

void DialogPause::OnDisable() {
  EventManager::StopListening("DialogPause_Destroy", this, &DialogPause::OnDestroyRequest);
  // Destroyed with its scene (leaving the battle): the next scene's music must be heard.
  if (muted_) MuteMusic(false);
  muted_ = false;
  TimeScale::Unpause(this);
}

void DialogPause::Start() { UiKit::FadeIn(gameObject()); }

void DialogPause::Update() {
  if (closing_ || Time::frameCount() <= openedFrame_ || !Input::backPressed()) return;
  if (CommonLib_ToastandDialog::isShowingDialogConfirm || !UiKit::IsTopDialog(gameObject())) return;
  onResumeClick();
}

void DialogPause::Press(const char* button) {
  EventManager::TriggerEvent("ButtonPressed", gameObject(), std::string(button));
}

void DialogPause::onResumeClick() {
  if (closing_) return;
  Press("Resume");
  Close();
}

void DialogPause::onRestartClick() {
  if (closing_) return;
  Close();
  Press("Restart");
}

void DialogPause::onExitClick() {
  if (closing_) return;
  Press("Back");
}

void DialogPause::onSettingClick() {
  if (!closing_) DialogSetting::Show();
}

void DialogPause::onRankClick() {
  if (!closing_ && showRankList) showRankList(transform()->GetSiblingIndex(), 0);
}

void DialogPause::OnDestroyRequest(GameObject*, const Text&, const Text&) { Close(); }

void DialogPause::Close() {
  if (closing_) return;
  closing_ = true;
  MuteMusic(false);
  muted_ = false;
  // Time comes back as the fade-out begins.
  TimeScale::Unpause(this);
  UiKit::FadeOutAndDestroy(gameObject());
}

WL_REGISTER_COMPONENT(DialogPause);

}  // namespace wl
