#pragma once
// The goal the enemies walk to: an enemy that touches it is removed and costs a life.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/render/particle_system.h"

namespace wl {

class CapturePoint : public Component {
 public:
  /// Played at each capture; may be empty.
  Ref<ParticleSystem> Effect;

  /// Removes `entering` and sends "Captured" when it is an enemy; ignores anything else.
  void Capture(GameObject* entering);

  static void Describe(TypeBuilder<CapturePoint>& t) {
    t.Field("Effect", &CapturePoint::Effect);
  }

 protected:
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  // Enemies taken but not yet gone (removal waits for the end of the frame): a second
  // collider of the same enemy must not cost a second life.
  std::vector<Ref<GameObject>> taken_;
};

}  // namespace wl
