#pragma once
// The defeat menu: fades in on real time and tells the wave reached (in endless mode with a
// "New best!" badge when it beat the map's best); its buttons (restart, back to the menu)
// are named buttons of its template.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"

namespace wl {

class DefeatMenu : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DefeatMenu";
  static constexpr const char* kName = "DefeatMenu";

  /// Opens the menu under the interface root unless one is open (or there is no root).
  static void Show();

  /// The wave reached; may be empty.
  Ref<Label> txtWave;
  /// Shown only when an endless battle beat the map's best; may be empty.
  Ref<GameObject> newBest;

  static void Describe(TypeBuilder<DefeatMenu>& t) {
    t.Field("txtWave", &DefeatMenu::txtWave).Field("newBest", &DefeatMenu::newBest);
  }

 protected:
  void Start() override;
};

}  // namespace wl
