/*
 * Offers gems once a day in return for a rewarded video. onRewardClick asks through a dialog; on
 * Yes the offer goes from Asking to Watching, hides the button and shows the ad, whose callbacks
 * report the reward, a failure or the closing. The day of the last reward is kept in PlayerPrefs,
 * and WatchDay brings the hidden button back once the current day is untaken. The ad's callbacks
 * share ownership of the offer, so it outlives the dialog.
 */
#include "towers/free_gem.h"

#include <string>

#include "platform/core/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/storage/player_prefs.h"
#include "progress/data_manager.h"
#include "uikit/dialog_confirm.h"
#include "uikit/toast.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

// --- the button ---------------------------------------------------------------------------

void FreeGem::OnEnable() { EventManager::StartListening("RewardLoaded", this, &FreeGem::RewardLoaded); }

void FreeGem::OnDisable() {
  EventManager::StopListening("RewardLoaded", this, &FreeGem::RewardLoaded);
}

void FreeGem::RewardLoaded(GameObject*, const Text&, const Text&) {}

void FreeGem::Start() {
  // An interface button comes back by its anchored place, which holds before the first
  // layout pass and whatever the screen size is then.
  if (auto* rt = GetComponent<RectTransform>()) {
    rt->Layout();
    anchored_ = rt->anchoredPosition;
  }
  pos = transform()->position();
  if (TakenOn(LocalClock::Now())) Hide();
  StartRoutine(WatchDay());
}

bool FreeGem::TakenOn(const LocalDateTime& day) {
  // The date number decides whenever it is stored. The day of the month is only a fallback, since
  // it repeats: a 5 stored in March also matches 5 April. The default of -1 matches no day.
  if (PlayerPrefs::HasKey(kDateKey)) return PlayerPrefs::GetInt(kDateKey, -1) == day.DateNumber();
  return PlayerPrefs::GetInt(kDayKey, -1) == day.day;
}

void FreeGem::StoreDay(const LocalDateTime& day) {
  PlayerPrefs::SetInt(kDayKey, day.day);
  PlayerPrefs::SetInt(kDateKey, day.DateNumber());
}

void FreeGem::Hide() {
  // The object is moved, not deactivated, so the WatchDay routine started on it can still bring it
  // back.
  transform()->SetPosition(kOutOfSight);
  hidden = true;
}

void FreeGem::Restore() {
  if (auto* rt = GetComponent<RectTransform>()) {
    rt->Layout();  // takes in the move out of sight first
    rt->anchoredPosition = anchored_;
    rt->Layout();
  } else {
    transform()->SetPosition(pos);
  }
  hidden = false;
}

Ad_Rewand* FreeGem::RewardedUnit() {
  if (!rewardedAd) rewardedAd = FindObjectOfType<Ad_Rewand>();
  return rewardedAd.get();
}

void FreeGem::onRewardClick() {
  if (offer_ && offer_->busy()) return;
  // The day may have been taken since Start placed the button, so it is checked again at the
  // click.
  if (TakenOn(LocalClock::Now())) {
    Hide();
    return;
  }
  auto offer = std::make_shared<ListenerDialogAddGem>(gameObject());
  const std::string title = Words::Text("FreeGemsTitle", "Free gems");
  const std::string text = Words::Format("FreeGemsText", "Watch a short video to get {0} gems?",
                                         {std::to_string(kGems)});
  // No close button: the question ends only by Yes or No, so the offer always hears how.
  const bool shown = DialogConfirm::show(
      title, Text(text), false, [offer] { offer->onOk(); }, [offer] { offer->OnNo(); },
      Text(Words::Text("WatchVideoAd", "Watch a video")), 8, 5, Text(Words::Text("No", "No")), -1,
      2);
  if (!shown) return;  // another question is up
  // show tells only whether the question opened, so the dialog object is looked up by name for the
  // offer to hold.
  offer->dialog = UiKit::FindChild(DialogConfirm::kName);
  offer_ = std::move(offer);
}

Routine FreeGem::WatchDay() {
  // Real time: the menu may be shown with the game clock stopped.
  for (;;) {
    co_await WaitRealSeconds(kDayCheckSeconds);
    // The busy check matters around midnight: the new day is untaken, yet the button must not
    // return while a video is still running.
    if (IsOut() && !(offer_ && offer_->busy()) && !TakenOn(LocalClock::Now())) Restore();
  }
}

// Takes the shared pointer by value, so the offer stays alive in the routine for the whole wait.
Routine FreeGem::AwaitLateReward(std::shared_ptr<ListenerDialogAddGem> offer) {
  co_await WaitRealSeconds(kClosedGrace);
  offer->LateRewardWaitOver();
}

