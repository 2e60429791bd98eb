#pragma once
// The host of a unit's AI: collects the AiState components of its object, enters the
// default state at its first frame and switches states on request or on sensor contacts.

#include <vector>

#include "combat/ai_state.h"
#include "combat/nav_agent.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Collider2D;

class AiBehavior : public Component {
 public:
  /// The unit's mover: set on the template, else the first NavAgent on the unit or its
  /// descendants. May be none.
  Ref<NavAgent> navAgent;
  Ref<AiState> defaultState;
  /// Every AiState on this object in component order, filled at the first frame.
  std::vector<Ref<AiState>> aiStates;
  Ref<AiState> previousState;
  Ref<AiState> currentState;

  /// Switches to `state` (a full exit and re-entry when it is already current). A state
  /// that is not one of `aiStates` is logged and the default state is taken instead; none
  /// is ignored.
  void ChangeState(AiState* state);
  /// Switches to `defaultState` without looking it up.
  void GoToDefaultState();
  /// Entry point of the sensors: hands the contact to the current state, also while this
  /// host is disabled (a stunned unit). Logs and drops it before there is a current state.
  bool OnTrigger(AiState::Trigger trigger, Collider2D* my, Collider2D* other);

  static void Describe(TypeBuilder<AiBehavior>& t) {
    t.Field("navAgent", &AiBehavior::navAgent)
        .Field("defaultState", &AiBehavior::defaultState)
        .State("currentState", &AiBehavior::currentState)
        .State("previousState", &AiBehavior::previousState);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void NotifyOnStateExit();
  void DisableAllStates();
  void EnableNewState();
  void NotifyOnStateEnter();
  void Switch();
};

}  // namespace wl
