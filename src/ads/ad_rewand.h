#pragma once
// Keeps one rewarded ad loaded and shows it on request, with reward, failure and close
// callbacks. It loads the first at its first frame and the next one itself after every
// show: once at the reward (while the watched ad may still be up) and once at the close.
// A caller grants its reward in `actionShow`; `actionClosed` runs whether or not the
// reward was earned.

#include <functional>
#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Ad_Rewand : public Component {
 public:
  Ad_Rewand() = default;
  /// A copy holds no ad of its own.
  Ad_Rewand(const Ad_Rewand& other) : Component(other) {}

  /// Whether a rewarded ad is held.
  bool IsLoaded() const { return _rewardedAd != nullptr; }
  /// Shows the held ad. With none held, or one the network cannot show now, a new load
  /// starts, no callback runs and the result is false. Callbacks may be empty.
  bool ShowAd(std::function<void()> actionShow, std::function<void()> actionfail,
              std::function<void()> actionClosed);
  /// Forgets the held ad and requests a new one.
  void loadAd();

  static void Describe(TypeBuilder<Ad_Rewand>& t) { t.Message("loadAd", &Ad_Rewand::loadAd); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Loaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error);

  std::shared_ptr<RewardedAd> _rewardedAd;
  std::function<void()> rewandAction_Show;
  std::function<void()> rewandAction_Fail;
  std::function<void()> rewandAction_Closed;
  // Only the answer to the latest request counts: an older one arriving late is released.
  int request_ = 0;
};

}  // namespace wl
