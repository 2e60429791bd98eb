/*
 * Links a state to its host and animator at creation and supplies the default contact handling, in
 * which the first table entry with a matching trigger asks the host for its new state. The enter
 * and exit hooks are empty, so a derived state overrides just those it needs.
 */
#include "combat/ai_state.h"

#include <algorithm>
#include <typeinfo>

#include "combat/ai_behavior.h"
#include "platform/core/game_object.h"

namespace wl {

void AiState::Awake() {
  aiBehavior = GetComponent<AiBehavior>();
  anim = gameObject()->GetComponentInParent<Animator>();
}

void AiState::OnStateEnter(AiState*, AiState*) {}
void AiState::OnStateExit(AiState*, AiState*) {}

bool AiState::OnTrigger(Trigger trigger, Collider2D*, Collider2D*) {
  for (const AiTransaction& t : specificTransactions) {
    if (t.trigger != trigger) continue;
    // A matching entry ends the search even when it names no state.
    if (AiBehavior* host = aiBehavior.get()) host->ChangeState(t.newState.get());
    return true;
  }
  return false;
}

std::string AiState::Description() const {
  std::string typeName = type() ? type()->name : typeid(*this).name();
  return (gameObject() ? gameObject()->name : std::string("?")) + " (" + typeName + ")";
}

// Without an animator or the named clip nothing is set, so a state can ask for an animation the
// unit lacks.
void AiState::FireAnimatorTrigger(const char* clip, const char* trigger) {
  Animator* a = anim.get();
  if (!a) return;
  std::vector<std::string> clips = a->GetClipNames();
  if (std::find(clips.begin(), clips.end(), clip) != clips.end()) a->SetTrigger(trigger);
}

}  // namespace wl
