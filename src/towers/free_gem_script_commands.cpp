// Script commands for the daily reward (end-to-end tests, bug reports); nothing in the game
// reaches them.
//
//   clock set YYYY-MM-DD[THH:MM:SS]   the device's local time reads this from now on
//   clock device                      back to the device's clock

#include <string>

#include "platform/app/local_clock.h"
#include "platform/core/log.h"
#include "platform/script/script_driver.h"

namespace wl {
namespace {

std::string Clock(ScriptDriver&, const ScriptDriver::Args& a) {
  if (a.size() == 2 && a[0] == "set") {
    std::optional<LocalDateTime> moment = LocalDateTime::Parse(a[1]);
    if (!moment) return "not a local time: \"" + a[1] + "\" (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS)";
    LocalClock::Freeze(*moment);
    Log::Info("Script: the local clock reads " + moment->ToString());
    return "";
  }
  if (a.size() == 1 && a[0] == "device") {
    LocalClock::Thaw();
    return "";
  }
  return "usage: clock set YYYY-MM-DD[THH:MM:SS] | clock device";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("clock", Clock);
  return true;
}();

}  // namespace
}  // namespace wl
