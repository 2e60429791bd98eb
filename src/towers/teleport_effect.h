#pragma once
// Skill: the first enemy found in the tower's reach is moved `teleportOffset` world units
// along its path (a negative offset sends it back toward the start), with the visual shown
// where it vanished and where it appears.

#include "towers/tower_skill_effect.h"

namespace wl {

class TeleportEffect : public TowerSkillEffect {
 public:
  /// World units along the enemy's path; negative moves it back. The walk stops at either
  /// end of the path.
  float teleportOffset = 1;
  /// Shown unparented at both ends of the jump for `fxDuration` seconds; may be empty.
  Ref<GameObject> fxPrefab;
  float fxDuration = 3;

  static void Describe(TypeBuilder<TeleportEffect>& t) {
    t.Base<TowerSkillEffect>()
        .Field("teleportOffset", &TeleportEffect::teleportOffset)
        .Field("fxPrefab", &TeleportEffect::fxPrefab)
        .Field("fxDuration", &TeleportEffect::fxDuration);
  }

 protected:
  void Act() override;
};

}  // namespace wl
