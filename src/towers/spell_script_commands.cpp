// Script commands for checking spells from outside (end-to-end tests): find enemies where a
// spell is to land, and see what it did to them.
//
//   waitenemy X Y RADIUS SECONDS   run frames until a live enemy stands within RADIUS of
//                                  (X, Y); fail after SECONDS of frames
//   hurt mark X Y RADIUS           remember the live enemies within RADIUS of (X, Y) and
//                                  their hit points now
//   hurt check MIN                 fail unless at least MIN of them have lost hit points
//                                  since (one gone from the field counts); logs
//                                  "Hurt: N of M enemies, D damage"
//   hurt status NAME MIN           fail unless at least MIN of them carry a child whose
//                                  name holds NAME (a status object such as "SmartIce")

#include <cstdio>
#include <string>
#include <vector>

#include "combat/damage_taker.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

struct Marked {
  Ref<DamageTaker> unit;
  int hp = 0;
};
std::vector<Marked>& MarkedUnits() {
  static std::vector<Marked> marked;
  return marked;
}

bool ParseFloats(const Args& a, size_t from, size_t count, float* out) {
  for (size_t i = 0; i < count; ++i)
    if (!ScriptNumber::Parse(a[from + i], out[i])) return false;
  return true;
}

/// Live enemies whose position lies within `radius` of (x, y).
std::vector<DamageTaker*> EnemiesNear(float x, float y, float radius) {
  std::vector<DamageTaker*> out;
  for (DamageTaker* unit : FindObjectsOfType<DamageTaker>()) {
    GameObject* go = unit->gameObject();
    if (unit->isDie() || !(go->CompareTag("Enemy") || go->CompareTag("FlyingEnemy"))) continue;
    Vector3 p = go->transform()->position();
    if ((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) <= radius * radius) out.push_back(unit);
  }
  return out;
}

std::string WaitEnemy(ScriptDriver& driver, const Args& a) {
  float v[4];
  if (a.size() != 4 || !ParseFloats(a, 0, 4, v) || v[2] < 0 || v[3] < 0)
    return "usage: waitenemy X Y RADIUS SECONDS";
  constexpr float kFrame = 1.0f / 60;
  for (float waited = 0; waited <= v[3]; waited += kFrame) {
    if (!EnemiesNear(v[0], v[1], v[2]).empty()) return "";
    if (driver.engine().quitRequested()) break;
    driver.engine().Frame(kFrame);
  }
  return "no enemy came within " + a[2] + " of " + a[0] + " " + a[1] + " in " + a[3] + " s";
}

std::string Hurt(ScriptDriver&, const Args& a) {
  std::vector<Marked>& marked = MarkedUnits();
  if (a.size() == 4 && a[0] == "mark") {
    float v[3];
    if (!ParseFloats(a, 1, 3, v)) return "usage: hurt mark X Y RADIUS";
    marked.clear();
    for (DamageTaker* unit : EnemiesNear(v[0], v[1], v[2])) marked.push_back({unit, unit->currentHitpoints});
    if (marked.empty()) return "no live enemy within " + a[3] + " of " + a[1] + " " + a[2];
    return "";
  }
  if (a.size() == 2 && a[0] == "check") {
    int want = 0;
    if (!ScriptNumber::Parse(a[1], want)) return "usage: hurt check MIN";
    int hurt = 0, damage = 0;
    for (const Marked& m : marked) {
      DamageTaker* unit = m.unit.get();
      const int now = unit ? unit->currentHitpoints : 0;
      if (!unit || now < m.hp) ++hurt;
      damage += m.hp - (now > 0 ? now : 0);
    }
    char line[96];
    std::snprintf(line, sizeof line, "Hurt: %d of %zu enemies, %d damage", hurt, marked.size(), damage);
    Log::Info(line);
    if (hurt >= want) return "";
    return std::string(line) + ", expected at least " + a[1] + " hurt";
  }
  if (a.size() == 3 && a[0] == "status") {
    int want = 0;
    if (!ScriptNumber::Parse(a[2], want)) return "usage: hurt status NAME MIN";
    int carrying = 0;
    for (const Marked& m : marked) {
      DamageTaker* unit = m.unit.get();
      if (!unit) continue;
      for (Transform* child : unit->transform()->children())
        if (child->gameObject()->name.find(a[1]) != std::string::npos) {
          ++carrying;
          break;
        }
    }
    if (carrying >= want) return "";
    return std::to_string(carrying) + " of " + std::to_string(marked.size()) + " enemies carry " + a[1] +
           ", expected at least " + a[2];
  }
  return "usage: hurt mark X Y RADIUS | hurt check MIN | hurt status NAME MIN";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("waitenemy", WaitEnemy);
  ScriptDriver::RegisterGlobal("hurt", Hurt);
  return true;
}();

}  // namespace
}  // namespace wl
