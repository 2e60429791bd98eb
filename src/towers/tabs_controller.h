#pragma once
// Overlapping tabs of a screen: a tab's button brings its tab in front of the others by
// moving it to sibling position `tabCount` (the last place, with tabCount = tabs − 1).

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class TabsController : public Component {
 public:
  int tabCount = 0;

  void SetTabFront(GameObject* tabObject);

  static void Describe(TypeBuilder<TabsController>& t) {
    t.Field("tabCount", &TabsController::tabCount)
        .Message("SetTabFront", &TabsController::SetTabFrontByName);
  }

 private:
  /// Click lists name the tab: a child of this object.
  void SetTabFrontByName(const std::string& name);
};

}  // namespace wl
