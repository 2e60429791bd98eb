#pragma once
// A homing shot on a ballistic arc: arrows, cannon shells, plain shots. It hits its target
// when it arrives, then ends (an AoeDamage on the same object blasts as it goes).

#include "combat/bullet_flight.h"
#include "platform/core/routine.h"

namespace wl {

class BulletArrow : public BulletFlight {
 public:
  /// A trail, detached and left behind when the arrow ends; may be none.
  Ref<GameObject> effect;

  /// Flies at `target` from where the arrow is now; ends itself after `lifeTime`, leaving its
  /// trail behind.
  void Fire(Transform* target) override;

  static void Describe(TypeBuilder<BulletArrow>& t) {
    t.Base<BulletFlight>()
        .Field("freezeRotation", &BulletArrow::freezeRotation)
        .Field("aoeDamageOnly", &BulletArrow::aoeDamageOnly)
        .Field("effect", &BulletArrow::effect);
  }

 protected:
  void FixedUpdate() override;

 private:
  void Arrive();
  Routine Expire();
};

}  // namespace wl
