/*
 * Runs one bottom banner from request to removal. Start initializes the network and then, if the
 * flag is set, calls RequestBanner, which creates the view, hooks its events and starts the load.
 * The view is shown only from its loaded event, which also sets isBannerShowing. DestroyBannerView
 * clears the view and the flag together.
 */
#include "ads/ad_manager.h"

#include "ads/ad_unit_ids.h"
#include "platform/core/log.h"
#include "platform/lang/localization.h"

namespace wl {

void AdManager::Start() {
  Ads::Network().Initialize(AdUnitIds::Current().AppID, {});
  if (ShowBannerAtStart) RequestBanner();
}

void AdManager::OnDestroy() { DestroyBannerView(); }

void AdManager::RequestBanner() {
  AdNetwork& network = Ads::Network();
  if (!network.ServesBanners()) return;
  // Removing the old view first also resets isBannerShowing, which then stays false until the new
  // load succeeds.
  if (bannerView) DestroyBannerView();
  bannerView = network.CreateBanner(AdUnitIds::Current().Unit(AdFormat::Banner), AdSize::Banner(),
                                    AdPosition::Bottom);
  Ref<AdManager> self = this;
  BannerView& b = *bannerView;
  b.onBannerAdLoaded = [self] {
    // The answer can come after this component or its banner is gone, so both are tested before
    // use.
    if (!self || !self->bannerView) return;
    self->isBannerShowing = true;
    self->bannerView->Show();
  };
  b.onBannerAdLoadFailed = [](const AdError& error) {
    Log::Error("Banner view failed to load an ad with error : " + error.GetMessage());
  };
  b.onAdPaid = [](const AdValue& value) {
    Log::Info(Localization::Substitute("Banner view paid {0} {1}.",
                                       {std::to_string(value.valueMicros), value.currencyCode}));
  };
  b.onAdImpressionRecorded = [] { Log::Info("Banner view recorded an impression."); };
  b.onAdClicked = [] { Log::Info("Banner view was clicked."); };
  b.onAdFullScreenContentOpened = [] { Log::Info("Banner view full screen content opened."); };
  b.onAdFullScreenContentClosed = [] { Log::Info("Banner view full screen content closed."); };
  // Loading starts last, so the handlers are in place even if the answer comes at once.
  b.LoadAd(AdRequest{});
}

void AdManager::DestroyBannerView() {
  if (!bannerView) return;
  Log::Info("Destroying banner view.");
  bannerView->Destroy();
  bannerView.reset();
  isBannerShowing = false;
}

WL_REGISTER_COMPONENT(AdManager);

}  // namespace wl
