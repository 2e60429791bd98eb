/*
 * Carries one hit along a chain of projectiles. In flight, trigger contacts fill targetNext; once
 * FlightStep reports arrival, Arrive deals the damage, hands damage and the remaining count to a
 * new ball aimed at that enemy, and destroys this one.
 */
#include "combat/super_ball.h"

#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"

namespace wl {

void SuperBall::Fire(Transform* t) {
  Launch(t, t ? Vector2(t->position()) : Vector2(transform()->position()));
}

void SuperBall::FixedUpdate() {
  if (!launched_) return;
  if (FlightStep()) Arrive();
}

void SuperBall::OnTriggerEnter2D(Collider2D* other) { Consider(other); }
void SuperBall::OnTriggerStay2D(Collider2D* other) { Consider(other); }

void SuperBall::Consider(Collider2D* other) {
  // The first match is kept. The enemy being flown at is not excluded, which is what lets jumps
  // return to a lone enemy.
  if (!bulletNext || targetNext || !other) return;
  if (!other->CompareTag("Enemy") && !other->CompareTag("FlyingEnemy")) return;
  GameObject* go = other->gameObject();
  if (go == gameObject()) return;
  DamageTaker* unit = go->GetComponent<DamageTaker>();
  if (!unit || unit->currentHitpoints <= 0) return;
  targetNext = go->transform();
}

void SuperBall::Arrive() {
  launched_ = false;
  // Without a target, or with aoeDamageOnly set, the ball ends with neither a hit nor a jump.
  if (Transform* t = target.get(); t && !aoeDamageOnly) {
    if (DamageTaker* victim = t->GetComponent<DamageTaker>(); victim && victim->currentHitpoints > 0) {
      victim->TakeDamage(damage);
      target.Reset();
    }
    if (numberOfBullet > 0 && bulletNext && targetNext) {
      GameObject* made = Instantiate(bulletNext.get(), transform()->position(), 0.0f);
      if (SuperBall* next = made ? made->GetComponent<SuperBall>() : nullptr) {
        if (!next->bulletNext) next->bulletNext = bulletNext;
        next->SetDamage(damage);
        next->Fire(targetNext.get());
        // Starting from 3, the following balls carry 2, 1 and 0, and the last cannot jump: four
        // balls in all. The count set here replaces the template's.
        numberOfBullet -= 1;
        next->numberOfBullet = numberOfBullet;
      } else if (made) {
        if (IBullet* other = made->GetComponent<IBullet>()) {
          other->SetDamage(damage);
          other->Fire(targetNext.get());
        }
        numberOfBullet -= 1;
      }
      targetNext.Reset();
    }
  }
  if (transform()->childCount() > 0)
    LeaveBehind(transform()->GetChild(0)->gameObject(), transform()->parent());
  // effect may be the first child, already detached above; the parent test avoids handling it
  // twice. Both have to leave before Destroy, or they would go with the ball.
  if (effect && effect->transform()->parent() == transform()) LeaveBehind(effect.get(), transform()->parent());
  effect.Reset();
  Destroy(gameObject());
}

WL_REGISTER_COMPONENT(SuperBall);

}  // namespace wl
