#pragma once
// A unit's link to its skeletal figure: which player draws it and the names of its walk,
// attack, death and stand animations.

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class AnimationSkeleton : public Component {
 public:
  /// The player that draws the unit; when the template leaves it unset, the first one on
  /// the unit or its descendants. May be none.
  Ref<SkeletonAnimation> skeletonAnimation;
  std::string NameOfActionMove = "move";
  std::string NameOfActionAttack1 = "attack1";
  /// Empty: the unit has only one attack animation.
  std::string NameOfActionAttack2 = "attack2";
  std::string NameOfActionDie1 = "die1";
  /// Empty: only one death animation.
  std::string NameOfActionDie2 = "die2";
  /// Empty: no standing animation.
  std::string NameOfActionStand = "stand";
  /// Created a while into the death animation (see DamageTaker); may be none.
  Ref<GameObject> destroyEffect;
  float timeToShowDestroyEffect = 1;

  /// Selects one of the attack animations (either with equal chance when there are two);
  /// the loop flag is left as it is.
  void PlayAttack();
  /// Selects `name` on the player, looping or not; nothing without a player.
  void Play(const std::string& name, bool loop);

  static void Describe(TypeBuilder<AnimationSkeleton>& t) {
    t.Field("skeletonAnimation", &AnimationSkeleton::skeletonAnimation)
        .Field("NameOfActionMove", &AnimationSkeleton::NameOfActionMove)
        .Field("NameOfActionAttack1", &AnimationSkeleton::NameOfActionAttack1)
        .Field("NameOfActionAttack2", &AnimationSkeleton::NameOfActionAttack2)
        .Field("NameOfActionDie1", &AnimationSkeleton::NameOfActionDie1)
        .Field("NameOfActionDie2", &AnimationSkeleton::NameOfActionDie2)
        .Field("NameOfActionStand", &AnimationSkeleton::NameOfActionStand)
        .Field("destroyEffect", &AnimationSkeleton::destroyEffect)
        .Field("timeToShowDestroyEffect", &AnimationSkeleton::timeToShowDestroyEffect);
  }

 protected:
  void Awake() override;
};

}  // namespace wl
