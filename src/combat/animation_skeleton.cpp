/*
 * Finds the unit's skeleton player at creation unless one is already set, then selects animations
 * on it by name; without a player, requests do nothing.
 */
#include "combat/animation_skeleton.h"

#include "platform/core/random.h"

namespace wl {

void AnimationSkeleton::Awake() {
  if (!skeletonAnimation) skeletonAnimation = gameObject()->GetComponentInChildren<SkeletonAnimation>(true);
}

void AnimationSkeleton::PlayAttack() {
  SkeletonAnimation* player = skeletonAnimation.get();
  if (!player) return;
  // An empty second name ends the test before the random draw, leaving the first attack.
  if (!NameOfActionAttack2.empty() && Random::Range(0, 2) == 1)
    player->SetAnimationName(NameOfActionAttack2);
  else
    player->SetAnimationName(NameOfActionAttack1);
}

void AnimationSkeleton::Play(const std::string& name, bool loop) {
  SkeletonAnimation* player = skeletonAnimation.get();
  if (!player) return;
  player->loop = loop;
  player->SetAnimationName(name);
}

WL_REGISTER_COMPONENT(AnimationSkeleton);

}  // namespace wl
