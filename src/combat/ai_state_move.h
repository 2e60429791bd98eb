#pragma once

#include "combat/ai_state.h"
#include "platform/core/transform.h"

namespace wl {

/// Walks to a fixed point, faces the way that point's own x axis points, then switches to
/// `passiveAiState`. A defender's walk to its defend place.
class AiStateMove : public AiState {
 public:
  Ref<AiState> passiveAiState;
  Ref<Transform> destination;

  void OnStateEnter(AiState* previousState, AiState* newState) override;
  void OnStateExit(AiState* previousState, AiState* newState) override;

  static void Describe(TypeBuilder<AiStateMove>& t) {
    t.Base<AiState>()
        .Field("passiveAiState", &AiStateMove::passiveAiState)
        .Field("destination", &AiStateMove::destination);
  }

 protected:
  void FixedUpdate() override;
};

}  // namespace wl
