#pragma once
// Skill icon of a top-tier tower: a cooldown icon whose tap creates the skill's effect and
// hands it the tower and the circle of the tower's reach.

#include "platform/core/game_object.h"
#include "towers/tower.h"
#include "towers/tower_action_cooldown.h"

namespace wl {

class TowerActionSkill : public TowerActionCooldown {
 public:
  /// Template of the effect (it carries a TowerSkillEffect).
  Ref<GameObject> effectPrefab;
  Ref<Tower> tower;

  void Clicked() override;

  static void Describe(TypeBuilder<TowerActionSkill>& t) {
    t.Base<TowerActionCooldown>().Field("effectPrefab", &TowerActionSkill::effectPrefab);
  }

 protected:
  /// Finds the tower instead of resetting the cooldown: the icon starts as the template
  /// shows it.
  void Awake() override;
};

}  // namespace wl
