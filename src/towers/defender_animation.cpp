/*
 * Turns the defender's current AI state into a body animation. Start caches the components, then
 * Update compares the state with the one handled last and calls Play only on a change, so an
 * animation is not started anew each frame.
 */
#include "towers/defender_animation.h"

#include "combat/ai_behavior.h"
#include "combat/ai_state_idle.h"
#include "combat/ai_state_move.h"
#include "combat/damage_taker.h"

namespace wl {

void DefenderAnimation::Start() {
  ai_ = GetComponent<AiBehavior>();
  skeleton_ = GetComponent<AnimationSkeleton>();
  health_ = GetComponent<DamageTaker>();
}

void DefenderAnimation::Update() {
  AiBehavior* ai = ai_.get();
  AnimationSkeleton* skeleton = skeleton_.get();
  if (!ai || !skeleton || (health_ && health_->isDie())) return;
  AiState* state = ai->currentState.get();
  if (state == shown_.get()) return;
  // Recorded even for states that play nothing here, so going from a fight back to moving counts
  // as a change and plays again.
  shown_ = state;
  if (dynamic_cast<AiStateMove*>(state)) skeleton->Play(skeleton->NameOfActionMove, true);
  else if (dynamic_cast<AiStateIdle*>(state) && !skeleton->NameOfActionStand.empty())
    skeleton->Play(skeleton->NameOfActionStand, true);
}

WL_REGISTER_COMPONENT(DefenderAnimation);

}  // namespace wl
