// Script commands for the ad units (end-to-end tests and bug reports):
//   ad show interstitial|rewarded   show the live unit's ad; the show and its callbacks write
//                                   numbered log lines, "Ads script: interstitial 2 shown",
//                                   "... 2 closed", "rewarded 1 reward earned", …
//   ad fail N                       the house network's next N loads fail (network error)

#include <string>

#include "ads/ad_popup.h"
#include "ads/ad_rewand.h"
#include "platform/ads/house_ad_network.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

std::string Show(ScriptDriver& driver, const std::string& kind) {
  // Numbered per run, so a script can tell its second show's close from the first's.
  static int interstitials = 0, rewardeds = 0;
  bool shown = false;
  std::string tag;
  auto note = [](std::string line) { return [line] { Log::Info(line); }; };
  if (kind == "interstitial") {
    Ad_Popup* unit = FindObjectOfType<Ad_Popup>();
    if (!unit) return "no Ad_Popup in the loaded scenes";
    tag = "Ads script: interstitial " + std::to_string(++interstitials);
    shown = unit->ShowAd(note(tag + " closed"), note(tag + " not ready"));
  } else if (kind == "rewarded") {
    Ad_Rewand* unit = FindObjectOfType<Ad_Rewand>();
    if (!unit) return "no Ad_Rewand in the loaded scenes";
    tag = "Ads script: rewarded " + std::to_string(++rewardeds);
    shown = unit->ShowAd(note(tag + " reward earned"), note(tag + " failed"), note(tag + " closed"));
  } else {
    return "usage: ad show interstitial|rewarded";
  }
  Log::Info(tag + (shown ? " shown" : " not shown"));
  driver.engine().Frame(1.0f / 60);
  return "";
}

std::string Ad(ScriptDriver& driver, const Args& a) {
  if (a.size() == 2 && a[0] == "show") return Show(driver, a[1]);
  if (a.size() == 2 && a[0] == "fail") {
    int n = 0;
    if (!ScriptNumber::Parse(a[1], n) || n < 0) return "usage: ad fail N";
    auto* house = dynamic_cast<HouseAdNetwork*>(&Ads::Network());
    if (!house) return "the ad network is not the house network";
    house->FailNextLoads(n, {AdError::kNetwork, "Network unreachable"});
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
