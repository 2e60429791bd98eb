#pragma once
// The goal the enemies walk to: an enemy that touches it is removed and costs a life.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"

namespace wl {

class CapturePoint : public Component {
 public:
  /// Played at each capture; may be empty.
  Ref<ParticleSystem> Effect;

  /// Removes `entering` and sends "Captured" when it is an enemy; ignores anything else.
  void Capture(GameObject* entering);
  /// Captures the object of `unit` at every live capture point whose collider overlaps
  /// the unit's shape. For a unit whose collider is off (hidden in a cloud), which touches
  /// nothing: it must not walk through the keep and wait at its road's end for ever.
  static void CaptureIfInside(const Collider2D& unit);

  static void Describe(TypeBuilder<CapturePoint>& t) {
    t.Field("Effect", &CapturePoint::Effect);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  // Enemies taken but not yet gone (removal waits for the end of the frame): a second
  // collider of the same enemy must not cost a second life.
  std::vector<Ref<GameObject>> taken_;
  static std::vector<CapturePoint*> live_;
};

}  // namespace wl
