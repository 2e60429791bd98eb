#include "platform/physics/collider_2d.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace wl {

bool ColliderShape::Contains(Vector2 p) const { return OverlapsCircle(p, 0); }

bool ColliderShape::OverlapsCircle(Vector2 c, float r) const {
  Vector2 d = c - center;
  if (kind == Kind::Circle) {
    float reach = radius + r;
    return d.sqrMagnitude() <= reach * reach;
  }
  // Into the box's frame, then the distance to the nearest point of the box.
  float cs = std::cos(angle), sn = std::sin(angle);
  float lx = d.x * cs + d.y * sn, ly = -d.x * sn + d.y * cs;
  float qx = std::clamp(lx, -halfExtents.x, halfExtents.x);
  float qy = std::clamp(ly, -halfExtents.y, halfExtents.y);
  float ex = lx - qx, ey = ly - qy;
  return ex * ex + ey * ey <= r * r;
}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), offset(other.offset) {}

Collider2D::~Collider2D() {
  // Normally OnDisable took it out already; this covers a world torn down oddly.
  if (physics_) physics_->Remove(this, PhysicsWorld::Notice::None);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
  t.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
}

bool Collider2D::OverlapPoint(Vector2 world) const {
  return physics_ && WorldShape().Contains(world);
}

void Collider2D::OnEnable() {
  GameObject* go = gameObject();
  if (physics_ || !go || !go->world()) return;
  if (auto* physics = go->world()->engine().GetSystem<PhysicsWorld>()) physics->Add(this);
}

void Collider2D::OnDisable() {
  // Disabled on its own: the object's other components still run and must hear of it.
  // Otherwise the object itself is going inactive or away.
  if (physics_)
    physics_->Remove(this, enabled() ? PhysicsWorld::Notice::OtherSide
                                     : PhysicsWorld::Notice::BothSides);
}

}  // namespace wl
