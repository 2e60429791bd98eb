/*
 * Holds one rewarded ad and turns the network's events into the caller's three callbacks. loadAd
 * releases the held ad and requests another, and Loaded keeps the answer if it succeeded. ShowAd
 * stores the callbacks in members, where the reward, close and failure handlers find them. Each
 * handler runs its callback, if set, and then calls loadAd.
 */
#include "ads/ad_rewand.h"

#include "ads/ad_unit_ids.h"
#include "platform/core/log.h"

namespace wl {

void Ad_Rewand::Start() { loadAd(); }

void Ad_Rewand::OnDestroy() {
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd.reset();
}

void Ad_Rewand::loadAd() {
  if (_rewardedAd) {
    _rewardedAd->Destroy();
    _rewardedAd.reset();
  }
  Log::Info("Loading the rewarded ad.");
  Ref<Ad_Rewand> self = this;
  int request = ++request_;
  Ads::Network().LoadRewarded(
      AdUnitIds::Current().Unit(AdFormat::Rewarded), AdRequest{},
      [self, request](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        // An answer is kept only if its number is still the current one: with request_ at 3, the
        // answer to request 2 is destroyed.
        if (!self || request != self->request_) {
          if (ad) ad->Destroy();
          return;
        }
        self->Loaded(std::move(ad), error);
      });
}

void Ad_Rewand::Loaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
  // On failure _rewardedAd stays null, as loadAd left it, so the next ShowAd returns false and
  // starts a new load.
  if (!ad || error) {
    Log::Error("Rewarded ad failed to load an ad with error : " +
               (error ? error->GetMessage() : std::string("no ad")));
    return;
  }
  Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
  _rewardedAd = std::move(ad);
}

bool Ad_Rewand::ShowAd(std::function<void()> actionShow, std::function<void()> actionfail,
                       std::function<void()> actionClosed) {
  // A held ad that cannot be shown is replaced as well, since loadAd destroys it first. Returning
  // before the assignments below leaves the callbacks of an earlier show untouched.
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
    loadAd();
    return false;
  }
  rewandAction_Show = std::move(actionShow);
  rewandAction_Fail = std::move(actionfail);
  rewandAction_Closed = std::move(actionClosed);
  Ref<Ad_Rewand> self = this;
  RewardedAd& ad = *_rewardedAd;
  ad.Show([self](const Reward&) {
    if (!self) return;
    // The copy keeps the function alive if the callback calls ShowAd and so replaces the member;
    // self is tested again because the callback may destroy this component.
    if (auto pay = self->rewandAction_Show) pay();
    // The next ad is requested while this one may still be on screen.
    if (self) self->loadAd();
  });
  ad.onAdFullScreenContentClosed = [self] {
    Log::Info("Rewarded ad full screen content closed.");
    if (!self) return;
    if (auto closed = self->rewandAction_Closed) closed();
    if (self) self->loadAd();
  };
  ad.onAdFullScreenContentFailed = [self](const AdError& error) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + error.GetMessage());
    if (!self) return;
    if (auto fail = self->rewandAction_Fail) fail();
    if (self) self->loadAd();
  };
  return true;
}

WL_REGISTER_COMPONENT(Ad_Rewand);

}  // namespace wl
