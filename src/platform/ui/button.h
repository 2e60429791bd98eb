#pragma once

#include <functional>
#include <vector>

#include "platform/core/persistent_call.h"
#include "platform/ui/selectable.h"

namespace wl {

/// Runs its click list when tapped: the calls authored in content, then the listeners
/// added by code, in order.
class Button : public Selectable {
 public:
  std::vector<PersistentCall> onClick;

  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  /// Runs the click list (what a tap does when interactable).
  void Click();

  void OnPointerUp(bool inside) override;

  static void Describe(TypeBuilder<Button>& t) {
    t.Base<Selectable>().Field("onClick", &Button::onClick).Message("Click", &Button::Click);
  }

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace wl
