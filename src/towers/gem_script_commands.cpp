// Script commands for gems (end-to-end tests, bug reports); nothing in the game reaches
// them.
//
//   gems N              set the stored gem total (and save it)
//   waitgem SECONDS [kill] [chest]
//                       run frames until a gem (with "chest": a chest) lies on the map; fail
//                       after SECONDS. With "kill", every enemy well inside the camera's view
//                       dies at once meanwhile, so drops land where they can be seen.
//   tapgem              tap the first gem on the map that is not collected, where it lies

#include <cmath>
#include <cstdlib>
#include <string>

#include "combat/damage_taker.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"
#include "progress/data_manager.h"
#include "towers/gem.h"

namespace wl {
namespace {

constexpr float kFrame = 1.0f / 60;

Gem* LyingGem(bool chest = false) {
  for (Gem* gem : FindObjectsOfType<Gem>())
    if (!gem->isAdd && (!chest || gem->isChest())) return gem;
  return nullptr;
}

std::string Gems(ScriptDriver&, const ScriptDriver::Args& a) {
  int n = 0;
  if (a.size() != 1 || !ScriptNumber::Parse(a[0], n) || n < 0) return "usage: gems N";
  DataManager* data = DataManager::instance.get();
  if (!data) return "no data manager";
  data->progress.gem = n;
  data->SaveGameProgress();
  EventManager::TriggerEvent("GemChange", nullptr, std::to_string(n));
  return "";
}

void KillInView() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vector3 c = cam->transform()->position();
  float halfH = cam->orthographicSize - 1.5f, halfW = cam->orthographicSize * cam->aspect() - 1.5f;
  for (DamageTaker* unit : FindObjectsOfType<DamageTaker>()) {
    GameObject* go = unit->gameObject();
    if (unit->isDie() || !(go->CompareTag("Enemy") || go->CompareTag("FlyingEnemy"))) continue;
    Vector3 p = go->transform()->position();
    if (std::abs(p.x - c.x) < halfW && std::abs(p.y - c.y) < halfH) unit->TakeDamage(unit->currentHitpoints);
  }
}

std::string WaitGem(ScriptDriver& driver, const ScriptDriver::Args& a) {
  const char* usage = "usage: waitgem SECONDS [kill] [chest]";
  double seconds = -1;
  if (a.empty() || !ScriptNumber::Parse(a[0], seconds) || seconds < 0) return usage;
  bool kill = false, chest = false;
  for (size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "kill") kill = true;
    else if (a[i] == "chest") chest = true;
    else return usage;
  }
  for (double waited = 0; waited <= seconds; waited += kFrame) {
    if (kill) KillInView();
    Gem* gem = LyingGem(chest);
    if (gem) {
      Vector3 p = gem->transform()->position();
      Log::Info("Script: gem worth " + std::to_string(gem->amount) + " at " + std::to_string(p.x) +
                " " + std::to_string(p.y));
      return "";
    }
    driver.engine().Frame(kFrame);
  }
  return std::string(chest ? "no chest" : "no gem") + " dropped in " + a[0] + " s";
}

std::string TapGem(ScriptDriver& driver, const ScriptDriver::Args& a) {
  if (!a.empty()) return "usage: tapgem";
  Gem* gem = LyingGem();
  if (!gem) return "no gem on the map";
  Camera* cam = Camera::main();
  InputSystem* input = InputSystem::Current();
  if (!cam || !input) return "no camera or input to tap with";
  // The middle of the gem's picture, where a player would put a finger.
  Vector3 p = gem->transform()->position() + Vector3{0, 0.25f, 0};
  Vector3 screen = cam->WorldToScreenPoint(p);
  input->InjectTap({screen.x, screen.y});
  driver.engine().Frame(kFrame);
  driver.engine().Frame(kFrame);
  return "";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("gems", Gems);
  ScriptDriver::RegisterGlobal("waitgem", WaitGem);
  ScriptDriver::RegisterGlobal("tapgem", TapGem);
  return true;
}();

}  // namespace
}  // namespace wl
