#pragma once
// A circle collider: content type "CircleCollider2D".

#include "platform/physics/collider_2d.h"

namespace wl {

class CircleCollider2D : public Collider2D {
 public:
  /// Radius in the object's local units, before scaling.
  float radius = 0.5f;

  /// `radius` times the larger absolute value of the transform's lossyScale x and y:
  /// the radius the physics world uses. Also valid on templates and disabled colliders.
  float worldRadius() const;
  ColliderShape WorldShape() const override;
  Vector2 LocalSize() const override { return {radius, 0}; }

  static void Describe(TypeBuilder<CircleCollider2D>& t);
};

}  // namespace wl
