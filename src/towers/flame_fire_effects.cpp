/*
 * Turns contact with the trigger area into a status object on the touched enemy. Each contact step
 * gets the status through the StatusHolder, then refreshes the SmartFire or SmartIce found on it
 * with the shot's current damage.
 */
#include "towers/flame_fire_effects.h"

#include "combat/i_bullet.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "towers/smart_fire.h"
#include "towers/smart_ice.h"

namespace wl {

void FlameFireEffects::OnTriggerStay2D(Collider2D* other) {
  GameObject* status = smartFire.get();
  if (!other || !status) return;
  // Enemies are reached through a collider on one of their children (their melee range).
  Transform* up = other->transform()->parent();
  if (!up || !up->gameObject()->CompareTag("Enemy")) return;
  GameObject* found = statuses_.Attach(up->gameObject(), status);
  if (!found) return;
  const IBullet* shot = bullet ? dynamic_cast<const IBullet*>(bullet.get()) : nullptr;
  const int shotDamage = shot ? shot->GetDamage() : 0;
  if (SmartFire* fire = found->GetComponent<SmartFire>()) {
    fire->SetDamage(shotDamage);
    fire->AddTimeToStop(addTimeToStop);
  }
  // For ice the shot's damage itself is the time passed on: damage 3 gives 3.0. The field
  // addTimeToStop affects fire only.
  if (SmartIce* ice = found->GetComponent<SmartIce>()) ice->AddTimeToStop(static_cast<float>(shotDamage));
}

WL_REGISTER_COMPONENT(FlameFireEffects);

}  // namespace wl
