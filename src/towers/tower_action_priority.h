#pragma once
// A shooting tower's choice of target on its ring: first on the road (the tower's own
// rule), last, strongest or closest. The shown picture and the caption under it name the
// current choice; a tap moves to the next one and says so in a toast. The choice lives on
// the tower's attack states, so it goes with an upgrade and into the battle save.

#include <string>
#include <vector>

#include "combat/ai_state_attack.h"
#include "platform/ui/label.h"
#include "towers/tower.h"
#include "towers/tower_action.h"

namespace wl {

class TowerActionPriority : public TowerAction {
 public:
  using Priority = AiStateAttack::TargetPriority;

  /// One picture per choice, in the order First, Last, Strongest, Closest.
  std::vector<Ref<GameObject>> looks;
  /// Names the current choice; may be empty.
  Ref<Label> caption;
  /// Found among its ancestors when created.
  Ref<Tower> tower;

  void Clicked() override;

  /// The choice of `tower` (of its first attack state; First without one).
  static Priority Of(const GameObject& tower);
  /// Sets the choice on every attack state of `tower`.
  static void Set(GameObject& tower, Priority priority);
  /// The word of a choice ("TargetStrongest") and its English text.
  static std::string Word(Priority priority);
  static std::string English(Priority priority);

  static void Describe(TypeBuilder<TowerActionPriority>& t) {
    t.Base<TowerAction>()
        .Field("looks", &TowerActionPriority::looks)
        .Field("caption", &TowerActionPriority::caption)
        .State("tower", &TowerActionPriority::tower);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Show(Priority priority);
};

}  // namespace wl
