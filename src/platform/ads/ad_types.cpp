/*
 * Turns ad values into text: format names, which the house catalogue's parser compares against,
 * and a one-line response summary in which an empty field simply prints as nothing.
 */
#include "platform/ads/ad_types.h"

namespace wl {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
  }
  return "Unknown";
}

std::string ResponseInfo::ToString() const {
  return "{ResponseId: " + responseId + ", AdUnit: " + unitId + ", Adapter: " + adapter +
         ", Creative: " + creativeId + "}";
}

}  // namespace wl
