// Script commands for playing a battle from outside as a player would (end-to-end tests, the
// balance runs). They only wait and read; building goes through taps on the map and the ring.
//
//   waitgold AMOUNT SECONDS    run frames until the HUD's purse holds at least AMOUNT gold;
//                              fail after SECONDS of frames

#include <cstdlib>
#include <string>

#include "battle/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/script/script_driver.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

int Gold() {
  UIControl* root = UIControl::instane.get();
  UiManager* hud = root ? root->GetComponent<UiManager>() : nullptr;
  return hud ? hud->GetGold() : -1;
}

std::string WaitGold(ScriptDriver& driver, const ScriptDriver::Args& a) {
  char* end = nullptr;
  long amount = a.size() == 2 ? std::strtol(a[0].c_str(), &end, 10) : -1;
  if (a.size() != 2 || a[0].empty() || *end != '\0') return "usage: waitgold AMOUNT SECONDS";
  double seconds = std::strtod(a[1].c_str(), &end);
  if (a[1].empty() || *end != '\0' || seconds < 0) return "usage: waitgold AMOUNT SECONDS";
  constexpr float kFrame = 1.0f / 60;
  for (double waited = 0; waited <= seconds; waited += kFrame) {
    if (Gold() >= amount) return "";
    if (driver.engine().quitRequested()) break;
    driver.engine().Frame(kFrame);
  }
  if (Gold() >= amount) return "";
  if (Gold() < 0) return "no battle HUD";
  return "the purse holds " + std::to_string(Gold()) + " gold, not " + a[0] + ", after " + a[1] + " s";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("waitgold", WaitGold);
  return true;
}();

}  // namespace
}  // namespace wl
