#pragma once
// A road the enemies walk: the children of its object that carry a Waypoint, in child
// order. Spawn points hand it to their enemies; the patrol state walks it waypoint by
// waypoint, the attack state ranks targets by the path still ahead of them, and the
// teleport skill moves enemies along it.

#include <vector>

#include "battle/waypoint.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class Pathway : public Component {
 public:
  /// The waypoints in walking order (children with a Waypoint, inactive ones included).
  std::vector<Waypoint*> Waypoints() const;

  /// The waypoint after `current`; after the last comes the first, unless `loop` is false,
  /// then none. None when `current` is not one of this path's waypoints.
  Waypoint* GetNextWaypoint(const Waypoint* current, bool loop) const;
  /// The waypoint before `current`; before the first comes the last, unless `loop` is
  /// false, then none.
  Waypoint* GetPreviousWaypoint(const Waypoint* current, bool loop) const;
  /// Planar length of the path from `from` to the last waypoint (0 for the last one and
  /// for a waypoint that is not on this path).
  float GetPathDistance(const Waypoint* from) const;
  /// The waypoint a walker at `position` should head for: the nearest one, or a later one
  /// when the walker is already past it. None for a path without waypoints.
  Waypoint* GetNearestWaypoint(Vector3 position) const;
  /// `position` moved by `offset` units along the path (backwards when negative), heading
  /// for `next`; `next` is updated to the waypoint the walker should head for afterwards.
  /// The walk stops at either end of the path. Planar: z is kept.
  Vector3 GetOffsetPosition(Waypoint*& next, Vector3 position, float offset) const;

  static void Describe(TypeBuilder<Pathway>&) {}

 private:
  // The waypoints, and the planar length of each leg between two of them, as read at this frame and
  // fixed step: every enemy's target ranking asks for them, so they are read once per
  // step, and again at once when the path's children change. Waypoints are content that
  // stays put while a battle runs.
  struct Walk {
    std::vector<Transform*> children;  // as when `points` was read
    std::vector<Waypoint*> points;
    std::vector<float> legs;  // legs[k]: from point k - 1 to point k (legs[0] is 0)
    uint64_t pointsTick[2] = {~0ull, ~0ull};     // frame and fixed step of the reading
    uint64_t legsTick[2] = {~0ull, ~0ull};
  };
  const std::vector<Waypoint*>& Points() const;
  const std::vector<float>& Legs() const;
  int IndexOf(const Waypoint* w) const;
  mutable Walk walk_;
};

}  // namespace wl
