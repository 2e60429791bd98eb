// The script command a bot plans with (the balance runs): what the game in front of it offers,
// written as JSON for the bot to read.
//
//   survey maps FILE     in the main menu: the campaign maps of the level choice that are
//                        made, in order: [{"name", "scene"}]
//   survey battle FILE   in a battle: the level ("scene", start "gold" in the purse, "lives",
//                        "waves", the "timeouts" before each wave); every "road" its spawn
//                        points walk ("points" of its waypoints, "fly", "length", and per wave
//                        the "enemies", their "hitpoints" and mean "speed"); every building
//                        "place" ("at", where a "tap" opens its ring, its squads' "rally"
//                        point, the "tower" standing on it); and the "towers" as the rings
//                        build them, by template name: type "id", "price" after discounts,
//                        "allowed" on this map, the "ring" (icon name -> template it builds),
//                        and what the tower does: an "attack" (kind, damage, air damage,
//                        cooldown, reach, whether it takes ground and flying enemies), a
//                        "squad" (size, respawn cooldown, each defender's damage, blow
//                        cooldown, hit points) or a "mine" (gold per payment, seconds apart)

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "battle/level_manager.h"
#include "battle/pathway.h"
#include "battle/spawn_point.h"
#include "battle/ui_manager.h"
#include "battle/waves_info.h"
#include "combat/damage_taker.h"
#include "combat/nav_agent.h"
#include "platform/core/game_object.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/script/script_driver.h"
#include "progress/map_list.h"
#include "towers/building_place.h"
#include "towers/defend_point.h"
#include "towers/tower.h"
#include "towers/tower_facts.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

Json Point(Vector3 p) { return Json::array({p.x, p.y}); }
Json Point(Vector2 p) { return Json::array({p.x, p.y}); }

Json Attack(const TowerFacts::Attack& a) {
  return {{"kind", a.kind}, {"damage", a.damage}, {"airdamage", a.airdamage}, {"cooldown", a.cooldown},
          {"reach", a.reach}, {"ground", a.ground}, {"air", a.air}};
}

Json Squad(const TowerFacts::Squad& s) {
  Json squad = {{"size", s.size}, {"cooldown", s.cooldown}};
  if (s.hitpoints) squad["hitpoints"] = *s.hitpoints;
  if (s.damage) squad["damage"] = *s.damage;
  if (s.blowCooldown) squad["blowCooldown"] = *s.blowCooldown;
  return squad;
}

// The tower table: every template the rings reach from `start`.
void Towers(const GameObject& start, const LevelManager* level, Json& out) {
  for (const GameObject* go : RingReach(start)) {
    if (out.contains(go->name)) continue;
    const TowerFacts facts = TowerFacts::Of(*go);
    Json& entry = out[go->name];
    entry["id"] = facts.id;
    entry["price"] = facts.price;
    entry["allowed"] = level && std::any_of(level->allowedTowers.begin(), level->allowedTowers.end(),
                                            [go](const Ref<GameObject>& t) { return t.get() == go; });
    entry["ring"] = Json::object();
    for (const auto& [icon, next] : facts.builds) entry["ring"][icon] = next->name;
    if (facts.attack) entry["attack"] = Attack(*facts.attack);
    if (facts.squad) entry["squad"] = Squad(*facts.squad);
    if (facts.mine) entry["mine"] = {{"gold", facts.mine->gold}, {"every", facts.mine->every}};
  }
}

// Hit points an enemy of `kind` has when a group spawns it at power `p` (as the spawn point
// raises them).
int HitPoints(const GameObject& kind, float p) {
  const auto* health = kind.GetComponent<DamageTaker>();
  int hp = health ? health->hitpoints : 0;
  if (p != 0 && p != 1) hp = hp * static_cast<int>(p * 1.6f * 100.0f) / 100;
  return hp;
}

float Speed(const GameObject& kind) {
  const auto* mover = kind.GetComponent<NavAgent>();
  return mover ? mover->speed : 0.0f;
}

