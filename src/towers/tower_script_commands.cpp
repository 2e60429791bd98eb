// Script commands for playing a battle from outside as a player would (end-to-end tests, the
// balance runs). They only wait and read; building goes through taps on the map and the ring.
//
//   waitgold AMOUNT SECONDS    run frames until the HUD's purse holds at least AMOUNT gold;
//                              fail after SECONDS of frames
//   build PLACE ICON SECONDS   buy from the ring of the building place PLACE as a player does:
//                              wait until the purse holds the price of the ring's icon ICON,
//                              tap the place (again, a moment later, while a unit walking over
//                              it takes the tap instead of the ring) and, once the ring has
//                              opened, the icon (with a warning when it lies off the screen,
//                              where no finger reaches it). Logs
//                              "Build: PLACE ICON TOWER price P time T wave W". A battle that
//                              ends during the wait ends it without a purchase ("Build: PLACE
//                              ICON not bought, the battle is over"); fails after SECONDS
//                              without the gold, on an icon this map does not allow, or when
//                              the tap builds nothing
//   point PLACE ICON           open the ring of the building place PLACE and rest the mouse on
//                              its icon ICON, as a player reading the build ring does (no tap)
//   status                     log one line: level time, wave, gold, lives, enemies alive
//   status every SECONDS       log that line every SECONDS of game time from now on, across
//                              scenes, and "Status: captured NAME wave W" for every enemy that
//                              reaches a capture point ("status every 0" stops it)
//   waitsquad PLACE fight SECONDS  run frames until a defender of the rally point on the
//                              building place PLACE strikes an enemy that has stopped to fight
//                              (logs "Squad: PLACE DEFENDER fights ENEMY at X Y")
//   waitsquad PLACE hold SECONDS   run frames until that squad has defenders and every one
//                              of them stands on its defend place (logs "Squad: PLACE holds at X Y")
//   waitburn NAME TICKS SECONDS    follow the first unit named NAME that catches fire and run
//                              frames until it has lost hit points TICKS times while burning,
//                              each loss but a first one at once on the frame level time
//                              reaches a whole second (logs "Burn: NAME -N at T"); fail on a
//                              later loss off the second, or after SECONDS

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "battle/ui_manager.h"
#include "battle/waves_timer.h"
#include "platform/input/input_system.h"
#include "combat/ai_behavior.h"
#include "combat/ai_state_attack.h"
#include "combat/ai_state_idle.h"
#include "combat/damage_taker.h"
#include "combat/nav_agent.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "towers/building_place.h"
#include "towers/defend_point.h"
#include "towers/price.h"
#include "towers/smart_fire.h"
#include "towers/tower.h"
#include "towers/tower_action_build.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

int Gold() {
  UIControl* root = UIControl::instane.get();
  UiManager* hud = root ? root->GetComponent<UiManager>() : nullptr;
  return hud ? hud->GetGold() : -1;
}

