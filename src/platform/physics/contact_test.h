#pragma once
// When two placed collider shapes touch, for trigger contacts, and the box around where a
// shape can touch anything. The rules are Box2D's overlap test: circles touch when the
// gap between them is under 10 float epsilons, and a box reaches 0.01 units past its edges
// (its polygon skin). Queries use the exact shapes instead (ColliderShape::OverlapsCircle).

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/physics/collider_2d.h"

namespace wl {

/// An axis-aligned box in world units.
struct Bounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  bool Overlaps(const Bounds& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
  }
};

/// A box holding every point at which `shape` can touch another shape.
Bounds ContactBounds(const ColliderShape& shape);
/// Whether the two shapes touch.
bool ShapesTouch(const ColliderShape& a, const ColliderShape& b);
/// Whether two circles touch: Box2D's distance of two circles, step by step, so
/// borderline cases come out the same.
inline bool CirclesTouch(Vector2 a, float ra, Vector2 b, float rb) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d < FLT_EPSILON) return true;
  return std::max(0.0f, d - ra - rb) < 10.0f * FLT_EPSILON;
}

}  // namespace wl
