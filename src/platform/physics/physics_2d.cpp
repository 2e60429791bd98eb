/*
 * Forwards queries and layer settings to the PhysicsWorld of whichever engine is current at the
 * moment of the call. The world is looked up anew each time and no state is held here. With no
 * current engine, or one without that system, queries find nothing and the other calls have no
 * effect.
 */
#include "platform/physics/physics_2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace wl {

namespace {
PhysicsWorld* CurrentWorld() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<PhysicsWorld>() : nullptr;
}
}  // namespace

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  PhysicsWorld* w = CurrentWorld();
  return w ? w->FirstOverlapCircle(point, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  OverlapCircleNonAlloc(point, radius, out, layerMask);
  return out;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius,
                                     std::vector<Collider2D*>& results, int layerMask) {
  // Cleared before the lookup, so without a world the caller gets an empty list and 0, not
  // leftovers from an earlier call.
  results.clear();
  PhysicsWorld* w = CurrentWorld();
  return w ? w->OverlapCircle(point, radius, layerMask, results) : 0;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  PhysicsWorld* w = CurrentWorld();
  return w ? w->FirstOverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  if (PhysicsWorld* w = CurrentWorld()) w->OverlapPoint(point, layerMask, out);
  return out;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Without a world the setting is dropped, not kept for a later one.
  if (PhysicsWorld* w = CurrentWorld()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* w = CurrentWorld();
  return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics2D::SyncTransforms() {
  if (PhysicsWorld* w = CurrentWorld()) w->SyncTransforms();
}

}  // namespace wl
