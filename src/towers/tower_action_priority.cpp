/*
 * Steps a tower's targeting rule through its choices and keeps the icon in line with it. The icon
 * holds no copy of the rule: Of reads it from the first attack state under the tower and Set
 * writes it to all of them, so OnEnable reads it afresh. Awake has to find the tower before that,
 * or nothing is shown. The caption and the toast take their text from the same Word and English
 * pair.
 */
#include "towers/tower_action_priority.h"

#include "platform/core/log.h"
#include "uikit/toast.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void TowerActionPriority::Awake() { tower = gameObject()->GetComponentInParent<Tower>(); }

void TowerActionPriority::OnEnable() {
  TowerAction::OnEnable();
  if (const Tower* t = tower.get()) Show(Of(*t->gameObject()));
}

TowerActionPriority::Priority TowerActionPriority::Of(const GameObject& go) {
  const auto* state = go.GetComponentInChildren<AiStateAttack>(true);
  return state ? state->targetPriority : Priority::First;
}

void TowerActionPriority::Set(GameObject& go, Priority priority) {
  for (AiStateAttack* state : go.GetComponentsInChildren<AiStateAttack>(true)) {
    state->targetPriority = priority;
    // The target of the old rule is let go, so the new one chooses at the next step.
    state->LoseTarget();
  }
}

std::string TowerActionPriority::Word(Priority p) {
  switch (p) {
    case Priority::Last: return "TargetLast";
    case Priority::Strongest: return "TargetStrongest";
    case Priority::Closest: return "TargetClosest";
    case Priority::First: break;
  }
  return "TargetFirst";
}

std::string TowerActionPriority::English(Priority p) {
  switch (p) {
    case Priority::Last: return "Last";
    case Priority::Strongest: return "Strongest";
    case Priority::Closest: return "Closest";
    case Priority::First: break;
  }
  return "First";
}

void TowerActionPriority::Show(Priority priority) {
  // The enum value is the index into looks, so the list's order must follow the enum. Empty
  // entries are skipped, and a choice beyond the end of the list shows no picture.
  for (size_t i = 0; i < looks.size(); ++i)
    if (GameObject* look = looks[i].get()) look->SetActive(static_cast<int>(i) == static_cast<int>(priority));
  UiKit::SetText(caption.get(), Words::Text(Word(priority), English(priority)));
}

void TowerActionPriority::Clicked() {
  Tower* owner = tower.get();
  if (!owner) return;
  // Wraps round after the last choice: with four choices, index 3 gives (3 + 1) % 4 = 0, which is
  // First.
  const int next = (static_cast<int>(Of(*owner->gameObject())) + 1) % AiStateAttack::kTargetPriorities;
  const Priority priority = static_cast<Priority>(next);
  Set(*owner->gameObject(), priority);
  Show(priority);
  const std::string name = Words::Text(Word(priority), English(priority));
  Toast::show(Words::Format("TargetChosen", "Target: {0}", {name}), Color::White());
}

WL_REGISTER_COMPONENT(TowerActionPriority);

}  // namespace wl