// --- one offer -----------------------------------------------------------------------------

FreeGem* FreeGem::ListenerDialogAddGem::owner() const {
  return button ? button->GetComponent<FreeGem>() : nullptr;
}

void FreeGem::ListenerDialogAddGem::onOk() {
  // Only the first answer counts: a second Yes, or a No after it, finds the stage already changed.
  if (stage_ != Stage::Asking) return;
  stage_ = Stage::Watching;
  dialog.Reset();
  // The day is fixed at Yes, so a video begun at 23:59 and rewarded at 00:01 uses up the day it
  // began on and leaves the new day's offer open.
  day_ = LocalClock::Now();
  dayKnown_ = true;
  FreeGem* gem = owner();
  if (gem) gem->Hide();
  Ad_Rewand* unit = gem ? gem->RewardedUnit() : FindObjectOfType<Ad_Rewand>();
  // The unit holds the offer until its next show: a reward that comes late still finds it.
  std::shared_ptr<ListenerDialogAddGem> self = shared_from_this();
  // Wraps a member step together with the shared pointer, so each callback keeps the offer alive
  // for as long as it is held itself.
  auto call = [self](void (ListenerDialogAddGem::*step)()) {
    return [self, step] { (self.get()->*step)(); };
  };
  // A missing unit or a refused show ends like a failed video, which lets the button return.
  // Should the unit have reported the failure itself already, the stage check in VideoFailed
  // ignores the second call.
  if (!unit || !unit->ShowAd(call(&ListenerDialogAddGem::CallBack),
                             call(&ListenerDialogAddGem::VideoFailed),
                             call(&ListenerDialogAddGem::VideoClosed)))
    VideoFailed();
}

void FreeGem::ListenerDialogAddGem::OnNo() {
  if (stage_ != Stage::Asking) return;
  stage_ = Stage::Done;
  dialog.Reset();
}

void FreeGem::ListenerDialogAddGem::onClose() { OnNo(); }

void FreeGem::ListenerDialogAddGem::VideoFailed() {
  if (stage_ != Stage::Watching || granted_) return;
  GiveUp("FailToLoadAd", "The ad could not be loaded. Please try again later.");
}

void FreeGem::ListenerDialogAddGem::VideoClosed() {
  if (stage_ != Stage::Watching) return;
  if (granted_) {
    stage_ = Stage::Done;
    return;
  }
  // The wait runs as a routine on the button. If the button is gone the offer ends at once, though
  // CallBack can still grant a reward afterwards.
  FreeGem* gem = owner();
  if (!gem) {
    stage_ = Stage::Done;
    return;
  }
  // The reward may follow the closing, so the stage stays Watching for kClosedGrace seconds. A
  // reward in that time sets it to Done, and LateRewardWaitOver then does nothing.
  gem->StartRoutine(gem->AwaitLateReward(shared_from_this()));
}

void FreeGem::ListenerDialogAddGem::LateRewardWaitOver() {
  if (stage_ != Stage::Watching || granted_) return;
  GiveUp("FreeGemsNotWatched", "Watch the video to its end to get the gems.");
}

void FreeGem::ListenerDialogAddGem::GiveUp(const char* word, const char* english) {
  stage_ = Stage::Done;
  // Checked against today, not day_: the button stays hidden if another offer has taken today's
  // gems meanwhile.
  if (FreeGem* gem = owner(); gem && !TakenOn(LocalClock::Now())) gem->Restore();
  Toast::show(Words::Text(word, english), Color::White());
}

void FreeGem::ListenerDialogAddGem::CallBack() {
  // Grants at most once per offer. The stage is no condition here, so a reward that comes after
  // GiveUp still counts and hides the button again.
  if (granted_) return;
  granted_ = true;
  if (stage_ == Stage::Watching) stage_ = Stage::Done;
  if (!dayKnown_) day_ = LocalClock::Now();
  if (FreeGem* gem = owner()) gem->Hide();
  // A reward from a second offer for the same day ends here, before a day is stored or gems are
  // added.
  if (TakenOn(day_)) {
    Log::Info("Free gems: already taken on " + day_.ToString().substr(0, 10));
    return;
  }
  StoreDay(day_);
  DataManager* data = DataManager::instance.get();
  if (!data) return;
  data->progress.gem += kGems;
  data->SaveGameProgress();
  const std::string total = std::to_string(data->progress.gem);
  EventManager::TriggerEvent("GemChange", nullptr, total);
  Toast::show(Words::Format("GemsAdded", "{0} gems added", {std::to_string(kGems)}),
              Color::White());
}

WL_REGISTER_COMPONENT(FreeGem);

}  // namespace wl
