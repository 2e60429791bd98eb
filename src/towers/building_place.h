#pragma once
// Marks a building place of the map. Its children are the rally point of the squads built
// here (a DefendPoint, first) and the tower slot (second): the empty place or the tower
// standing on it, replaced as the player builds and sells. Components find their place by
// looking it up among their ancestors.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class BuildingPlace : public Component {
 public:
  static void Describe(TypeBuilder<BuildingPlace>&) {}
};

}  // namespace wl
