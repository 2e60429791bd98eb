#pragma once
// The flight shared by the arrow, the bolt and the light tower's ball: a point that slides
// along the straight line from the launch position to the aim point (which follows a live
// target), lifted into an arc that peaks mid-flight, and speeding up as it goes. Arrival is
// when the previous step's point on the line came within `hitDistance` of the aim point.

#include "combat/i_bullet.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

class BulletFlight : public Component, public IBullet {
 public:
  int damage = 1;
  /// Seconds from Fire to the projectile's end (the arrow and the bolt; the ball has none).
  float lifeTime = 3;
  /// Units per second; grows by `speedUpOverTime` every second of flight.
  float speed = 3;
  float speedUpOverTime = 0.5f;
  /// Arrival radius around the aim point, in units.
  float hitDistance = 0.2f;
  /// Arc height per unit of flight distance; 0 or less flies straight.
  float ballisticOffset = 0.5f;
  /// Keeps the template's rotation instead of turning along the flight.
  bool freezeRotation = false;
  /// No direct damage on arrival: an area component on the projectile does it all.
  bool aoeDamageOnly = false;

  Vector2 originPoint;
  /// None before Fire and once the target is destroyed.
  Ref<Transform> target;
  Vector2 aimPoint;
  /// The point on the straight line, before the arc is added.
  Vector2 myVirtualPosition;
  /// Displayed position of the previous step.
  Vector2 myPreviousPosition;
  /// Seconds of flight.
  float counter = 0;
  /// Hidden until the first flight step. The first sprite renderer on the projectile when
  /// the template leaves it unset.
  Ref<SpriteRenderer> sprite;

  void SetDamage(int value) override { damage = value; }
  int GetDamage() const override { return damage; }

  static void Describe(TypeBuilder<BulletFlight>& t) {
    t.Field("damage", &BulletFlight::damage)
        .Field("lifeTime", &BulletFlight::lifeTime)
        .Field("speed", &BulletFlight::speed)
        .Field("speedUpOverTime", &BulletFlight::speedUpOverTime)
        .Field("hitDistance", &BulletFlight::hitDistance)
        .Field("ballisticOffset", &BulletFlight::ballisticOffset)
        .Field("sprite", &BulletFlight::sprite)
        .State("aimPoint", &BulletFlight::aimPoint)
        .State("counter", &BulletFlight::counter);
  }

 protected:
  void Awake() override;
  /// Remembers the target and starts the flight from where the projectile is now.
  void Launch(Transform* target, Vector2 aim);
  /// One fixed step of flight toward the aim point (re-aimed at a live target through
  /// AimFor). Returns true on arrival.
  bool FlightStep();
  /// Where to aim for a target standing at `targetPosition`.
  virtual Vector2 AimFor(Vector2 targetPosition) const { return targetPosition; }
  /// Unparents the trail or smoke `child` into `newParent`'s space and stops its particles;
  /// a trail left behind disappears once its last particles have faded.
  static void LeaveBehind(GameObject* child, Transform* newParent);

  bool launched_ = false;
};

}  // namespace wl
