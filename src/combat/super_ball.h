#pragma once
// The light tower's ball: flies like an arrow (without a lifetime), hits its target on
// arrival, then jumps on as a new ball to an enemy its trigger area touched on the way,
// `numberOfBullet` more times at most. With a lone enemy the jumps strike that same enemy.

#include "combat/bullet_flight.h"

namespace wl {

class SuperBall : public BulletFlight {
 public:
  /// A trail, detached and left behind when the ball ends; may be none.
  Ref<GameObject> effect;
  /// The enemy the ball will jump to: the first living enemy its trigger area touched.
  Ref<Transform> targetNext;
  /// Template of the next ball; none disables jumping. A ball made by a jump whose
  /// template has none carries on with its maker's (a template cannot name itself).
  Ref<GameObject> bulletNext;
  /// Jumps left.
  int numberOfBullet = 3;

  void SetNumberBullet(int num) { numberOfBullet = num; }
  /// Flies at `target` from where the ball is now.
  void Fire(Transform* target) override;

  static void Describe(TypeBuilder<SuperBall>& t) {
    t.Base<BulletFlight>()
        .Field("freezeRotation", &SuperBall::freezeRotation)
        .Field("aoeDamageOnly", &SuperBall::aoeDamageOnly)
        .Field("effect", &SuperBall::effect)
        .Field("bulletNext", &SuperBall::bulletNext)
        .Field("numberOfBullet", &SuperBall::numberOfBullet)
        .State("targetNext", &SuperBall::targetNext);
  }

 protected:
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  void Consider(Collider2D* other);
  void Arrive();
};

}  // namespace wl
