#pragma once
// On a defender: its figure walks while the defender walks to its place and stands once it
// holds it. The fight has its own animations (the melee attack plays them, and the stand
// when the target is lost), so nothing is played while the defender fights or dies.

#include "combat/ai_state.h"
#include "combat/animation_skeleton.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class AiBehavior;
class DamageTaker;

class DefenderAnimation : public Component {
 public:
  static void Describe(TypeBuilder<DefenderAnimation>&) {}

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<AiBehavior> ai_;
  Ref<AnimationSkeleton> skeleton_;
  Ref<DamageTaker> health_;
  Ref<AiState> shown_;
};

}  // namespace wl
