#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "combat/damage_taker.h"
#include "platform/physics/collider_2d.h"

namespace wl {

/// The cloud on one unit (a copy attached by CloudOnDamage): for `duration` seconds the
/// collider on its object or nearest ancestor is off, so no sensor, projectile or blast
/// finds the unit (a capture point still takes it); then the collider is on again and the
/// cloud goes.
class Clouded : public Component {
 public:
  float duration = 3;
  Ref<Collider2D> col;
  /// Seconds of cloud left.
  float counter = 0;

  static void Describe(TypeBuilder<Clouded>& t) {
    t.Field("duration", &Clouded::duration).State("counter", &Clouded::counter);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  Ref<DamageTaker> health_;
};

}  // namespace wl