std::string WaitGold(ScriptDriver& driver, const ScriptDriver::Args& a) {
  int amount = 0;
  double seconds = 0;
  if (a.size() != 2 || !ScriptNumber::Parse(a[0], amount) || !ScriptNumber::Parse(a[1], seconds) ||
      seconds < 0)
    return "usage: waitgold AMOUNT SECONDS";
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
    const WavesTimer* timer = WavesTimer::instane.get();
    Log::Info("Status: captured " + (sender ? sender->name : std::string("-")) + " wave " +
              std::to_string(timer ? timer->getCurrentWave() : -1));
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
  double every = -1;
  if (a.size() != 2 || a[0] != "every" || !ScriptNumber::Parse(a[1], every) || every < 0)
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

template <class S>
S* StateOf(GameObject* unit) {
  AiBehavior* ai = unit ? unit->GetComponent<AiBehavior>() : nullptr;
  return ai ? dynamic_cast<S*>(ai->currentState.get()) : nullptr;
}

std::string Position(const Transform* t) {
  char at[48];
  std::snprintf(at, sizeof at, "%.2f %.2f", t->position().x, t->position().y);
  return at;
}

// A defender striking an enemy that stands fighting back; "" when there is none.
std::string Fight(const DefendPoint& point) {
  for (GameObject* defender : point.GetDefenderList()) {
    AiStateAttack* attack = StateOf<AiStateAttack>(defender);
    GameObject* foe = attack ? attack->target.get() : nullptr;
    if (!foe || !StateOf<AiStateAttack>(foe)) continue;
    const NavAgent* mover = foe->GetComponent<NavAgent>();
    if (mover && mover->move) continue;
    return defender->name + " fights " + foe->name + " at " + Position(foe->transform());
  }
  return "";
}

// Every living defender of the squad (one at least) standing on its place; "" until then.
std::string Hold(const DefendPoint& point) {
  if (point.activeDefenders.empty()) return "";
  for (const auto& [defender, spot] : point.activeDefenders) {
    if (!defender || !spot || !StateOf<AiStateIdle>(defender.get())) return "";
    Vector3 d = defender->transform()->position() - spot->position();
    if (d.x * d.x + d.y * d.y > 0.01f) return "";
  }
  return "holds at " + Position(point.transform());
}

std::string WaitSquad(ScriptDriver& driver, const ScriptDriver::Args& a) {
  double seconds = -1;
  if (a.size() != 3 || (a[1] != "fight" && a[1] != "hold") || !ScriptNumber::Parse(a[2], seconds) ||
      seconds < 0)
    return "usage: waitsquad PLACE fight|hold SECONDS";
  auto point = [&]() -> DefendPoint* {
    GameObject* place = GameObject::Find(a[0]);
    return place ? place->GetComponentInChildren<DefendPoint>(true) : nullptr;
  };
  if (!point()) return "no rally point on \"" + a[0] + "\"";
  constexpr float kFrame = 1.0f / 60;
  for (double waited = 0; waited <= seconds; waited += kFrame) {
    DefendPoint* p = point();
    if (!p) return "the rally point of \"" + a[0] + "\" is gone";
    std::string seen = a[1] == "fight" ? Fight(*p) : Hold(*p);
    if (!seen.empty()) {
      Log::Info("Squad: " + a[0] + " " + seen);
      return "";
    }
    if (driver.engine().quitRequested()) break;
    driver.engine().Frame(kFrame);
  }
  return "the squad of " + a[0] + (a[1] == "fight" ? " fought nobody" : " did not hold its places") + " in " +
         a[2] + " s";
}

bool Burning(const GameObject* unit) {
  for (const Transform* child : unit->transform()->children())
    if (child->gameObject()->GetComponent<SmartFire>()) return true;
  return false;
}

std::string WaitBurn(ScriptDriver& driver, const ScriptDriver::Args& a) {
  long ticks = -1;
  double seconds = -1;
  if (a.size() != 3 || !ScriptNumber::Parse(a[1], ticks) || ticks < 1 ||
      !ScriptNumber::Parse(a[2], seconds) || seconds < 0)
    return "usage: waitburn NAME TICKS SECONDS";
  constexpr float kFrame = 1.0f / 60;
  Ref<GameObject> unit;
  int last = 0;
  long seen = 0;
  int frames = 0;  // since the unit was found burning
  for (double waited = 0; waited <= seconds; waited += kFrame, ++frames) {
    if (!unit) {
      if (seen > 0) return a[0] + " was gone after " + std::to_string(seen) + " burn ticks";
      for (DamageTaker* health : FindObjectsOfType<DamageTaker>())
        if (health->gameObject()->name == a[0] && !health->isDie() && Burning(health->gameObject())) {
          unit = health->gameObject();
          last = health->currentHitpoints;
          frames = 0;
          break;
        }
    } else if (const DamageTaker* health = unit->GetComponent<DamageTaker>()) {
      if (health->currentHitpoints < last) {
        const float now = Time::timeSinceLevelLoad();
        char line[96];
        std::snprintf(line, sizeof line, "Burn: %s -%d at %.2f", a[0].c_str(), last - health->currentHitpoints, now);
        Log::Info(line);
        // The tick that comes at once as the fire catches may fall anywhere; every later one
        // on the first frame at or past a whole second of level time.
        const bool atOnce = seen == 0 && frames <= 1;
        if (!atOnce && now - std::floor(now) > kFrame * 1.5f) return std::string(line) + ": not on a whole second";
        if (++seen >= ticks) return "";
      }
      last = health->currentHitpoints;
    }
    if (driver.engine().quitRequested()) break;
    driver.engine().Frame(kFrame);
  }
  return "saw " + std::to_string(seen) + " of " + a[1] + " burn ticks on " + a[0] + " in " + a[2] + " s";
}

// The path of names from the object's root down to it, as "tap ui" takes it.
std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

// What stands on the building place now.
Tower* SlotOf(const GameObject* place) {
  for (const Transform* child : place->transform()->children())
    if (Tower* tower = child->gameObject()->GetComponent<Tower>()) return tower;
  return nullptr;
}

// Where a tap opens the tower's ring: the centre of its tappable collider.
bool TapPoint(const Tower& tower, Vector2& at) {
  for (Collider2D* collider : tower.gameObject()->GetComponentsInChildren<Collider2D>(true))
    if (collider->gameObject()->CompareTag("UnitInfo")) {
      at = collider->WorldShape().center;
      return true;
    }
  return false;
}

// Whether the centre of an interface object lies on the screen, where a finger can reach it.
bool OnScreen(const GameObject& go) {
  const Camera* camera = Camera::main();
  const RectTransform* rect = go.GetComponent<RectTransform>();
  if (!camera || !rect) return true;
  if (UiLayout* layout = UiLayout::Get()) layout->LayoutAll();
  Vector2 min, max;
  rect->GetWorldCorners(min, max);
  const Vector2 centre = (min + max) * 0.5f;
  const Vector3 at = camera->WorldToScreenPoint({centre.x, centre.y, 0});
  return at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(Screen::width()) &&
         at.y <= static_cast<float>(Screen::height());
}

bool BattleOver(const ScriptDriver& driver) {
  const LevelManager* level = LevelManager::instance.get();
  return !level || level->triggered || driver.log().Contains("LevelManager: Victory");
}

// The ring icon ICON of what stands on the building place PLACE, or why there is none.
std::string FindIcon(const std::string& placeName, const std::string& iconName, Ref<Tower>& tower,
                     Ref<TowerActionBuild>& icon) {
  GameObject* place = GameObject::Find(placeName);
  if (!place || !place->GetComponent<BuildingPlace>()) return "no building place \"" + placeName + "\"";
  tower = SlotOf(place);
  if (!tower || !tower->actions) return "nothing with a ring stands on \"" + placeName + "\"";
  Transform* at = tower->actions->transform()->Find(iconName);
  icon = at ? at->gameObject()->GetComponent<TowerActionBuild>() : nullptr;
  if (!icon || !icon->towerPrefab)
    return "the ring of " + tower->gameObject()->name + " builds nothing by \"" + iconName + "\"";
  const LevelManager* level = LevelManager::instance.get();
  const GameObject* prefab = icon->towerPrefab.get();
  if (!level || std::none_of(level->allowedTowers.begin(), level->allowedTowers.end(),
                             [prefab](const Ref<GameObject>& t) { return t.get() == prefab; }))
    return prefab->name + " is not allowed on this map";
  return "";
}

// Taps the tower until its ring is open: a unit passing over the place may take a tap, and a
// player taps again a moment later.
std::string OpenRing(ScriptDriver& driver, const Ref<Tower>& tower, const std::string& placeName) {
  constexpr int kTries = 40;
  for (int i = 0; i < kTries && tower && !tower->actionsShown(); ++i) {
    Vector2 at;
    if (!TapPoint(*tower, at)) return tower->gameObject()->name + " on \"" + placeName + "\" has nothing to tap";
    if (std::string error = driver.Call("tap", {"world", std::to_string(at.x), std::to_string(at.y)}); !error.empty())
      return error;
    if (tower && !tower->actionsShown()) driver.Call("wait", {"0.25"});
  }
  if (!tower) return "what stood on \"" + placeName + "\" went away";
  return tower->actionsShown() ? "" : "taps on \"" + placeName + "\" open no ring";
}

std::string Build(ScriptDriver& driver, const ScriptDriver::Args& a) {
  double seconds = -1;
  if (a.size() != 3 || !ScriptNumber::Parse(a[2], seconds) || seconds < 0)
    return "usage: build PLACE ICON SECONDS";
  const std::string notBought = "Build: " + a[0] + " " + a[1] + " not bought, the battle is over";
  // A finished battle leaves the rest of a build order unbought, whatever it names.
  if (BattleOver(driver)) {
    Log::Info(notBought);
    return "";
  }
  Ref<Tower> tower;
  Ref<TowerActionBuild> icon;
  if (std::string error = FindIcon(a[0], a[1], tower, icon); !error.empty()) return error;
  const std::string before = tower->gameObject()->name, want = icon->towerPrefab->name;
  const Price* cost = icon->towerPrefab->GetComponent<Price>();
  const int price = cost ? cost->getPrice() : 0;

  constexpr float kFrame = 1.0f / 60;
  for (double waited = 0; Gold() < price; waited += kFrame) {
    if (BattleOver(driver)) {
      Log::Info(notBought);
      return "";
    }
    if (waited > seconds || driver.engine().quitRequested())
      return "the purse holds " + std::to_string(Gold()) + " gold, not " + std::to_string(price) + ", after " + a[2] + " s";
    driver.engine().Frame(kFrame);
  }
  if (std::string error = OpenRing(driver, tower, a[0]); !error.empty()) return error;
  // As a player: let the ring open, then tap the icon where it shows.
  driver.Call("wait", {"0.2"});
  if (!icon) return "the ring of \"" + a[0] + "\" went away";
  if (!OnScreen(*icon->gameObject()))
    Log::Warning("Build: " + a[0] + " " + a[1] + " lies off the screen, tapped all the same");
  if (std::string error = driver.Call("tap", {"ui", PathOf(icon->gameObject())}); !error.empty()) return error;

  GameObject* place = GameObject::Find(a[0]);
  Tower* built = place ? SlotOf(place) : nullptr;
  if (!built || built->gameObject()->name != want)
    return "the tap on " + a[1] + " of \"" + a[0] + "\" built nothing (" + before + " still stands)";
  char line[200];
  const WavesTimer* timer = WavesTimer::instane.get();
  std::snprintf(line, sizeof line, "Build: %s %s %s price %d time %.1f wave %d", a[0].c_str(), a[1].c_str(),
                want.c_str(), price, Time::timeSinceLevelLoad(), timer ? timer->getCurrentWave() : -1);
  Log::Info(line);
  return "";
}

std::string Point(ScriptDriver& driver, const ScriptDriver::Args& a) {
  if (a.size() != 2) return "usage: point PLACE ICON";
  Ref<Tower> tower;
  Ref<TowerActionBuild> icon;
  if (std::string error = FindIcon(a[0], a[1], tower, icon); !error.empty()) return error;
  if (std::string error = OpenRing(driver, tower, a[0]); !error.empty()) return error;
  driver.Call("wait", {"0.3"});  // the ring opens
  const Camera* camera = Camera::main();
  InputSystem* input = InputSystem::Current();
  if (!camera || !input || !icon) return "no camera or input to point with";
  const Vector3 at = camera->WorldToScreenPoint(icon->transform()->position());
  input->InjectMouseMove({at.x, at.y});
  driver.Call("frames", {"3"});
  return "";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("build", Build);
  ScriptDriver::RegisterGlobal("point", Point);
  ScriptDriver::RegisterGlobal("waitburn", WaitBurn);
  ScriptDriver::RegisterGlobal("waitsquad", WaitSquad);
  ScriptDriver::RegisterGlobal("waitgold", WaitGold);
  ScriptDriver::RegisterGlobal("status", Status);
  return true;
}();

}  // namespace
}  // namespace wl
