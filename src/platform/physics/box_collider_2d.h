#pragma once
// A box collider: content type "BoxCollider2D". The box turns with the object; a mirror
// (negative scale or a half turn about x or y) leaves it the same box. A parent's
// non-uniform scale under a rotation would shear it; the box stays a rectangle with the
// scaled side lengths. Contacts count from 0.01 units outside the edges (Box2D's polygon
// skin); queries use the exact box.

#include "platform/physics/collider_2d.h"

namespace wl {

class BoxCollider2D : public Collider2D {
 public:
  /// Width and height in the object's local units, before scaling.
  Vector2 size{1, 1};

  ColliderShape WorldShape() const override;
  Vector2 LocalSize() const override { return size; }

  static void Describe(TypeBuilder<BoxCollider2D>& t);
};

}  // namespace wl
