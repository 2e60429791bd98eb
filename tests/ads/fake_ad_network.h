#pragma once
// An ad network the test drives by hand: it records what the game asked for, hands out ads
// when the test answers a load, and the test fires the ads' events itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"

namespace wl::testkit {

class FakeBanner : public BannerView {
 public:
  std::string unitId;
  AdSize size;
  AdPosition position = AdPosition::Top;
  int loads = 0, shows = 0;
  bool destroyed = false;
  /// Counts destroys where the test can still read it once the banner is freed. Shared,
  /// because the game may destroy its banner after the network itself is gone (the engine
  /// shuts the ads system down before the last scene's objects).
  std::shared_ptr<int> destroyCount;

  void LoadAd(const AdRequest&) override { ++loads; }
  void Show() override { ++shows; }
  void Hide() override {}
  void Destroy() override {
    destroyed = true;
    if (destroyCount) ++*destroyCount;
  }
  bool IsShowing() const override { return shows > 0 && !destroyed; }
};

template <class Base>
class FakeFullScreen : public Base {
 public:
  bool canShow = true;
  int shows = 0;
  bool destroyed = false;
  std::string creative = "poster";

  bool CanShowAd() const override { return canShow && !destroyed; }
  ResponseInfo GetResponseInfo() const override { return {"r1", "unit", "Fake", creative}; }
  void Destroy() override { destroyed = true; }
};

class FakeInterstitial : public FakeFullScreen<InterstitialAd> {
 public:
  void Show() override { ++shows; }
};

class FakeRewarded : public FakeFullScreen<RewardedAd> {
 public:
  std::function<void(const Reward&)> onReward;
  void Show(std::function<void(const Reward&)> reward) override {
    ++shows;
    onReward = std::move(reward);
  }
  void Earn() {
    if (onReward) onReward(Reward{"Reward", 1});
  }
};

class FakeAdNetwork : public AdNetwork {
 public:
  struct Load {
    std::string unitId;
    AdFormat format;
    InterstitialLoaded interstitial;
    RewardedLoaded rewarded;
  };
  std::vector<std::string> initialized;
  bool servesBanners = true;
  std::vector<FakeBanner*> banners;  // owned by the game; valid while it holds them
  /// Banners destroyed so far (read it as *bannersDestroyed).
  std::shared_ptr<int> bannersDestroyed = std::make_shared<int>(0);
  std::vector<Load> loads;

  void Initialize(const std::string& appId, std::function<void()>) override {
    initialized.push_back(appId);
  }
  bool ServesBanners() const override { return servesBanners; }
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override {
    auto b = std::make_unique<FakeBanner>();
    b->unitId = unitId;
    b->size = size;
    b->position = position;
    b->destroyCount = bannersDestroyed;
    banners.push_back(b.get());
    return b;
  }
  void LoadInterstitial(const std::string& unitId, const AdRequest&, InterstitialLoaded done) override {
    loads.push_back({unitId, AdFormat::Interstitial, std::move(done), {}});
  }
  void LoadRewarded(const std::string& unitId, const AdRequest&, RewardedLoaded done) override {
    loads.push_back({unitId, AdFormat::Rewarded, {}, std::move(done)});
  }

  /// Answers load `index` with a new ad.
  std::shared_ptr<FakeInterstitial> FillInterstitial(size_t index) {
    auto ad = std::make_shared<FakeInterstitial>();
    loads.at(index).interstitial(ad, std::nullopt);
    return ad;
  }
  std::shared_ptr<FakeRewarded> FillRewarded(size_t index) {
    auto ad = std::make_shared<FakeRewarded>();
    loads.at(index).rewarded(ad, std::nullopt);
    return ad;
  }
  /// Answers load `index` with an error.
  void Fail(size_t index, const std::string& message) {
    AdError e{AdError::kNoFill, message};
    Load& l = loads.at(index);
    if (l.interstitial) l.interstitial(nullptr, e);
    else l.rewarded(nullptr, e);
  }
};

}  // namespace wl::testkit
