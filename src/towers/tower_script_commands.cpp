// Script commands for playing a battle from outside as a player would (end-to-end tests, the
// balance runs). They only wait and read; building goes through taps on the map and the ring.
//
//   waitgold AMOUNT SECONDS    run frames until the HUD's purse holds at least AMOUNT gold;
//                              fail after SECONDS of frames
//   status                     log one line: level time, wave, gold, lives, enemies alive
//   status every SECONDS       log that line every SECONDS of game time from now on, across
//                              scenes, and "Status: captured NAME" for every enemy that reaches
//                              a capture point ("status every 0" stops it)

#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "battle/ui_manager.h"
#include "battle/waves_timer.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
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

void LogStatus() {
  const WavesTimer* timer = WavesTimer::instane.get();
  const LevelManager* level = LevelManager::instance.get();
  size_t enemies = GameObject::FindGameObjectsWithTag("Enemy").size() +
                   GameObject::FindGameObjectsWithTag("FlyingEnemy").size();
  char line[160];
  std::snprintf(line, sizeof line, "Status: time %.1f wave %d/%d gold %d lives %d enemies %zu",
                Time::timeSinceLevelLoad(), timer ? timer->getCurrentWave() : -1,
                timer ? timer->getMaxWave() : -1, Gold(), level ? level->beforeLooseCounter : -1,
                enemies);
  Log::Info(line);
}

// The "status every" reporter: lives in the kept scene so it follows the player across maps,
// and listens on each battle's bus as it comes.
class ScriptStatusReporter : public Component {
 public:
  float every = 10;
  float next = 0;

  void Captured(GameObject* sender, const Text&, const Text&) {
    Log::Info("Status: captured " + (sender ? sender->name : std::string("-")));
  }

 protected:
  void Update() override {
    if (EventManager::instance.get() != bus_.get()) {
      bus_ = EventManager::instance;
      if (bus_) EventManager::StartListening("Captured", this, &ScriptStatusReporter::Captured);
    }
    if (Time::time() < next) return;
    next = Time::time() + every;
    LogStatus();
  }
  void OnDestroy() override {
    if (bus_) EventManager::StopListening("Captured", this, &ScriptStatusReporter::Captured);
  }

 private:
  Ref<EventManager> bus_;
};

std::string Status(ScriptDriver& driver, const ScriptDriver::Args& a) {
  if (a.empty()) {
    LogStatus();
    return "";
  }
  char* end = nullptr;
  double every = a.size() == 2 ? std::strtod(a[1].c_str(), &end) : -1;
  if (a.size() != 2 || a[0] != "every" || a[1].empty() || *end != '\0' || every < 0)
    return "usage: status | status every SECONDS";
  ScriptStatusReporter* current = FindObjectOfType<ScriptStatusReporter>();
  if (every == 0) {
    if (current) Destroy(current->gameObject());
    return "";
  }
  if (!current) {
    GameObject* go = driver.engine().world().CreateObject("ScriptStatusReporter");
    DontDestroyOnLoad(go);
    current = go->AddComponent<ScriptStatusReporter>();
  }
  current->every = static_cast<float>(every);
  current->next = Time::time();
  return "";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("waitgold", WaitGold);
  ScriptDriver::RegisterGlobal("status", Status);
  return true;
}();

}  // namespace
}  // namespace wl
