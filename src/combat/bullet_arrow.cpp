#include "combat/bullet_arrow.h"

#include "combat/damage_taker.h"
#include "platform/core/game_object.h"

namespace wl {

void BulletArrow::Fire(Transform* t) {
  Launch(t, t ? Vector2(t->position()) : Vector2(transform()->position()));
  Destroy(gameObject(), lifeTime);
}

void BulletArrow::FixedUpdate() {
  if (!launched_) return;
  if (FlightStep()) Arrive();
}

void BulletArrow::Arrive() {
  launched_ = false;
  if (Transform* t = target.get(); t && !aoeDamageOnly)
    if (DamageTaker* victim = t->GetComponent<DamageTaker>()) victim->TakeDamage(damage);
  LeaveBehind(effect.get(), transform()->parent());
  effect.Reset();
  Destroy(gameObject());
}

WL_REGISTER_COMPONENT(BulletArrow);

}  // namespace wl
