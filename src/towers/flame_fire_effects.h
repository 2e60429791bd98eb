#pragma once
// On a tower's flame or ice spray: every enemy touching its trigger area gets one status
// object made from `smartFire` (burning or chilling) as a child, refreshed with the shot's
// damage on every step of contact. Two flames of the same template share one status.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "towers/status_holder.h"

namespace wl {

class FlameFireEffects : public Component {
 public:
  /// The shot whose damage the status takes (the flame's BulletFirer).
  Ref<Component> bullet;
  /// Template of the status object: one with SmartFire or SmartIce.
  Ref<GameObject> smartFire;
  /// Extra burning ticks given to a SmartFire.
  float addTimeToStop = 0;

  static void Describe(TypeBuilder<FlameFireEffects>& t) {
    t.Field("bullet", &FlameFireEffects::bullet)
        .Field("smartFire", &FlameFireEffects::smartFire)
        .Field("addTimeToStop", &FlameFireEffects::addTimeToStop);
  }

 protected:
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  StatusHolder statuses_;
};

}  // namespace wl
