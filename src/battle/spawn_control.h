#pragma once
// An optional marker that runs along the road when its spawn point starts a wave, hidden
// between runs. The marker is this component's own object.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class SpawnControl : public Component {
 public:
  /// The marker's run: world points it moves through, at an even pace, in `duration`.
  struct PathAnimation {
    std::vector<Vector3> points;
    float duration = 2;
    static void Describe(TypeBuilder<PathAnimation>& t) {
      t.Field("points", &PathAnimation::points).Field("duration", &PathAnimation::duration);
    }
  };

  /// No points: there is no animation, and Play does nothing.
  PathAnimation anim;

  /// Shows the marker and runs it along its path from the first point.
  void Play();
  /// The end of the run: hides the marker.
  void onComplete();

  static void Describe(TypeBuilder<SpawnControl>& t) { t.Field("anim", &SpawnControl::anim); }

 protected:
  void Start() override;

 private:
  void MoveFrom(size_t index);
};

}  // namespace wl
