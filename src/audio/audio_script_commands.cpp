// Script commands for hearing a headless game (end-to-end tests, bug reports):
//
//   audio ready SECONDS            run frames until the sounds are loaded; fail after SECONDS
//                                  of wall-clock time (they are made on worker threads,
//                                  which headless frames outrun)
//   audio bus NAME muted|audible   whether bus NAME is silenced (by itself or a bus above)
//   audio music NAME|none          the playlist that plays
//   audio played NAME [COUNT]      plays of the group, playlist or clip NAME since the last
//                                  "audio clear": at least one, or exactly COUNT
//   audio clear                    forget what played so far

#include <chrono>
#include <string>
#include <thread>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

std::string AudioCommand(ScriptDriver& driver, const Args& a) {
  AudioSystem* audio = Sound::Get();
  if (!audio) return "no audio system";
  if (a.size() == 2 && a[0] == "ready") {
    double seconds = 0;
    if (!ScriptNumber::Parse(a[1], seconds) || seconds < 0) return "usage: audio ready SECONDS";
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    constexpr float kFrame = 1.0f / 60;
    while (!audio->IsReady() && std::chrono::steady_clock::now() < giveUp) {
      driver.engine().Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return audio->IsReady() ? "" : "sounds not loaded after " + a[1] + " s";
  }
  if (a.size() == 3 && a[0] == "bus") {
    if (!audio->HasBus(a[1])) return "no bus \"" + a[1] + "\"";
    const bool silenced = audio->IsBusSilenced(a[1]);
    if (a[2] == "muted") return silenced ? "" : "bus " + a[1] + " is audible";
    if (a[2] == "audible") return silenced ? "bus " + a[1] + " is muted" : "";
    return "usage: audio bus NAME muted|audible";
  }
  if (a.size() == 2 && a[0] == "music") {
    const std::string playing = audio->CurrentPlaylist().empty() ? "none" : audio->CurrentPlaylist();
    return playing == a[1] ? "" : "music is " + playing + ", expected " + a[1];
  }
  if ((a.size() == 2 || a.size() == 3) && a[0] == "played") {
    int count = 0;
    for (const PlayRecord& r : audio->History()) count += r.group == a[1] || r.clip == a[1];
    if (a.size() == 2) return count > 0 ? "" : a[1] + " did not play";
    return std::to_string(count) == a[2]
               ? ""
               : a[1] + " played " + std::to_string(count) + " times, expected " + a[2];
  }
  if (a.size() == 1 && a[0] == "clear") {
    audio->ClearHistory();
    return "";
  }
  return "usage: audio ready SECONDS | bus NAME muted|audible | music NAME|none | "
         "played NAME [COUNT] | clear";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("audio", AudioCommand);
  return true;
}();

}  // namespace
}  // namespace wl
