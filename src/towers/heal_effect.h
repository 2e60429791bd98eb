#pragma once
// Skill of a barracks: every living defender of its squad is healed to full, each with the
// heal's visual on it for a moment.

#include "towers/tower_skill_effect.h"

namespace wl {

class HealEffect : public TowerSkillEffect {
 public:
  /// Shown as a child of each healed defender for `fxDuration` seconds; may be empty.
  Ref<GameObject> healFxPrefab;
  float fxDuration = 1;

  static void Describe(TypeBuilder<HealEffect>& t) {
    t.Base<TowerSkillEffect>()
        .Field("healFxPrefab", &HealEffect::healFxPrefab)
        .Field("fxDuration", &HealEffect::fxDuration);
  }

 protected:
  void Act() override;
};

}  // namespace wl
