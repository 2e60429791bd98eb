#pragma once

#include <functional>
#include <vector>

#include "platform/core/persistent_call.h"
#include "platform/ui/selectable.h"

namespace wl {

class ToggleGroup;

/// An on/off switch; `graphic` (a check mark) shows while on. In a group, turning one on
/// turns the others off.
class Toggle : public Selectable {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  /// Calls run after every change; their argument is replaced by "True"/"False".
  std::vector<PersistentCall> onValueChanged;

  /// Changes the state and notifies (nothing when unchanged).
  void SetIsOn(bool on);
  /// Changes the state without notifying anyone.
  void SetIsOnWithoutNotify(bool on);
  int AddListener(std::function<void(bool)> listener);
  void RemoveAllListeners() { listeners_.clear(); }

  void OnPointerUp(bool inside) override;

  static void Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
  }

 protected:
  void OnEnable() override;

 private:
  void Show();
  std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
  int nextListener_ = 1;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  /// Turns the other toggles of the group off (called by a toggle turned on).
  void NotifyOn(Toggle* on);
  /// Whether a toggle other than `except` is on.
  bool AnyOtherOn(const Toggle* except) const;

  static void Describe(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  }
};

}  // namespace wl
