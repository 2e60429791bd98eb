/*
 * Keeps a barracks' squad filled through the list activeDefenders on the shared rally point. Start
 * applies the upgrades, finds the rally point and replaces a squad left there; after that
 * FixedUpdate gathers time and calls TryToSpawn, which checks the squad size and looks for a free
 * place. The takeover and the timed path both end in Spawn, so hit point upgrades and the record
 * of the held place are applied alike.
 */
#include "towers/defenders_spawner.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "combat/ai_state_move.h"
#include "combat/damage_taker.h"
#include "platform/core/time.h"
#include "progress/data_manager.h"
#include "towers/building_place.h"

namespace wl {

void DefendersSpawner::Start() {
  if (DataManager* data = DataManager::instance.get()) {
    auto it = data->progress.towerLevels.find(DataManager::TowerID_barrack_id);
    if (it != data->progress.towerLevels.end()) tower_lv = it->second;
  }
  // The upgrades add up: with the header's defaults, level 5 gives a cooldown of 2 - 2 = 0 and a
  // maxNum of 2 + 1 = 3.
  if (tower_lv >= 1) cooldown -= 2;
  if (tower_lv >= 5) maxNum += 1;
  anim = GetComponent<Animator>();
  if (BuildingPlace* place = gameObject()->GetComponentInParent<BuildingPlace>())
    defPoint = place->gameObject()->GetComponentInChildren<DefendPoint>(true);
  // Starts full, so the first fixed step can already spawn instead of waiting a whole cooldown.
  cooldownCounter = cooldown;
  TakeOverSquad();
}

void DefendersSpawner::TakeOverSquad() {
  DefendPoint* point = defPoint.get();
  if (!point || point->activeDefenders.empty()) return;
  // Moved out first because Spawn appends to this same vector, which would invalidate the loop
  // below.
  auto old = std::move(point->activeDefenders);
  point->activeDefenders.clear();
  for (auto& [defender, place] : old) {
    GameObject* was = defender.get();
    if (!was) continue;
    // A dying defender is not taken over: its place is free for the next spawn.
    const DamageTaker* health = was->GetComponent<DamageTaker>();
    if (!(health && health->isDie())) Spawn(was->transform(), place.get());
    Destroy(was);
  }
}

void DefendersSpawner::FixedUpdate() {
  cooldownCounter += Time::fixedDeltaTime();
  if (cooldownCounter < cooldown) return;
  // After a failed try the counter stays at cooldown, so the next step tries again and a place
  // that falls free later is filled without a new wait.
  cooldownCounter = TryToSpawn() ? 0 : cooldown;
}

bool DefendersSpawner::TryToSpawn() {
  DefendPoint* point = defPoint.get();
  if (!prefab || !point) return false;
  if (static_cast<int>(point->activeDefenders.size()) >= maxNum) return false;
  Transform* place = point->GetFreeDefendPosition();
  if (!place) return false;
  Transform* from = spawnPoint ? spawnPoint.get() : transform();
  return Spawn(from, place) != nullptr;
}

GameObject* DefendersSpawner::Spawn(Transform* position, Transform* destination) {
  DefendPoint* point = defPoint.get();
  if (!prefab || !point || !position) return nullptr;
  GameObject* defender = Instantiate(prefab.get(), position->position(), position->rotation());
  if (!defender) return nullptr;
  defender->name = prefab->name;
  // Facing is the sign of the x scale (art faces right): a replacement faces as the old
  // defender did.
  const float facing = position->lossyScale().x < 0 ? -1.0f : 1.0f;
  Vector3 scale = defender->transform()->localScale();
  // The absolute value comes first, so a template that is already mirrored is not flipped twice:
  // -1.5 with facing 1 gives 1.5.
  scale.x = std::abs(scale.x) * facing;
  defender->transform()->SetLocalScale(scale);
  if (AiStateMove* move = defender->GetComponentInChildren<AiStateMove>(true)) move->destination = destination;
  if (DamageTaker* health = defender->GetComponent<DamageTaker>()) {
    // The two steps compound: 100 hit points become 120 at level 2, and 120 + 24 = 144 at level 3.
    if (tower_lv >= 2) health->hitpoints += health->hitpoints * 20 / 100;
    if (tower_lv >= 3) health->hitpoints += health->hitpoints * 20 / 100;
    // A sturdier defender comes out of the barracks at its full, raised hit points: the
    // upgrade would otherwise only show after a heal.
    health->currentHitpoints = health->hitpoints;
  }
  point->activeDefenders.emplace_back(defender, destination);
  if (Animator* a = anim.get()) {
    std::vector<std::string> clips = a->GetClipNames();
    if (std::find(clips.begin(), clips.end(), "Spawn") != clips.end()) a->SetTrigger("spawn");
  }
  return defender;
}

WL_REGISTER_COMPONENT(DefendersSpawner);

}  // namespace wl
