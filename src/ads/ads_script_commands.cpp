// Script commands for the ad units (end-to-end tests and bug reports):
//   ad show interstitial|rewarded   show the live unit's ad; its callbacks write log lines
//                                   "Ads script: ..." (closed, not ready, reward, failed)
//   ad fail N                       the house network's next N loads fail (network error)

#include <string>

#include "ads/ad_popup.h"
#include "ads/ad_rewand.h"
#include "platform/ads/house_ad_network.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/script/script_driver.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

std::string Show(ScriptDriver& driver, const std::string& kind) {
  bool shown = false;
  if (kind == "interstitial") {
    Ad_Popup* unit = FindObjectOfType<Ad_Popup>();
    if (!unit) return "no Ad_Popup in the loaded scenes";
    shown = unit->ShowAd([] { Log::Info("Ads script: interstitial closed"); },
                         [] { Log::Info("Ads script: no interstitial ready"); });
  } else if (kind == "rewarded") {
    Ad_Rewand* unit = FindObjectOfType<Ad_Rewand>();
    if (!unit) return "no Ad_Rewand in the loaded scenes";
    shown = unit->ShowAd([] { Log::Info("Ads script: reward earned"); },
                         [] { Log::Info("Ads script: rewarded ad failed"); },
                         [] { Log::Info("Ads script: rewarded ad closed"); });
  } else {
    return "usage: ad show interstitial|rewarded";
  }
  Log::Info("Ads script: " + kind + (shown ? " shown" : " not shown"));
  driver.engine().Frame(1.0f / 60);
  return "";
}

std::string Ad(ScriptDriver& driver, const Args& a) {
  if (a.size() == 2 && a[0] == "show") return Show(driver, a[1]);
  if (a.size() == 2 && a[0] == "fail") {
    char* end = nullptr;
    long n = std::strtol(a[1].c_str(), &end, 10);
    if (a[1].empty() || *end != '\0' || n < 0) return "usage: ad fail N";
    auto* house = dynamic_cast<HouseAdNetwork*>(&Ads::Network());
    if (!house) return "the ad network is not the house network";
    house->FailNextLoads(static_cast<int>(n), {AdError::kNetwork, "Network unreachable"});
    return "";
  }
  return "usage: ad show interstitial|rewarded | ad fail N";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("ad", Ad);
  return true;
}();

}  // namespace
}  // namespace wl
