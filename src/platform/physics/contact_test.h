#pragma once
// When two placed collider shapes touch, for trigger contacts, and the box around where a
// shape can touch anything. The rules are Box2D's overlap test: circles touch when the
// gap between them is under 10 float epsilons, and a box reaches 0.01 units past its edges
// (its polygon skin). Queries use the exact shapes instead (ColliderShape::OverlapsCircle).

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

}  // namespace wl
