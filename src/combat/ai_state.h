#pragma once
// Base of the states of a unit's AI (on the unit's root object, next to its AiBehavior).
// Only the current state is enabled, so only it does per-step work. A sensor contact goes
// to the current state, whose transition table may name a new state for that kind of
// contact.

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class AiBehavior;
class Collider2D;

class AiState : public Component {
 public:
  /// Kinds of sensor contact. Only the first three are raised; the others are valid in
  /// content but never fire.
  enum class Trigger : int32_t {
    TriggerEnter = 0,
    TriggerStay = 1,
    TriggerExit = 2,
    Damage = 3,
    Cooldown = 4,
    Alone = 5,
  };

  /// One entry of a transition table: on `trigger`, switch to `newState`.
  struct AiTransaction {
    Trigger trigger = Trigger::TriggerEnter;
    Ref<AiState> newState;
    static void Describe(TypeBuilder<AiTransaction>& t) {
      t.Field("trigger", &AiTransaction::trigger).Field("newState", &AiTransaction::newState);
    }
  };

  /// Searched in order; the first entry with the contact's trigger wins. May be empty.
  std::vector<AiTransaction> specificTransactions;
  /// The animator on this object or its nearest ancestor; may be none.
  Ref<Animator> anim;
  Ref<AiBehavior> aiBehavior;

  /// Called on the state that becomes current.
  virtual void OnStateEnter(AiState* previousState, AiState* newState);
  /// Called on the state that stops being current.
  virtual void OnStateExit(AiState* previousState, AiState* newState);
  /// A contact from a sensor: `my` is the sensor's collider, `other` the touching one (either
  /// may be null when a caller has none). Returns true when the table changed the state.
  virtual bool OnTrigger(Trigger trigger, Collider2D* my, Collider2D* other);

  /// "<object name> (<type>)", for the log.
  std::string Description() const;

  static void Describe(TypeBuilder<AiState>& t) {
    t.Field("specificTransactions", &AiState::specificTransactions);
  }

 protected:
  /// The creation hook: finds `aiBehavior` and `anim`. Derived states call it first.
  void Awake() override;
  /// Fires the animator trigger `trigger` when the animator has a clip named `clip`.
  void FireAnimatorTrigger(const char* clip, const char* trigger);
};

template <>
struct EnumNames<AiState::Trigger> {
  static constexpr const char* const kNames[] = {"TriggerEnter", "TriggerStay", "TriggerExit",
                                                 "Damage",       "Cooldown",    "Alone"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 6;
};

}  // namespace wl
