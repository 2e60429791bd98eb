/*
 * Decides whether two placed shapes touch, and gives the bounds within which a touch is possible.
 * Two circles go through the inline CirclesTouch; any pair with a box is rebuilt as Box2D shapes
 * and given to b2TestOverlap. The test and the bounds raise box half extents to the same minimum,
 * so the bounds cover the shape that is really tested.
 */
#include "platform/physics/contact_test.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

// Box2D needs a real polygon: a zero-sized box becomes this small one.
constexpr float kMinHalfExtent = 0.001f;
// Bounds reach a little further than any touch, so rounding never hides one.
constexpr float kBoundsSlack = 0.001f;

b2Transform Placement(const ColliderShape& s) {
  return b2Transform(b2Vec2(s.center.x, s.center.y), b2Rot(s.angle));
}

bool TouchWithBox(const ColliderShape& a, const ColliderShape& b) {
  b2CircleShape circles[2];
  b2PolygonShape boxes[2];
  const b2Shape* shapes[2];
  const ColliderShape* in[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    const ColliderShape& s = *in[i];
    if (s.kind == ColliderShape::Kind::Circle) {
      // The circle stays at its local origin; Placement supplies the world centre.
      circles[i].m_radius = s.radius;
      shapes[i] = &circles[i];
    } else {
      boxes[i].SetAsBox(std::max(s.halfExtents.x, kMinHalfExtent),
                        std::max(s.halfExtents.y, kMinHalfExtent));
      shapes[i] = &boxes[i];
    }
  }
  return b2TestOverlap(shapes[0], 0, shapes[1], 0, Placement(a), Placement(b));
}

}  // namespace

Bounds ContactBounds(const ColliderShape& s) {
  float ex, ey;
  if (s.kind == ColliderShape::Kind::Circle) {
    ex = ey = s.radius;
  } else {
    const float hx = std::max(s.halfExtents.x, kMinHalfExtent);
    const float hy = std::max(s.halfExtents.y, kMinHalfExtent);
    const float c = std::fabs(std::cos(s.angle)), n = std::fabs(std::sin(s.angle));
    // The turned box's reach along the world axes: half extents 2 and 1 at a quarter turn give
    // about 1 and 2, before skin and slack.
    ex = c * hx + n * hy + b2_polygonRadius;
    ey = n * hx + c * hy + b2_polygonRadius;
  }
  ex += kBoundsSlack;
  ey += kBoundsSlack;
  return {s.center.x - ex, s.center.y - ey, s.center.x + ex, s.center.y + ey};
}

bool ShapesTouch(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind != ColliderShape::Kind::Circle || b.kind != ColliderShape::Kind::Circle)
    return TouchWithBox(a, b);
  return CirclesTouch(a.center, a.radius, b.center, b.radius);
}

}  // namespace wl
