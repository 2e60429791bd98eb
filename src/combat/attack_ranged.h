#pragma once
// The one ranged attack of every tower (and of ranged units). `towerName` picks the firing
// sequence: "Cannon" (a recoiling barrel and an arcing shell with splash), "Ballista" (two
// arrows from two launchers), "FireFighter" (a flame jet), "Ice Gun" (an ice spray),
// "Super" (a charged ball that jumps between enemies); anything else is a plain shot.
// Sits on a direct child of the tower (the "RangedAttack" object, whose circle collider is
// the tower's range) and finds the tower as the Tower on its parent. Gem upgrades of the
// tower type raise its damage, air damage and fire rate when the attack is created.

#include <string>

#include "combat/attack.h"
#include "platform/anim/animator.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/sprite.h"
#include "platform/render/particle_system.h"

namespace wl {

class AttackRanged : public Attack {
 public:
  /// The projectile template. Skills swap it for a moment; a started sequence keeps the
  /// template it began with.
  Ref<GameObject> arrowPrefab;
  /// Cannon: the barrel that recoils.
  Ref<GameObject> Top;
  /// The barrel's world position at the first frame.
  Vector3 TopPos;
  /// Cannon: the point the barrel recoils to. Ballista: the second launcher.
  Ref<GameObject> Pull;
  /// Where projectiles are made (position and rotation); this object when unset.
  Ref<Transform> firePoint;
  /// Cannon: muzzle flash. Super: charge effect.
  Ref<ParticleSystem> shotEffect;
  /// The animator on this object or its nearest ancestor; may be none.
  Ref<Animator> anim;
  /// Seconds since the last attack; starts at `cooldown`.
  float cooldownCounter = 0;
  std::string towerName;
  /// ID of the Tower on the parent; 0 without one.
  int towerID = 0;
  /// Upgrade level of that tower type when the attack was made.
  int tower_lv = 0;
  /// Ballista: air-only mode (its sensor then accepts only flying enemies).
  bool isAirMode = false;
  /// Ballista: arrow sprite in air-only mode.
  Sprite airBullet;
  /// Fire and ice towers: the flame or spray object, with an IBullet and particle systems.
  Ref<GameObject> FireFighter;

  void TryAttack(Transform* target) override;
  /// Starts the sequence of `towerName` at `target`.
  void Fire(Transform* target) override;
  /// The plain single shot with `prefab`.
  void Fire(Transform* target, GameObject* prefab);
  void LostTarget(Transform* target, int targetNumber) override;
  void setAirMode(bool airmod) { isAirMode = airmod; }

  static float AngleBetweenVector2(Vector2 vec1, Vector2 vec2);

  static void Describe(TypeBuilder<AttackRanged>& t) {
    t.Base<Attack>()
        .Field("arrowPrefab", &AttackRanged::arrowPrefab)
        .Field("Top", &AttackRanged::Top)
        .Field("Pull", &AttackRanged::Pull)
        .Field("firePoint", &AttackRanged::firePoint)
        .Field("shotEffect", &AttackRanged::shotEffect)
        .Field("towerName", &AttackRanged::towerName)
        .Field("isAirMode", &AttackRanged::isAirMode)
        .Field("airBullet", &AttackRanged::airBullet)
        .Field("FireFighter", &AttackRanged::FireFighter)
        .State("cooldownCounter", &AttackRanged::cooldownCounter)
        .State("towerID", &AttackRanged::towerID)
        .State("tower_lv", &AttackRanged::tower_lv);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void ApplyUpgrades();
  void TriggerAttackAnimation();
  Transform* FirePoint() const;

  Routine PlainShot(Ref<Transform> target, Ref<GameObject> prefab);
  Routine CannonShot(Ref<Transform> target, Ref<GameObject> prefab);
  Routine BallistaShot(Ref<Transform> target, Ref<GameObject> prefab);
  Routine FlameShot(Ref<Transform> target, bool ice);
  Routine SuperShot(Ref<Transform> target, Ref<GameObject> prefab);
  Routine FlameDiesDown();
  /// Sets an arrow's damage and look by the ballista's rules for `target`.
  void ArmBallistaArrow(GameObject* arrow, Transform* target) const;
};

}  // namespace wl
