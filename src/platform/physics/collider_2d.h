#pragma once
// Base of the 2D colliders. A collider that is enabled on an active object in a world is a
// body in that engine's physics world (PhysicsWorld): it follows its transform (position,
// rotation, scale) at every fixed step, takes part in overlap queries, and reports trigger
// contacts to the components of its object:
//   OnTriggerEnter2D(other)  on the step at which two colliders begin to touch;
//   OnTriggerStay2D(other)   on every later step while they still touch (not on the
//                            Enter step itself);
//   OnTriggerExit2D(other)   on the step at which they stop touching, and at once when
//                            either collider leaves the world while touching.
// Leaving the world means being disabled, its object deactivated or destroyed. The other
// side always gets that Exit, so a sensor never keeps a target whose collider is gone; the
// collider's own object gets it too when the collider alone was disabled (see
// physics_world.h). Turning a collider off and on again therefore ends its contacts and
// begins them anew (Enter) at the next step.
//
// Colliders of one object never touch each other; a parent's and a child's colliders do.
// A contact is reported when at least one of the two is a trigger (every collider in this
// game is one); there is no collision response and no contact impulse.
// Colliders on templates (content prototypes, not in a world) are never bodies.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class PhysicsWorld;

/// The world-space shape of a collider as placed from its transform.
struct ColliderShape {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  Vector2 center;
  /// Box only: direction of the box's x axis, radians counter-clockwise.
  float angle = 0;
  /// Circle only: world radius.
  float radius = 0;
  /// Box only: half its world width and height.
  Vector2 halfExtents;

  bool Contains(Vector2 point) const;
  /// Whether a circle (centre, radius) overlaps this shape; touching edges count.
  bool OverlapsCircle(Vector2 circleCenter, float circleRadius) const;
  bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  /// A copy (clone of a template or object) keeps the fields but never the original's
  /// body: it joins the world itself when it is enabled there.
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  /// Reports contacts as a trigger. Kept for content; every collider in this game is one.
  /// Two colliders that are both not triggers do not report contacts to each other.
  bool isTrigger = true;
  /// Centre of the shape in the object's local space (scaled and rotated with it).
  Vector2 offset;

  /// The object the collider is on (same as gameObject()).
  GameObject* attachedObject() const { return gameObject(); }
  /// Whether `world` lies inside the shape as placed from the transform now (edges
  /// included). False when the collider is not in the physics world.
  bool OverlapPoint(Vector2 world) const;
  /// The shape placed from the current transform (also for colliders not in a world).
  virtual ColliderShape WorldShape() const = 0;
  /// The shape's own size field before the transform: (radius, 0) for a circle, the size
  /// for a box. The physics world compares it to notice edits.
  virtual Vector2 LocalSize() const = 0;
  /// Whether the collider is a body in a physics world now.
  bool inPhysicsWorld() const { return physics_ != nullptr; }

  static void Describe(TypeBuilder<Collider2D>& t);

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics_ = nullptr;
  int slot_ = -1;         // the physics world's record of it
  uint32_t serial_ = 0;   // order of first joining, for deterministic query results
};

}  // namespace wl
