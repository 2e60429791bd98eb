#pragma once
// The ad unit ids: one pair per ad kind, the network's published test unit and the unit of
// the game's publisher account, and the application id given to the network. They are
// settings, read from content/ads/ad_units.json under these names.

#include <string>

#include "platform/ads/ad_types.h"

namespace wl {

struct AdUnitIds {
  static constexpr const char* kSettingsPath = "ads/ad_units";

  std::string AppID;
  std::string BannerID;
  std::string InterstitialAd_ID;
  std::string RewandID;
  std::string BannerID_Test;
  std::string InterstitialAd_ID_Test;
  std::string RewandID_Test;
  /// No unit uses it; kept with the others as the network published it.
  std::string RewardedInterstitialAd_ID_Test;

  /// The settings of the current engine's content. A missing file or name is logged and
  /// reads as an empty id, which the network refuses.
  static AdUnitIds Current();
  /// Whether the test units serve: the UI kit's test-ads switch, CommonLib_ToastandDialog::
  /// Debuging (on from the start of every run).
  static bool UseTestUnits();

  /// The unit id of `format` (banner, interstitial or rewarded): the test unit when
  /// `test`, else the publisher's. Other formats have none (empty).
  const std::string& Unit(AdFormat format, bool test) const;
  /// The same with the switch as it stands.
  const std::string& Unit(AdFormat format) const { return Unit(format, UseTestUnits()); }
};

}  // namespace wl
