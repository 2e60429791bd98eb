// Script commands for the promotion screens' end-to-end tests. None of them is reachable
// from the game itself.
//
//   web idle SECONDS     run frames until no web request is pending, for at most SECONDS
//                        of wall-clock time (answers come from real servers, so the
//                        script's own simulated time does not bound them)
//   apps count N         the promoted list holds N apps (fails while there is none)

#include <chrono>
#include <string>
#include <thread>

#include "ads/load_list_ads.h"
#include "platform/core/engine.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"
#include "platform/web/http.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

std::string Web(ScriptDriver& driver, const Args& a) {
  double seconds = 0;
  if (a.size() != 2 || a[0] != "idle" || !ScriptNumber::Parse(a[1], seconds) || !(seconds > 0))
    return "usage: web idle SECONDS";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Http::Service().PendingCount() > 0) {
    if (std::chrono::steady_clock::now() > deadline)
      return std::to_string(Http::Service().PendingCount()) + " web requests still pending";
    driver.engine().Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return "";
}

std::string Apps(ScriptDriver&, const Args& a) {
  long want = -1;
  if (a.size() != 2 || a[0] != "count" || !ScriptNumber::Parse(a[1], want)) return "usage: apps count N";
  const LoadListAds* list = LoadListAds::instane.get();
  const AppData* data = list ? list->Appdata() : nullptr;
  if (!data) return "no promoted list";
  if (static_cast<long>(data->listApp.size()) != want)
    return "the promoted list holds " + std::to_string(data->listApp.size()) + " apps, expected " + a[1];
  return "";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("web", Web);
  ScriptDriver::RegisterGlobal("apps", Apps);
  return true;
}();

}  // namespace
}  // namespace wl
