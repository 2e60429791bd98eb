#pragma once
// The "projectile" of the fire and ice towers: it sits on the flame or spray object and
// only holds the damage that the flame's burning and chilling read. It never flies; the
// flight fields are kept so every projectile template reads alike.

#include "combat/i_bullet.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class BulletFirer : public Component, public IBullet {
 public:
  int damage = 1;
  float lifeTime = 3;
  float speed = 3;
  float speedUpOverTime = 0.5f;
  float hitDistance = 0.2f;
  float ballisticOffset = 0.5f;
  bool freezeRotation = false;
  bool aoeDamageOnly = false;

  void SetDamage(int value) override { damage = value; }
  int GetDamage() const override { return damage; }
  /// Does nothing: the flame burns where it is.
  void Fire(Transform*) override {}
  /// Turns the object to face `direction` unless `freezeRotation`.
  void LookAtDirection2D(Vector2 direction);

  static void Describe(TypeBuilder<BulletFirer>& t) {
    t.Field("damage", &BulletFirer::damage)
        .Field("lifeTime", &BulletFirer::lifeTime)
        .Field("speed", &BulletFirer::speed)
        .Field("speedUpOverTime", &BulletFirer::speedUpOverTime)
        .Field("hitDistance", &BulletFirer::hitDistance)
        .Field("ballisticOffset", &BulletFirer::ballisticOffset)
        .Field("freezeRotation", &BulletFirer::freezeRotation)
        .Field("aoeDamageOnly", &BulletFirer::aoeDamageOnly);
  }
};

}  // namespace wl
