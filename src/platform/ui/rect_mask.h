#pragma once
// Clips its object's children to the object's own rectangle: they are drawn only inside
// it and presses outside it do not reach them (the viewport of a scroll view).

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class RectMask : public Component {
 public:
  /// Whether a point in world units lies inside the rectangle (true without a rect
  /// transform: such a mask clips nothing).
  bool Contains(Vector2 world) const;

  static void Describe(TypeBuilder<RectMask>&) {}
};

}  // namespace wl
