#include "combat/clouded.h"

#include "battle/capture_point.h"
#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wl {

void Clouded::Start() {
  col = gameObject()->GetComponentInParent<Collider2D>();
  if (Collider2D* c = col.get()) health_ = c->gameObject()->GetComponentInParent<DamageTaker>();
  counter = duration;
  if (Collider2D* c = col.get()) c->SetEnabled(false);
}

void Clouded::FixedUpdate() {
  if (counter > 0) {
    counter -= Time::fixedDeltaTime();
    // Hidden, the unit touches nothing, the keep included: the keep looks for it.
    if (Collider2D* c = col.get()) {
      DamageTaker* health = health_.get();
      if (!(health && health->isDie())) CapturePoint::CaptureIfInside(*c);
    }
    return;
  }
  if (Collider2D* c = col.get()) {
    // Two clouds on one unit overlap: the collider comes back when the last one lifts. A
    // unit that died under the cloud stays switched off, as its death left it.
    bool otherCloud = false;
    for (Clouded* other : c->gameObject()->GetComponentsInChildren<Clouded>())
      if (other != this && other->col.get() == c && other->counter > 0) otherCloud = true;
    DamageTaker* health = c->gameObject()->GetComponentInParent<DamageTaker>();
    if (!otherCloud && !(health && health->isDie())) c->SetEnabled(true);
  }
  counter = 0;
  // Gone at the end of the frame; later fixed steps of this frame leave it be.
  SetEnabled(false);
  Destroy(gameObject());
}

WL_REGISTER_COMPONENT(Clouded);

}  // namespace wl
