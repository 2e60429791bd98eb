/*
 * Flips a state on a click and lets a toggle turned on switch off the rest of its group. Within
 * SetIsOn the others change first, so their listeners run before this toggle's own.
 */
#include "platform/ui/toggle.h"

#include "platform/core/game_object.h"

namespace wl {

void Toggle::Show() {
  if (Graphic* g = graphic.get()) g->gameObject()->SetActive(isOn);
}

void Toggle::OnEnable() { Show(); }

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  Show();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  // A group that may not be empty keeps its last toggle on.
  if (!on && group && !group->allowSwitchOff && !group->AnyOtherOn(this)) return;
  // Must precede NotifyOn: each toggle turned off there asks AnyOtherOn, which has to find this
  // one on, or a group without allowSwitchOff would refuse.
  SetIsOnWithoutNotify(on);
  if (on && group) group->NotifyOn(this);
  auto calls = onValueChanged;
  // The argument is written into the copy, leaving the stored calls as they were.
  for (auto& c : calls) c.argument = on ? "True" : "False";
  InvokeAll(calls);
  auto copy = listeners_;
  for (auto& l : copy) l.second(on);
}

int Toggle::AddListener(std::function<void(bool)> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Toggle::OnPointerUp(bool inside) {
  bool wasPressed = isPressed();
  Selectable::OnPointerUp(inside);
  if (wasPressed && inside && IsInteractable()) SetIsOn(!isOn);
}

void ToggleGroup::NotifyOn(Toggle* on) {
  for (Toggle* t : FindObjectsOfType<Toggle>(true))
    if (t != on && t->group.get() == this && t->isOn) t->SetIsOn(false);
}

bool ToggleGroup::AnyOtherOn(const Toggle* except) const {
  for (Toggle* t : FindObjectsOfType<Toggle>(true))
    if (t != except && t->group.get() == this && t->isOn) return true;
  return false;
}

WL_REGISTER_COMPONENT(Toggle);
WL_REGISTER_COMPONENT(ToggleGroup);

}  // namespace wl
