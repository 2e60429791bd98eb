/*
 * Launches a shot that ends in one of two ways, by arriving in a fixed step or by outliving its
 * lifetime routine; both detach the trail before destroying the object.
 */
#include "combat/bullet_arrow.h"

#include "combat/damage_taker.h"
#include "platform/core/game_object.h"

namespace wl {

void BulletArrow::Fire(Transform* t) {
  Launch(t, t ? Vector2(t->position()) : Vector2(transform()->position()));
  StartRoutine(Expire());
}

Routine BulletArrow::Expire() {
  co_await WaitSeconds(lifeTime);
  // Left before the arrow goes: a destroyed object's particles vanish with it.
  LeaveBehind(effect.get(), transform()->parent());
  effect.Reset();
  Destroy(gameObject());
}

void BulletArrow::FixedUpdate() {
  if (!launched_) return;
  if (FlightStep()) Arrive();
}

void BulletArrow::Arrive() {
  // Destruction waits for the end of the frame, so this flag keeps a further fixed step from
  // dealing the damage twice.
  launched_ = false;
  if (Transform* t = target.get(); t && !aoeDamageOnly)
    if (DamageTaker* victim = t->GetComponent<DamageTaker>()) victim->TakeDamage(damage);
  LeaveBehind(effect.get(), transform()->parent());
  effect.Reset();
  Destroy(gameObject());
}

WL_REGISTER_COMPONENT(BulletArrow);

}  // namespace wl
