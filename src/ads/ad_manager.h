#pragma once
// The banner at the bottom of the screen. At its first frame it starts the ad network and,
// unless told otherwise, requests the banner. The banner belongs to the scene: it goes when
// this component does, so a scene without an AdManager shows none.

#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class AdManager : public Component {
 public:
  bool ShowBannerAtStart = true;

  AdManager() = default;
  /// Copies the tuning only: a copy has no banner of its own yet.
  AdManager(const AdManager& other) : Component(other), ShowBannerAtStart(other.ShowBannerAtStart) {}

  /// Replaces the banner with a freshly loaded one at the bottom of the screen. Does nothing
  /// where the network serves no banners.
  void RequestBanner();
  /// Removes the banner, if there is one.
  void DestroyBannerView();

  bool bannerShowing() const { return isBannerShowing; }
  BannerView* banner() const { return bannerView.get(); }

  static void Describe(TypeBuilder<AdManager>& t) {
    t.Field("ShowBannerAtStart", &AdManager::ShowBannerAtStart)
        .State("isBannerShowing", &AdManager::isBannerShowing)
        .Message("RequestBanner", &AdManager::RequestBanner)
        .Message("DestroyBannerView", &AdManager::DestroyBannerView);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool isBannerShowing = false;
  std::unique_ptr<BannerView> bannerView;
};

}  // namespace wl
