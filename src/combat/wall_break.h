#pragma once
// Marks an obstacle that stops bolts and shells. Projectiles go by the "WallBreak" tag on
// the obstacle's collider; the component itself has no behaviour.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class WallBreak : public Component {
 public:
  static void Describe(TypeBuilder<WallBreak>&) {}
};

}  // namespace wl
