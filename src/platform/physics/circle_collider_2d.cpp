/*
 * Places a circle collider in the world: the centre goes through the full transform, but the
 * radius takes only the larger axis scale, so the shape stays a circle.
 */
#include "platform/physics/circle_collider_2d.h"

#include <cmath>

#include "platform/core/transform.h"

namespace wl {

WL_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
  t.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

float CircleCollider2D::worldRadius() const {
  const Transform* t = transform();
  if (!t) return radius;
  Vector3 s = t->lossyScale();
  // Radius 0.5 under scale (-3, 2) gives 1.5.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

ColliderShape CircleCollider2D::WorldShape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  const Transform* t = transform();
  shape.center = t ? t->localToWorld().TransformPoint(offset) : offset;
  // A negative radius becomes a zero-sized circle here, while worldRadius returns it negative.
  shape.radius = std::max(0.0f, worldRadius());
  return shape;
}

}  // namespace wl
