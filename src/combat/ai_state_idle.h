#pragma once

#include "combat/ai_state.h"

namespace wl {

/// Stands still: the mover stops walking and turning.
class AiStateIdle : public AiState {
 public:
  void OnStateEnter(AiState* previousState, AiState* newState) override;
  static void Describe(TypeBuilder<AiStateIdle>& t) { t.Base<AiState>(); }
};

}  // namespace wl
