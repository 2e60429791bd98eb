/*
 * Jumps one enemy along its patrol path, then has the patrol take up its destination again from
 * the new spot.
 */
#include "towers/teleport_effect.h"

#include "battle/pathway.h"
#include "combat/ai_state_patrol.h"
#include "platform/core/log.h"

namespace wl {

void TeleportEffect::Act() {
  Collider2D* found = FirstEnemyInReach();
  if (!found) return;
  GameObject* enemy = found->gameObject();
  // The collider may sit below the walking unit, so the patrol's own transform is the one moved.
  AiStatePatrol* patrol = enemy->GetComponentInParent<AiStatePatrol>();
  if (!patrol) {
    // Every unit on the enemy layer should walk a path; one that does not stays put.
    Log::Warning("TeleportEffect: " + enemy->name + " walks no path");
    return;
  }
  Transform* unit = patrol->transform();
  ShowFx(fxPrefab.get(), unit->position(), fxDuration);
  Pathway* path = patrol->path.get();
  Waypoint* next = patrol->destination.get();
  // Without a path or a current waypoint the unit stays put, and both visuals play at the same
  // point.
  if (path && next) {
    unit->SetPosition(path->GetOffsetPosition(next, unit->position(), teleportOffset));
    patrol->destination = next;
    patrol->UpdateDestination(false);
  }
  ShowFx(fxPrefab.get(), unit->position(), fxDuration);
}

WL_REGISTER_COMPONENT(TeleportEffect);

}  // namespace wl
