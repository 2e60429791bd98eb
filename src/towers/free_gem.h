#pragma once
// The main menu's daily reward: a button that gives 100 gems for a rewarded video once a
// day. A tap asks first (the kit's confirm dialog); Yes hides the button and plays the
// video; its reward adds the gems to the stored total and records the day, so the button
// stays out of sight until the day changes.
//
// What the player can run into, and what happens then:
// - Taps while the question or the video is up start nothing new, and one offer pays once.
// - No video to show, or one that fails to open: the button comes back and a toast says
//   the ad could not be loaded. Closed before its end: the button comes back after a short
//   grace (a network may report the reward just after the close) and a toast says why.
// - A reward reported after the close still pays, once; a second offer of the same day
//   never pays again.
// - The reward belongs to the day the video was asked for: one asked for at 23:59 and paid
//   after midnight records the old day, so the new day's reward is still offered.
// - The day changing while the menu is open brings a taken button back (checked once a
//   real second).
//
// Stored days: "Day" keeps the day of the month (1..31) as it always did, so files of
// earlier versions still read right; on its own it cannot tell one month from another (a
// reward taken on 5 March hides the button on 5 April too). "FreeGemDate" (YYYYMMDD) is
// written with it and decides when present; "Day" alone is used only for a file written
// before it.

#include <memory>

#include "ads/ad_rewand.h"
#include "battle/event_manager.h"
#include "platform/app/local_clock.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"
#include "uikit/dialog_confirm_listener.h"

namespace wl {

class FreeGem : public Component {
 public:
  static constexpr int kGems = 100;
  static constexpr const char* kDayKey = "Day";
  static constexpr const char* kDateKey = "FreeGemDate";
  /// Where a taken button waits, out of sight (world units).
  static constexpr Vector3 kOutOfSight{100, 100, 0};
  /// Real seconds a video closed without its reward waits for a late reward.
  static constexpr float kClosedGrace = 1.0f;
  /// Real seconds between checks whether the day has changed.
  static constexpr float kDayCheckSeconds = 1.0f;

  /// The outcome of one offer: the confirm dialog's answer, then the video's.
  class ListenerDialogAddGem : public DialogConfirmListener,
                               public std::enable_shared_from_this<ListenerDialogAddGem> {
   public:
    enum class Stage { Asking, Watching, Done };

    /// `button` (with its FreeGem) is the button it hides and brings back.
    explicit ListenerDialogAddGem(GameObject* button) : button(button) {}

    Ref<GameObject> button;
    /// The question on screen while asking; empty once it closed.
    Ref<GameObject> dialog;

    /// Yes: hides the button and plays the video (once per offer).
    void onOk() override;
    /// No: the offer ends; the button stays.
    void OnNo() override;
    /// The dialog's close button: as No.
    void onClose();
    /// The video's reward: records the day and adds the gems, once per offer and never
    /// twice on one day.
    void CallBack();
    /// The video could not be shown or failed to open.
    void VideoFailed();
    /// The video closed, with or without its reward.
    void VideoClosed();
    /// The wait for a late reward after a close without one is over: the offer ends.
    void LateRewardWaitOver();

    Stage stage() const { return stage_; }
    bool granted() const { return granted_; }
    /// Whether a new offer must wait: the question is up or the video plays.
    bool busy() const {
      return stage_ == Stage::Watching || (stage_ == Stage::Asking && dialog);
    }

   private:
    void GiveUp(const char* word, const char* english);
    FreeGem* owner() const;

    Stage stage_ = Stage::Asking;
    bool granted_ = false;
    // The day the video was asked for; the reward is that day's.
    LocalDateTime day_ = {};
    bool dayKnown_ = false;
  };

  /// The button's resting position, recorded when it starts.
  Vector3 pos;
  /// Whether the button waits out of sight.
  bool hidden = false;
  /// The rewarded ad unit; the first one in the loaded scenes when not set.
  Ref<Ad_Rewand> rewardedAd;

  FreeGem() = default;
  /// A copy has no offer of its own.
  FreeGem(const FreeGem& other)
      : Component(other),
        pos(other.pos),
        hidden(other.hidden),
        rewardedAd(other.rewardedAd),
        anchored_(other.anchored_) {}

  /// The button's tap: asks whether to watch a video for the gems.
  void onRewardClick();
  /// Whether the reward was already taken on `day`.
  static bool TakenOn(const LocalDateTime& day);
  /// Records `day` as the day the reward was taken.
  static void StoreDay(const LocalDateTime& day);
  /// Moves the button out of sight, or back to `pos`.
  void Hide();
  void Restore();
  bool IsOut() const { return hidden; }
  /// The current offer; null before the first tap.
  ListenerDialogAddGem* offer() const { return offer_.get(); }
  Ad_Rewand* RewardedUnit();
  /// Nothing: the button does not wait for a loaded video (a tap asks for one then).
  void RewardLoaded(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<FreeGem>& t) {
    t.Field("rewardedAd", &FreeGem::rewardedAd)
        .State("pos", &FreeGem::pos)
        .State("hidden", &FreeGem::hidden)
        .Message("onRewardClick", &FreeGem::onRewardClick);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  friend class ListenerDialogAddGem;
  Routine WatchDay();
  Routine AwaitLateReward(std::shared_ptr<ListenerDialogAddGem> offer);

  std::shared_ptr<ListenerDialogAddGem> offer_;
  Vector2 anchored_{};
};

}  // namespace wl
