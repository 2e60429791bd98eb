/*
 * Applies the skill in one pass when Act() runs: from the tower to its spawner, on to the defend
 * point, then over the defenders listed there. A tower without a spawner logs a warning; a missing
 * point ends it quietly.
 */
#include "towers/heal_effect.h"

#include "combat/damage_taker.h"
#include "platform/core/log.h"
#include "towers/building_place.h"
#include "towers/defenders_spawner.h"

namespace wl {

void HealEffect::Act() {
  const Tower* owner = tower.get();
  const DefendersSpawner* spawner = owner ? owner->GetComponent<DefendersSpawner>() : nullptr;
  if (!spawner) {
    Log::Warning("This tower can not use heal skills");
    return;
  }
  DefendPoint* point = spawner->defPoint.get();
  if (!point)
    if (BuildingPlace* place = owner->gameObject()->GetComponentInParent<BuildingPlace>())
      point = place->gameObject()->GetComponentInChildren<DefendPoint>(true);
  if (!point) return;
  for (GameObject* defender : point->GetDefenderList()) {
    DamageTaker* health = defender->GetComponent<DamageTaker>();
    // A defender already falling stays fallen: healing a corpse would only refill its bar.
    if (!health || health->isDie()) continue;
    // Healing is negative damage, sized by full hit points, not the missing part: a defender at 30
    // of 80 is sent −80.
    health->TakeDamage(-health->hitpoints);
    if (GameObject* fx = healFxPrefab.get())
      if (GameObject* shown = Instantiate(fx, defender->transform())) Destroy(shown, fxDuration);
  }
}

WL_REGISTER_COMPONENT(HealEffect);

}  // namespace wl
