#include "combat/bullet_flight.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"

namespace wl {

namespace {
constexpr float kRadToDeg = 57.29578f;
// A trail left behind is removed once its particles can have faded.
constexpr float kTrailLinger = 2.5f;
}  // namespace

void BulletFlight::Awake() {
  if (!sprite) sprite = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

void BulletFlight::Launch(Transform* t, Vector2 aim) {
  if (SpriteRenderer* s = sprite.get()) s->SetEnabled(false);
  target = t;
  Vector2 here(transform()->position());
  originPoint = here;
  myVirtualPosition = here;
  myPreviousPosition = here;
  aimPoint = aim;
  launched_ = true;
}

bool BulletFlight::FlightStep() {
  const float dt = Time::fixedDeltaTime();
  counter += dt;
  speed += dt * speedUpOverTime;
  if (Transform* t = target.get()) aimPoint = AimFor(Vector2(t->position()));

  const Vector2 line = aimPoint - originPoint;
  const float D = line.magnitude();
  const Vector2 V0 = myVirtualPosition;
  const float f = D > 0 ? std::clamp(counter * speed / D, 0.0f, 1.0f) : 1.0f;
  const Vector2 V = originPoint + line * f;
  // Measured from the previous step's point, so arrival comes one step after the point got
  // there, and the arc is back on the line by then.
  const float d = Vector2::Distance(aimPoint, V0);
  myVirtualPosition = V;

  Vector2 shown = V;
  if (ballisticOffset > 0 && D > 0) shown.y += std::sin((D - d) / D * kPi) * D * ballisticOffset;
  transform()->SetPosition({shown.x, shown.y, 0});
  if (!freezeRotation) {
    Vector2 delta = shown - myPreviousPosition;
    if (delta.sqrMagnitude() > 0)
      transform()->SetRotation(std::atan2(delta.y, delta.x) * kRadToDeg);
  }
  myPreviousPosition = shown;
  if (SpriteRenderer* s = sprite.get()) s->SetEnabled(true);
  return d <= hitDistance;
}

void BulletFlight::LeaveBehind(GameObject* child, Transform* newParent) {
  if (!child) return;
  child->transform()->SetParent(newParent, true);
  for (ParticleSystem* p : child->GetComponentsInChildren<ParticleSystem>(true)) p->Stop();
  Destroy(child, kTrailLinger);
}

}  // namespace wl
