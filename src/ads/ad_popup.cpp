/*
 * Holds one interstitial and replaces it as it is used. loadAd releases the held ad and requests
 * another, Loaded keeps the answer and hooks its events, and ShowAd shows it. When the ad closes,
 * the handler runs the caller's stored callback and calls loadAd again. request_ ties each answer
 * to the request that asked for it.
 */
#include "ads/ad_popup.h"

#include "ads/ad_unit_ids.h"
#include "platform/core/log.h"
#include "platform/lang/localization.h"

namespace wl {

void Ad_Popup::Start() { loadAd(); }

void Ad_Popup::OnDestroy() {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd.reset();
}

void Ad_Popup::loadAd() {
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  Ref<Ad_Popup> self = this;
  int request = ++request_;
  Ads::Network().LoadInterstitial(
      AdUnitIds::Current().Unit(AdFormat::Interstitial), AdRequest{},
      [self, request](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        // If loadAd runs again while request 1 is pending, request_ becomes 2, so the late answer
        // 1 is destroyed here and cannot replace the newer ad.
        if (!self || request != self->request_) {
          if (ad) ad->Destroy();
          return;
        }
        self->Loaded(std::move(ad), error);
      });
}

void Ad_Popup::Loaded(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error) {
  // An answer carrying an error counts as failed even if it brings an ad. loadAd has already
  // emptied interstitialAd, so IsLoaded stays false.
  if (!ad || error) {
    Log::Error("interstitial ad failed to load an ad with error : " +
               (error ? error->GetMessage() : std::string("no ad")));
    return;
  }
  Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
  interstitialAd = std::move(ad);
  // Must follow the assignment above, because RegisterEvents dereferences interstitialAd.
  RegisterEvents();
}

void Ad_Popup::RegisterEvents() {
  Ref<Ad_Popup> self = this;
  InterstitialAd& ad = *interstitialAd;
  ad.onAdPaid = [](const AdValue& value) {
    Log::Info(Localization::Substitute("Interstitial ad paid {0} {1}.",
                                       {std::to_string(value.valueMicros), value.currencyCode}));
  };
  ad.onAdImpressionRecorded = [] { Log::Info("Interstitial ad recorded an impression."); };
  ad.onAdClicked = [] { Log::Info("Interstitial ad was clicked."); };
  ad.onAdFullScreenContentOpened = [] { Log::Info("Interstitial ad full screen content opened."); };
  ad.onAdFullScreenContentClosed = [self] {
    if (!self) return;
    // The callback runs from a copy, because it may call ShowAd, which overwrites action_Show. It
    // may also destroy this component, hence the second test of self.
    if (auto show = self->action_Show) show();
    if (self) self->loadAd();
  };
  // The ad stays held and is offered again by the next ShowAd.
  ad.onAdFullScreenContentFailed = [](const AdError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " +
               error.GetMessage());
  };
}

bool Ad_Popup::ShowAd(std::function<void()> aShow, std::function<void()> aFail) {
  // Stored before Show because the close handler reads it from the member, not from the call.
  action_Show = std::move(aShow);
  if (interstitialAd) {
    interstitialAd->Show();
    return true;
  }
  if (aFail) aFail();
  loadAd();
  return false;
}

WL_REGISTER_COMPONENT(Ad_Popup);

}  // namespace wl
