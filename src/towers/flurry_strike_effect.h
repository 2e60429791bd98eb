#pragma once
// Skill: one shot of the tower's ranged attack at every enemy in its reach, with the
// skill's own projectile.

#include "towers/tower_skill_effect.h"

namespace wl {

class FlurryStrikeEffect : public TowerSkillEffect {
 public:
  /// The projectile of the volley; the tower's own when empty.
  Ref<GameObject> bulletPrefab;

  static void Describe(TypeBuilder<FlurryStrikeEffect>& t) {
    t.Base<TowerSkillEffect>().Field("bulletPrefab", &FlurryStrikeEffect::bulletPrefab);
  }

 protected:
  void Act() override { Strike(bulletPrefab.get(), EnemiesInReach()); }
};

}  // namespace wl
