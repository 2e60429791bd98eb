/*
 * Flies a bolt through its target's position and lets trigger contacts, not arrival, deal the
 * damage. Contact with a wall or an accepted victim sets isUse and stops the flight, while
 * reaching the aim point only removes the bolt.
 */
#include "combat/bullet_bold.h"

#include <algorithm>

#include "combat/damage_taker.h"
#include "combat/tag_list.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace wl {

Vector2 BulletBold::AimFor(Vector2 targetPosition) const {
  // With a ratio of 0.3, an origin at (0, 0) and a target at (10, 0), the aim is (13, 0).
  return originPoint + (targetPosition - originPoint) * (1 + penetrationRatio);
}

void BulletBold::Fire(Transform* t) {
  if (!t) return;
  // AimFor measures from originPoint, so it must be set before the call below; Launch stores the
  // same position again.
  originPoint = Vector2(transform()->position());
  Launch(t, AimFor(Vector2(t->position())));
  Destroy(gameObject(), lifeTime);
}

void BulletBold::FixedUpdate() {
  if (!launched_) return;
  if (FlightStep()) {
    launched_ = false;
    Destroy(gameObject());
  }
}

bool BulletBold::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void BulletBold::OnTriggerEnter2D(Collider2D* other) {
  if (isUse || !other) return;
  GameObject* hit = other->gameObject();
  if (other->CompareTag("WallBreak")) {
    if (GameObject* crash = arrowCrash.get())
      Destroy(Instantiate(crash, transform()->position(), transform()->rotation()), 2);
    isUse = true;
    launched_ = false;
    Destroy(gameObject());
  }
  // The wall's own contact goes on through the checks below, as any other.
  if (!IsTagAllowed(other->tag())) return;
  DamageTaker* victim = hit->GetComponent<DamageTaker>();
  if (!victim) return;
  victim->TakeDamage(damage);
  if (transform()->childCount() > 0)
    LeaveBehind(transform()->GetChild(0)->gameObject(), transform()->parent());
  isUse = true;
  launched_ = false;
  Destroy(gameObject());
}

void BulletBold::OnBecameInvisible() { Destroy(gameObject(), 1); }

WL_REGISTER_COMPONENT(BulletBold);

}  // namespace wl
