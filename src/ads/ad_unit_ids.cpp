/*
 * Reads the ad ids from the JSON settings and picks the live or test id for a format. Current
 * builds a new AdUnitIds on each call, and Unit returns a reference into that object. A reference
 * taken from a temporary, as in Current().Unit(format), is valid only until the end of the full
 * expression, so copy the string to keep it longer.
 */
#include "ads/ad_unit_ids.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "uikit/common_lib_toastand_dialog.h"

namespace wl {

bool AdUnitIds::UseTestUnits() { return CommonLib_ToastandDialog::Debuging; }

const std::string& AdUnitIds::Unit(AdFormat format, bool test) const {
  // Static, so the reference returned for a format without a unit stays valid after the call.
  static const std::string none;
  switch (format) {
    case AdFormat::Banner: return test ? BannerID_Test : BannerID;
    case AdFormat::Interstitial: return test ? InterstitialAd_ID_Test : InterstitialAd_ID;
    case AdFormat::Rewarded: return test ? RewandID_Test : RewandID;
    case AdFormat::RewardedInterstitial: return none;
  }
  return none;
}

AdUnitIds AdUnitIds::Current() {
  AdUnitIds ids;
  Engine* engine = Engine::Current();
  const nlohmann::json* doc = engine ? engine->resources().LoadJson(kSettingsPath) : nullptr;
  if (!doc || !doc->is_object()) {
    Log::Error(std::string("Ads: no ad unit settings at ") + kSettingsPath + ".json");
    return ids;
  }
  // Each entry points into ids, so the loop fills the result in place.
  std::pair<const char*, std::string*> fields[] = {
      {"AppID", &ids.AppID},
      {"BannerID", &ids.BannerID},
      {"InterstitialAd_ID", &ids.InterstitialAd_ID},
      {"RewandID", &ids.RewandID},
      {"BannerID_Test", &ids.BannerID_Test},
      {"InterstitialAd_ID_Test", &ids.InterstitialAd_ID_Test},
      {"RewandID_Test", &ids.RewandID_Test},
      {"RewardedInterstitialAd_ID_Test", &ids.RewardedInterstitialAd_ID_Test},
  };
  for (auto& [name, out] : fields) {
    auto it = doc->find(name);
    // Each key is judged alone: without a BannerID, that name is logged and the other ids are
    // still read.
    if (it != doc->end() && it->is_string()) *out = it->get<std::string>();
    else Log::Error(std::string("Ads: ") + kSettingsPath + ".json has no " + name);
  }
  return ids;
}

}  // namespace wl
