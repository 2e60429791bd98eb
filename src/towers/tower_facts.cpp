/*
 * Reads a tower's components into a plain record and walks the build rings from one template to
 * the next. Of looks for each kind of component and leaves the field at its default when there is
 * none, so empty places, shooters and mines share one path. RingReach calls Of on each template it
 * meets and follows its builds. Both results hold plain pointers to templates and do not keep them
 * alive.
 */
#include "towers/tower_facts.h"

#include <algorithm>

#include "combat/ai_trigger_collider.h"
#include "combat/attack_melee.h"
#include "combat/attack_ranged.h"
#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/defenders_spawner.h"
#include "towers/gold_mine.h"
#include "towers/price.h"
#include "towers/tower.h"
#include "towers/tower_action_build.h"
#include "towers/tower_action_skill.h"
#include "towers/unit_info.h"

namespace wl {

namespace {

// A missing sensor or an empty tag list filters nothing, so either one takes any tag. With tags
// holding just "Enemy", ground comes out true and air false.
bool Takes(const AiTriggerCollider* sensor, const char* tag) {
  return !sensor || sensor->tags.empty() ||
         std::find(sensor->tags.begin(), sensor->tags.end(), tag) != sensor->tags.end();
}

TowerFacts::Attack ReadAttack(const AttackRanged& attack) {
  const GameObject* go = attack.gameObject();
  const auto* reach = go->GetComponent<CircleCollider2D>();
  const auto* sensor = go->GetComponent<AiTriggerCollider>();
  // Filled by position: the order must match the fields of Attack, or values of the same type,
  // such as ground and air, would swap without an error.
  return {attack.towerName,
          attack.damage,
          attack.airdamage,
          attack.cooldown,
          reach ? reach->WorldShape().radius : 0.0f,
          Takes(sensor, "Enemy"),
          Takes(sensor, "FlyingEnemy")};
}

TowerFacts::Squad ReadSquad(const DefendersSpawner& spawner) {
  // The three empty values stay unset when the defender template lacks the component, which keeps
  // "not known" apart from a real 0.
  TowerFacts::Squad squad{spawner.maxNum, spawner.cooldown, {}, {}, {}};
  if (const GameObject* defender = spawner.prefab.get()) {
    if (const auto* health = defender->GetComponent<DamageTaker>()) squad.hitpoints = health->hitpoints;
    if (const auto* blow = defender->GetComponentInChildren<AttackMelee>(true)) {
      squad.damage = blow->damage;
      squad.blowCooldown = blow->cooldown;
    }
  }
  return squad;
}

}  // namespace

TowerFacts TowerFacts::Of(const GameObject& go) {
  TowerFacts facts;
  const Tower* tower = go.GetComponent<Tower>();
  facts.id = tower ? tower->ID : 0;
  const Price* price = go.GetComponent<Price>();
  facts.price = price ? price->getPrice() : 0;
  if (const auto* info = go.GetComponentInChildren<UnitInfo>(true)) facts.nameWord = info->unitName;
  if (const auto* attack = go.GetComponentInChildren<AttackRanged>(true)) facts.attack = ReadAttack(*attack);
  if (const auto* spawner = go.GetComponent<DefendersSpawner>()) facts.squad = ReadSquad(*spawner);
  if (const auto* mine = go.GetComponent<GoldMine>()) facts.mine = Mine{mine->goldCollect, mine->collectPerSecond};
  if (tower && tower->actions) {
    // Icons without a template are left out, so builds can be shorter than the ring's row of
    // icons.
    for (const TowerActionBuild* icon : tower->actions->GetComponentsInChildren<TowerActionBuild>(true))
      if (const GameObject* next = icon->towerPrefab.get()) facts.builds.emplace_back(icon->gameObject()->name, next);
    if (const auto* skill = tower->actions->GetComponentInChildren<TowerActionSkill>(true)) {
      if (const GameObject* effect = skill->effectPrefab.get()) facts.skill = effect->name;
      facts.skillCooldown = skill->cooldown;
    }
  }
  return facts;
}

// Walks depth first with its own stack. If start offers A and B, and A upgrades to A2, the result
// is start, A, A2, B.
std::vector<const GameObject*> RingReach(const GameObject& start) {
  std::vector<const GameObject*> seen;
  std::vector<const GameObject*> open{&start};
  while (!open.empty()) {
    const GameObject* go = open.back();
    open.pop_back();
    // Tested when taken off the stack, since two rings may both push the same template before it
    // is visited. It also ends the walk when rings lead back to each other.
    if (std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
    seen.push_back(go);
    const TowerFacts facts = TowerFacts::Of(*go);
    // Pushed in reverse so the ring's first icon is walked first.
    for (auto it = facts.builds.rbegin(); it != facts.builds.rend(); ++it) open.push_back(it->second);
  }
  return seen;
}

}  // namespace wl
