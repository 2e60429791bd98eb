#pragma once
// The trail a swipe leaves: every frame the first touch moves, one touch effect appears
// under it. Effects are placed in the world under the finger (the screen point through the
// main camera), so the trail stays on the map it was drawn over. While the game clock
// stands (paused) no trail is left: the effects run and expire on game time and would
// otherwise pile up frozen under the pause screen.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class GameObject;

class TouchEffects : public Component {
 public:
  /// Template of one touch effect (it removes itself).
  Ref<GameObject> touchGO;

  /// Creates one touch effect at the screen point `pos` (pixels, bottom-left origin), at
  /// depth 0 and with no parent.
  void TouchSwamp(Vector3 pos);

  static void Describe(TypeBuilder<TouchEffects>& t) {
    t.Field("touchGO", &TouchEffects::touchGO);
  }

 protected:
  void Update() override;
};

}  // namespace wl
