#pragma once
// Keeps one interstitial ad loaded and shows it on request. It loads the first at its first
// frame and the next one itself after every close. A failed load is logged and not retried
// until the next ShowAd.

#include <functional>
#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Ad_Popup : public Component {
 public:
  /// The loaded interstitial, or none.
  std::shared_ptr<InterstitialAd> interstitialAd;

  Ad_Popup() = default;
  /// A copy holds no ad of its own.
  Ad_Popup(const Ad_Popup& other) : Component(other) {}

  /// Whether an interstitial is held.
  bool IsLoaded() const { return interstitialAd != nullptr; }
  /// Shows the held interstitial; `aShow` runs once it is closed. With none held, `aFail`
  /// runs at once, a new load starts and the result is false. Either may be empty.
  bool ShowAd(std::function<void()> aShow, std::function<void()> aFail);
  /// Forgets the held interstitial and requests a new one.
  void loadAd();

  static void Describe(TypeBuilder<Ad_Popup>& t) { t.Message("loadAd", &Ad_Popup::loadAd); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Loaded(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error);
  void RegisterEvents();

  std::function<void()> action_Show;
  // Only the answer to the latest request counts: an older one arriving late is released.
  int request_ = 0;
};

}  // namespace wl