Json Road(const SpawnPoint& spawn) {
  Json road = {{"name", spawn.path ? spawn.path->gameObject()->name : spawn.gameObject()->name},
               {"fly", spawn.isFlyWay}};
  Json points = Json::array();
  float length = 0;
  Vector3 last = spawn.transform()->position();
  points.push_back(Point(last));
  if (const Pathway* path = spawn.path.get())
    for (const Waypoint* w : path->Waypoints()) {
      Vector3 p = w->transform()->position();
      length += Vector2{p.x - last.x, p.y - last.y}.magnitude();
      points.push_back(Point(p));
      last = p;
    }
  road["points"] = points;
  road["length"] = length;
  // A group without a kind draws from the pool: count it at the pool's average.
  const auto& pool = spawn.randomEnemiesList;
  Json waves = Json::array();
  for (const SpawnPoint::Wave& wave : spawn.waves) {
    double enemies = 0, hitpoints = 0, speed = 0;
    for (const SpawnPoint::Enemies& group : wave.enemies) {
      const float p = (group.powerMin + group.powerMax) / 2;
      double hp = 0, v = 0;
      if (const GameObject* kind = group.monster.get()) {
        hp = HitPoints(*kind, p);
        v = Speed(*kind);
      } else if (!pool.empty()) {
        for (const Ref<GameObject>& k : pool)
          if (k) hp += HitPoints(*k, p), v += Speed(*k);
        hp /= static_cast<double>(pool.size());
        v /= static_cast<double>(pool.size());
      }
      enemies += group.number;
      hitpoints += hp * group.number;
      speed += v * group.number;
    }
    waves.push_back({{"enemies", enemies}, {"hitpoints", hitpoints}, {"speed", enemies > 0 ? speed / enemies : 0}});
  }
  road["waves"] = waves;
  return road;
}

Json Place(const GameObject& place) {
  Json entry = {{"name", place.name}, {"at", Point(place.transform()->position())}};
  if (const auto* rally = place.GetComponentInChildren<DefendPoint>(true)) entry["rally"] = Point(rally->transform()->position());
  for (const Transform* child : place.transform()->children()) {
    const Tower* tower = child->gameObject()->GetComponent<Tower>();
    if (!tower) continue;
    entry["tower"] = tower->gameObject()->name;
    for (const Collider2D* c : tower->gameObject()->GetComponentsInChildren<Collider2D>(true))
      if (c->gameObject()->CompareTag("UnitInfo")) {
        entry["tap"] = Point(c->WorldShape().center);
        break;
      }
  }
  return entry;
}

std::string Battle(Json& out) {
  const LevelManager* level = LevelManager::instance.get();
  if (!level) return "no battle here";
  const UIControl* root = UIControl::instane.get();
  const UiManager* hud = root ? root->GetComponent<UiManager>() : nullptr;
  out["scene"] = level->gameObject()->scene() ? level->gameObject()->scene()->name : "";
  out["gold"] = hud ? hud->GetGold() : level->goldAmount;
  out["lives"] = level->defeatAttempts;
  const auto* timing = level->gameObject()->GetComponent<WavesInfo>();
  out["timeouts"] = timing ? timing->wavesTimeouts : std::vector<float>{};
  out["waves"] = timing ? timing->wavesTimeouts.size() : 0;
  out["roads"] = Json::array();
  for (const SpawnPoint* spawn : FindObjectsOfType<SpawnPoint>()) out["roads"].push_back(Road(*spawn));
  out["places"] = Json::array();
  out["towers"] = Json::object();
  for (const BuildingPlace* place : FindObjectsOfType<BuildingPlace>()) {
    out["places"].push_back(Place(*place->gameObject()));
    for (const Transform* child : place->transform()->children())
      if (child->gameObject()->GetComponent<Tower>()) Towers(*child->gameObject(), level, out["towers"]);
  }
  return "";
}

std::string Maps(Json& out) {
  const MapList* list = FindObjectOfType<MapList>();
  if (!list) return "no level choice here";
  out = Json::array();
  for (const MapList::Level& level : list->levels)
    if (MapList::IsBuilt(level.scene)) out.push_back({{"name", level.name}, {"scene", level.scene}});
  return "";
}

std::string Survey(ScriptDriver&, const ScriptDriver::Args& a) {
  if (a.size() != 2 || (a[0] != "maps" && a[0] != "battle")) return "usage: survey maps|battle FILE";
  Json out;
  if (std::string error = a[0] == "maps" ? Maps(out) : Battle(out); !error.empty()) return error;
  std::ofstream file(a[1], std::ios::binary);
  file << out.dump(1) << "\n";
  if (!file) return "cannot write " + a[1];
  return "";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("survey", Survey);
  return true;
}();

}  // namespace
}  // namespace wl
