// Script commands for driving and checking the kit's dialogs and toasts from outside
// (end-to-end tests, bug reports). None of them is reachable from the game itself.
//
//   dialog open|closed NAME      a dialog (a child of the interface root) is open, or not;
//                                one that is fading out still counts as open
//   timescale is VALUE           the game's time scale (0 paused, 1 or 1.4 running)
//   toast TEXT                   a white one-line toast, as the game shows its notices

#include <cmath>
#include <string>

#include "platform/core/time.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"
#include "uikit/toast.h"
#include "uikit/ui_kit.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

std::string Dialog(ScriptDriver&, const Args& a) {
  if (a.size() != 2 || (a[0] != "open" && a[0] != "closed"))
    return "usage: dialog open|closed NAME";
  if (!UiKit::Root()) return "no interface root";
  GameObject* dialog = UiKit::FindChild(a[1]);
  bool open = dialog && dialog->activeSelf();
  if (a[0] == "open" && !open) return "dialog \"" + a[1] + "\" is not open";
  if (a[0] == "closed" && open) return "dialog \"" + a[1] + "\" is open";
  return "";
}

std::string TimeScaleIs(ScriptDriver&, const Args& a) {
  double want = 0;
  if (a.size() != 2 || a[0] != "is" || !ScriptNumber::Parse(a[1], want)) return "usage: timescale is VALUE";
  if (std::fabs(Time::timeScale() - want) > 1e-4)
    return "time scale is " + std::to_string(Time::timeScale()) + ", expected " + a[1];
  return "";
}

std::string ShowToast(ScriptDriver&, const Args& a) {
  if (a.size() != 1) return "usage: toast TEXT";
  if (!UiKit::Root()) return "no interface root";
  Toast::show(a[0], Color::White());
  return "";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("dialog", Dialog);
  ScriptDriver::RegisterGlobal("timescale", TimeScaleIs);
  ScriptDriver::RegisterGlobal("toast", ShowToast);
  return true;
}();

}  // namespace
}  // namespace wl
