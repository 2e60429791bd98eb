#pragma once
// The AI state in which an enemy, a defender or a tower fights. It keeps at most one
// target, chooses a new one from what touched its ranges during the last physics step, has
// its melee or ranged attack strike on every step on which the target touches the matching
// range ("MeleeAttack" or "RangedAttack" sensor), and goes back to its passive state after
// two consecutive steps without a target.

#include <vector>

#include "combat/ai_state.h"
#include "combat/attack.h"
#include "platform/physics/collider_2d.h"

namespace wl {

class AiStateAttack : public AiState {
 public:
  /// Which enemy a tower takes when the player chose one on its ring. First is the unit's
  /// own rule (the flags below); the others pick among the candidates of the step: Last,
  /// the one farthest from the end of its path; Strongest, the most hit points left;
  /// Closest, the nearest to this unit.
  enum class TargetPriority { First, Last, Strongest, Closest };
  static constexpr int kTargetPriorities = 4;

  TargetPriority targetPriority = TargetPriority::First;
  /// Choose the candidate closest to the end of its path.
  bool useTargetPriority = false;
  /// Prefer flying enemies.
  bool useFlyingPriority = false;
  /// The state to return to when there is nothing to attack.
  Ref<AiState> passiveAiState;
  /// The current target (the object of the touching collider); may be none.
  Ref<GameObject> target;
  /// Candidates of the current step while there is no target; duplicates allowed.
  std::vector<Ref<GameObject>> targetsList;
  /// Colliders that entered the ranges while this state was current and have not left.
  std::vector<Ref<Collider2D>> TriggerList;
  /// Found on the unit or its descendants when the state is created; may be none.
  Ref<Attack> meleeAttack;
  Ref<Attack> rangedAttack;
  /// The attack used last on the current target.
  Ref<Attack> myLastAttack;
  /// Set on the first step without a target.
  bool targetless = false;
  /// Ranged attacks turn the whole unit toward the target instead of flipping it.
  bool haveFunstionRotateGun = true;

  void OnStateEnter(AiState* previousState, AiState* newState) override;
  void OnStateExit(AiState* previousState, AiState* newState) override;
  bool OnTrigger(Trigger trigger, Collider2D* my, Collider2D* other) override;

  /// Picks from `targetsList` (then empties it); none when no rule picks anything.
  GameObject* GetTopmostTarget();
  void LoseTarget();
  void TriggerStay(Collider2D* my, Collider2D* other);
  void TriggerExit(Collider2D* my, Collider2D* other);

  static void Describe(TypeBuilder<AiStateAttack>& t) {
    t.Base<AiState>()
        .Field("useTargetPriority", &AiStateAttack::useTargetPriority)
        .Field("useFlyingPriority", &AiStateAttack::useFlyingPriority)
        .Field("passiveAiState", &AiStateAttack::passiveAiState)
        .Field("haveFunstionRotateGun", &AiStateAttack::haveFunstionRotateGun)
        .Field("targetPriority", &AiStateAttack::targetPriority)
        .State("target", &AiStateAttack::target)
        .State("targetless", &AiStateAttack::targetless);
  }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  GameObject* NearestToPathEnd() const;
  /// The best candidate by the player's choice (not First); ties keep the earlier one.
  GameObject* ByPriority() const;
};

template <>
struct EnumNames<AiStateAttack::TargetPriority> {
  static constexpr const char* const values[] = {"First", "Last", "Strongest", "Closest"};
  static constexpr const char* const* names = values;
  static constexpr int count = 4;
};

}  // namespace wl
