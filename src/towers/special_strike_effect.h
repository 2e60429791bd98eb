#pragma once
// Skill: one shot of the tower's ranged attack, with the skill's own projectile, at the first
// enemy the physics query finds in its reach; nothing when the reach is empty.

#include "towers/tower_skill_effect.h"

namespace wl {

class SpecialStrikeEffect : public TowerSkillEffect {
 public:
  /// The special projectile; the tower's own when empty.
  Ref<GameObject> bulletPrefab;

  static void Describe(TypeBuilder<SpecialStrikeEffect>& t) {
    t.Base<TowerSkillEffect>().Field("bulletPrefab", &SpecialStrikeEffect::bulletPrefab);
  }

 protected:
  void Act() override;
};

}  // namespace wl
