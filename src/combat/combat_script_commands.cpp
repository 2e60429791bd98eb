// Script commands for watching units from outside (end-to-end tests, bug reports). They only
// run frames and read; none of them is reachable from the game itself.
//
//   waitspawn NAME [COUNT] SECONDS   run frames until at least COUNT (default 1) live objects
//                                    named NAME are in the loaded scenes; fail after SECONDS

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"

namespace wl {
namespace {

int CountNamed(Engine& engine, const std::string& name) {
  int n = 0;
  for (GameObject* go : engine.world().objects()) n += go && go->activeInHierarchy() && go->name == name;
  return n;
}

std::string WaitSpawn(ScriptDriver& driver, const ScriptDriver::Args& a) {
  int count = 1;
  double seconds = 0;
  const bool ok = (a.size() == 2 && ScriptNumber::Parse(a[1], seconds)) ||
                  (a.size() == 3 && ScriptNumber::Parse(a[1], count) && ScriptNumber::Parse(a[2], seconds));
  if (!ok || seconds < 0 || count < 1) return "usage: waitspawn NAME [COUNT] SECONDS";
  Engine& engine = driver.engine();
  constexpr float kFrame = 1.0f / 60;
  for (double waited = 0; waited <= seconds; waited += kFrame) {
    if (CountNamed(engine, a[0]) >= count) return "";
    if (engine.quitRequested()) break;
    engine.Frame(kFrame);
  }
  if (CountNamed(engine, a[0]) >= count) return "";
  return std::to_string(CountNamed(engine, a[0])) + " live objects named \"" + a[0] + "\" after " + a.back() +
         " s, not " + (a.size() == 3 ? a[1] : std::string("1"));
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("waitspawn", WaitSpawn);
  return true;
}();

}  // namespace
}  // namespace wl
