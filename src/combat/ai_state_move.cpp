/*
 * Entry gives the mover its point and starts it. Each fixed step then checks for arrival, which
 * sets the facing and asks the host for the passive state; leaving this state stops the mover.
 */
#include "combat/ai_state_move.h"

#include "combat/ai_behavior.h"

namespace wl {

namespace {
NavAgent* MoverOf(const Ref<AiBehavior>& host) { return host ? host->navAgent.get() : nullptr; }
}  // namespace

void AiStateMove::OnStateEnter(AiState*, AiState*) {
  if (NavAgent* nav = MoverOf(aiBehavior)) {
    if (Transform* d = destination.get()) nav->destination = Vector2(d->position());
    nav->move = true;
    nav->turn = true;
  }
  FireAnimatorTrigger("Move", "move");
}

void AiStateMove::OnStateExit(AiState*, AiState*) {
  if (NavAgent* nav = MoverOf(aiBehavior)) {
    nav->move = false;
    nav->turn = false;
  }
}

void AiStateMove::FixedUpdate() {
  Transform* d = destination.get();
  if (!d) return;
  Vector2 delta = Vector2(transform()->position()) - Vector2(d->position());
  // The limit applies to the squared distance, so 1e-10 means closer than 0.00001 units on the
  // plane.
  if (delta.sqrMagnitude() >= 1e-10f) return;
  if (NavAgent* nav = MoverOf(aiBehavior)) nav->SetSpriteDirection(d->right());
  if (AiBehavior* host = aiBehavior.get()) host->ChangeState(passiveAiState.get());
}

WL_REGISTER_COMPONENT(AiStateMove);

}  // namespace wl
