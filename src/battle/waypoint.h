#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Marks a child of a Pathway as one of its points; the child order is the walking order.
class Waypoint : public Component {
 public:
  static void Describe(TypeBuilder<Waypoint>&) {}
};

}  // namespace wl
