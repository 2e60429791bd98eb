#include "platform/physics/box_collider_2d.h"

#include <cmath>

#include "platform/core/transform.h"

namespace wl {

WL_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  t.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

ColliderShape BoxCollider2D::WorldShape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  const Transform* t = transform();
  Affine2 m = t ? t->localToWorld() : Affine2{};
  shape.center = m.TransformPoint(offset);
  // The local axes in world space: their lengths scale the box, the x axis turns it.
  float xLen = std::sqrt(m.a * m.a + m.b * m.b);
  float yLen = std::sqrt(m.c * m.c + m.d * m.d);
  shape.angle = xLen > 0 ? std::atan2(m.b, m.a) : 0.0f;
  shape.halfExtents = {std::fabs(size.x) * 0.5f * xLen, std::fabs(size.y) * 0.5f * yLen};
  return shape;
}

}  // namespace wl
