/*
 * Runs a state machine whose states are sibling components, with the current one enabled and the
 * others disabled. Start collects the states and enters the default; later changes go through
 * ChangeState, and Switch carries them out using previousState and currentState, which must be set
 * beforehand. Triggers are passed to the current state.
 */
#include "combat/ai_behavior.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wl {

void AiBehavior::Awake() {
  if (!navAgent) navAgent = gameObject()->GetComponentInChildren<NavAgent>(true);
}

void AiBehavior::Start() {
  aiStates.clear();
  for (AiState* s : gameObject()->GetComponents<AiState>()) aiStates.emplace_back(s);
  if (aiStates.empty()) {
    Log::Error("No AI states found");
    return;
  }
  if (!defaultState) {
    Log::Error("AI have no default state");
    return;
  }
  currentState = defaultState;
  previousState = defaultState;
  // Both fields already hold the default here, so it receives OnStateExit, then OnStateEnter, with
  // itself as the other state.
  ChangeState(defaultState.get());
}

void AiBehavior::OnEnable() {
  // Back from a stun: the state that was current carries on; it is not entered again.
  if (AiState* s = currentState.get())
    if (!s->enabled()) s->SetEnabled(true);
}

// currentState is kept, which lets OnEnable resume it without exit or enter calls.
void AiBehavior::OnDisable() { DisableAllStates(); }

// Null is ignored, and a state not in aiStates leads to the default instead. Passing the current
// state exits and enters it again.
void AiBehavior::ChangeState(AiState* state) {
  if (!state) return;
  for (const Ref<AiState>& s : aiStates) {
    if (s.get() != state) continue;
    previousState = currentState;
    currentState = state;
    Switch();
    return;
  }
  Log::Info("No such state " + state->Description());
  GoToDefaultState();
  Log::Info("Go to default state " +
            (defaultState ? defaultState->Description() : std::string("none")));
}

void AiBehavior::GoToDefaultState() {
  previousState = currentState;
  currentState = defaultState;
  Switch();
}

bool AiBehavior::OnTrigger(AiState::Trigger trigger, Collider2D* my, Collider2D* other) {
  AiState* s = currentState.get();
  if (!s) {
    Log::Info("Current sate is null");
    return false;
  }
  return s->OnTrigger(trigger, my, other);
}

// The old state hears of its exit before being disabled, and the new one is enabled before it
// hears of its entry.
void AiBehavior::Switch() {
  NotifyOnStateExit();
  DisableAllStates();
  EnableNewState();
  NotifyOnStateEnter();
}

void AiBehavior::NotifyOnStateExit() {
  if (AiState* p = previousState.get()) p->OnStateExit(p, currentState.get());
}

void AiBehavior::DisableAllStates() {
  for (const Ref<AiState>& s : aiStates)
    if (AiState* state = s.get()) state->SetEnabled(false);
}

void AiBehavior::EnableNewState() {
  if (AiState* s = currentState.get()) s->SetEnabled(true);
}

void AiBehavior::NotifyOnStateEnter() {
  if (AiState* s = currentState.get()) s->OnStateEnter(previousState.get(), s);
}

WL_REGISTER_COMPONENT(AiBehavior);

}  // namespace wl
