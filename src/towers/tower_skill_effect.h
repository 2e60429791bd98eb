#pragma once
// Base of the effects a tower's skill icon creates: a short-lived object that acts once at
// its first frame and then destroys itself. The skill action hands it the tower that used
// it and the collider whose circle is the skill's reach, right after creating it.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/tower.h"

namespace wl {

class TowerSkillEffect : public Component {
 public:
  /// The skill's reach: centre at its object, radius × the larger of its local x and y
  /// scales. Empty when the tower has neither a ranged attack nor a range indicator: such a
  /// skill reaches nobody.
  Ref<CircleCollider2D> radiusCollider;
  Ref<Tower> tower;

  /// The colliders on the "Enemy" physics layer within the reach, in the physics world's
  /// order; empty without a reach.
  std::vector<Collider2D*> EnemiesInReach() const;
  /// The first of them; null when none.
  Collider2D* FirstEnemyInReach() const;

  static void Describe(TypeBuilder<TowerSkillEffect>& t) {
    t.State("radiusCollider", &TowerSkillEffect::radiusCollider).State("tower", &TowerSkillEffect::tower);
  }

 protected:
  void Start() override;
  /// What the skill does; called once, at the first frame, before the effect goes.
  virtual void Act() {}
  /// Shows `fx` (may be null) at `position`, unparented, for `seconds`.
  static void ShowFx(GameObject* fx, Vector3 position, float seconds);
  /// The strikes: the tower's ranged attack fires at each of `targets` (started now, released
  /// by the attack's own timing) with `bulletPrefab` in place of its projectile (its own
  /// projectile when null). A tower whose firing sequence throws nothing (a flame, a spray)
  /// fires `bulletPrefab` as plain shots. Without a ranged attack only a diagnostic is logged.
  void Strike(GameObject* bulletPrefab, const std::vector<Collider2D*>& targets) const;

 private:
  bool Reach(Vector2& centre, float& radius) const;
};

}  // namespace wl
