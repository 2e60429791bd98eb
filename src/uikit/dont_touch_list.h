#pragma once
// Places on the map where a tap must not act (under a button drawn on the map, say):
// squares of half-width 0.7 units around the listed transforms.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace wl {

class DontTouchList : public Component {
 public:
  static Ref<DontTouchList> instane;
  static constexpr float kHalfWidth = 0.7f;

  std::vector<Ref<Transform>> posNotTouch;

  /// False when the world `point` lies strictly inside a listed square (z ignored), true
  /// otherwise: a point exactly 0.7 units away on x or y may be touched.
  bool isTouch(Vector3 point) const;

  static void Describe(TypeBuilder<DontTouchList>& t) {
    t.Field("posNotTouch", &DontTouchList::posNotTouch);
  }

 protected:
  void Awake() override;
};

}  // namespace wl
