#pragma once
// Hides a piece of interface while the toggle on this object is on (and shows it while
// off). Bound to the toggle's change; the content names the object in `ui`, since a
// toggle's change list passes only the new state.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class ToggleHideUI : public Component {
 public:
  /// What the "MyListener" call of the change list acts on.
  Ref<GameObject> ui;

  /// `ui` becomes active exactly when the toggle on this object is off.
  void MyListener(GameObject* target);

  static void Describe(TypeBuilder<ToggleHideUI>& t) {
    t.Field("ui", &ToggleHideUI::ui).Message("MyListener", &ToggleHideUI::MyListenerCall);
  }

 private:
  void MyListenerCall(const std::string&) { MyListener(ui.get()); }
};

}  // namespace wl
