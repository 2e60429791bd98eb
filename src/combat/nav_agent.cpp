/*
 * Steps a unit toward a point, then derives velocity and facing from where it ended up. Velocity
 * is measured from positions, so displacement by other code counts too, even while move is off.
 * Aiming is separate: both LookAt_Rotate overloads feed an angle to one shared tween.
 */
#include "combat/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"

namespace wl {

// Without this, the first velocity after enabling would include the jump from the last remembered
// position.
void NavAgent::OnEnable() { prevPosition = Vector2(transform()->position()); }

void NavAgent::FixedUpdate() {
  float dt = Time::fixedDeltaTime();
  Transform* t = transform();
  if (move) {
    Vector2 p(t->position());
    float s = speed * dt;
    Vector2 to = destination - p;
    Vector2 next;
    // At speed 1 and a 0.02 s step, s is 0.02, so a remaining 0.01 lands on the goal instead of
    // overshooting. The equality test also keeps a negative speed from dividing by a zero
    // distance.
    if (p == destination || (s >= 0 && to.sqrMagnitude() <= s * s))
      next = destination;  // lands exactly, so arrival tests can compare positions
    else
      next = p + to * (s / to.magnitude());
    t->SetPosition({next.x, next.y, 0});
  }
  Vector2 current(t->position());
  if (dt > 0) velocity = (current - prevPosition) / dt;
  if (turn) SetSpriteDirection(destination - current);
  prevPosition = current;
}

void NavAgent::SetSpriteDirection(Vector2 direction) {
  Transform* t = transform();
  Vector3 s = t->localScale();
  if ((direction.x > 0 && s.x < 0) || (direction.x < 0 && s.x > 0)) {
    s.x = -s.x;
    t->SetLocalScale(s);
  }
}

void NavAgent::LookAt_LeftOrRight(Transform* target) {
  if (!target) return;
  SetSpriteDirection(Vector2(target->position()) - Vector2(transform()->position()));
}

void NavAgent::LookAt_Rotate(Transform* target) {
  if (!target) return;
  RotateTo(AngleBetweenVector2(Vector2(transform()->position()), Vector2(target->position())));
}

void NavAgent::LookAt_Rotate(GameObject* from, Transform* target) {
  if (!from || !target) return;
  RotateTo(AngleBetweenVector2(Vector2(from->transform()->position()),
                               Vector2(target->position())));
}

void NavAgent::RotateTo(float degrees) {
  // Within half a degree of the running turn's aim, that turn is as good as a new one.
  if (turn_.IsActive() && std::abs(Mathf::DeltaAngle(turnTarget_, degrees)) < 0.5f) return;
  turn_.Kill();
  turnTarget_ = degrees;
  turn_ = Tweens::Rotate(transform(), {0, 0, degrees}, 0.2f);
}

float NavAgent::AngleBetweenVector2(Vector2 vec1, Vector2 vec2) {
  Vector2 d = vec2 - vec1;
  float m = d.magnitude();
  if (m < 1e-15f) return 0;
  // acos gives 0..180, so the sign comes from y: straight down has cosine 0, hence 90, returned as
  // -90. The clamp stops rounding from pushing the cosine past 1, where acos yields NaN.
  float a = std::acos(std::clamp(d.x / m, -1.0f, 1.0f)) * 57.29578f;
  return vec2.y < vec1.y ? -a : a;
}

WL_REGISTER_COMPONENT(NavAgent);

}  // namespace wl
