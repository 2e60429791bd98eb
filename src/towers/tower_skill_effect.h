#pragma once
// Base of the effects a tower's skill icon creates: a short-lived object that acts once at
// its first frame and then destroys itself. The skill action hands it the tower that used
// it and the collider whose circle is the skill's reach, right after creating it.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/tower.h"

namespace wl {

class TowerSkillEffect : public Component {
 public:
  /// The skill's reach: centre at its object, radius × the larger of its local x and y
  /// scales. Empty when the tower has neither a ranged attack nor a range indicator.
  Ref<CircleCollider2D> radiusCollider;
  Ref<Tower> tower;

  static void Describe(TypeBuilder<TowerSkillEffect>& t) {
    t.State("radiusCollider", &TowerSkillEffect::radiusCollider).State("tower", &TowerSkillEffect::tower);
  }

 protected:
  void Start() override;
  /// What the skill does; called once, at the first frame, before the effect goes.
  virtual void Act() {}
};

}  // namespace wl
