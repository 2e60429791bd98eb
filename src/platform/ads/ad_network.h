#pragma once
// The ad network as the game sees it: initialise once; banners, interstitials and rewarded
// ads with load, show and event callbacks. The game is written against these classes; the
// house network (house_ad_network.h) serves our own ads, and a store SDK can take its place
// behind the same interface.
//
// Callbacks: every completion and event runs on the main thread from AdNetwork::Poll, which
// the engine calls at the start of each frame; never inside the call that caused it, so a
// caller may set handlers right after Show(). An empty handler is skipped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_types.h"

namespace wl {

/// A banner on screen. Destroying the handle removes the banner.
class BannerView {
 public:
  virtual ~BannerView() = default;

  /// Fetches an ad; onBannerAdLoaded or onBannerAdLoadFailed follows. A new load replaces
  /// the shown ad when it arrives.
  virtual void LoadAd(const AdRequest& request) = 0;
  /// Puts the loaded ad on screen (at once, or as soon as one is loaded).
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Removes the banner for good; no event is reported afterwards.
  virtual void Destroy() = 0;
  /// Whether the banner is on screen now.
  virtual bool IsShowing() const = 0;

  std::function<void()> onBannerAdLoaded;
  std::function<void(const AdError&)> onBannerAdLoadFailed;
  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
};

/// A loaded full-screen ad. It shows once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  /// Whether Show would open it now (loaded, not shown yet, not released).
  virtual bool CanShowAd() const = 0;
  virtual ResponseInfo GetResponseInfo() const = 0;
  /// Releases the ad: it can no longer be shown and its events stop, except that an ad on
  /// screen stays up until the player closes it and still reports that close.
  virtual void Destroy() = 0;

  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  /// The ad could not open (already shown, released, another ad up); it was not shown.
  std::function<void(const AdError&)> onAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
 public:
  /// Opens the ad over the game; onAdFullScreenContentOpened or …Failed follows.
  virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  /// Opens the ad; `onUserEarnedReward` runs once the player has watched it to its end,
  /// before the close. Closed early, it does not run.
  virtual void Show(std::function<void(const Reward&)> onUserEarnedReward) = 0;
};

class AdNetwork {
 public:
  /// Exactly one of the two is set.
  using InterstitialLoaded =
      std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
  using RewardedLoaded =
      std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

  virtual ~AdNetwork() = default;

  /// Starts the network for the application `appId`; `done` (may be empty) follows. Loads
  /// made before it completes are served all the same.
  virtual void Initialize(const std::string& appId, std::function<void()> done) = 0;
  /// Whether this network serves banners on this device.
  virtual bool ServesBanners() const = 0;
  /// A banner of `unitId`, not loaded yet. Never null.
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                InterstitialLoaded done) = 0;
  virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                            RewardedLoaded done) = 0;

  /// Runs the callbacks that are due. The engine calls it at the start of every frame.
  virtual void Poll() {}
  /// Whether one of its full-screen ads covers the game now.
  virtual bool IsShowingFullScreen() const { return false; }
  /// The back key went down: true when a full-screen ad took it (and closed).
  virtual bool HandleBack() { return false; }
};

/// The network when there is none: no banners, and every load fails (at the next Poll).
class NullAdNetwork : public AdNetwork {
 public:
  void Initialize(const std::string& appId, std::function<void()> done) override;
  bool ServesBanners() const override { return false; }
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                        InterstitialLoaded done) override;
  void LoadRewarded(const std::string& unitId, const AdRequest& request,
                    RewardedLoaded done) override;
  void Poll() override;

 private:
  std::vector<std::function<void()>> due_;
};

/// The ad network of the current engine.
class Ads {
 public:
  /// The current engine's network: the house network unless one was installed. Without an
  /// engine, a null network that nobody polls.
  static AdNetwork& Network();
  /// Replaces the current engine's network (tests, another SDK). Does nothing without an
  /// engine. The old network's pending callbacks are dropped with it.
  static void Install(std::unique_ptr<AdNetwork> network);
};

}  // namespace wl
