/*
 * Turns a press released inside an interactable button into a click, which runs the authored calls
 * and then the code listeners.
 */
#include "platform/ui/button.h"

namespace wl {

int Button::AddListener(std::function<void()> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Button::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::Click() {
  InvokeAll(onClick);
  // Copied because a listener may add or remove listeners during the loop.
  auto copy = listeners_;
  for (auto& l : copy) l.second();
}

void Button::OnPointerUp(bool inside) {
  bool wasPressed = isPressed();
  Selectable::OnPointerUp(inside);
  if (wasPressed && inside && IsInteractable()) Click();
}

WL_REGISTER_COMPONENT(Button);

}  // namespace wl
