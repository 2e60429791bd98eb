/*
 * On entry clears the mover's walk and turn flags, then requests the idle animation.
 */
#include "combat/ai_state_idle.h"

#include "combat/ai_behavior.h"

namespace wl {

void AiStateIdle::OnStateEnter(AiState*, AiState*) {
  if (AiBehavior* host = aiBehavior.get())
    if (NavAgent* nav = host->navAgent.get()) {
      nav->move = false;
      nav->turn = false;
    }
  FireAnimatorTrigger("Idle", "idle");
}

WL_REGISTER_COMPONENT(AiStateIdle);

}  // namespace wl
