#pragma once
// The main menu scene's own control: scene changes from its buttons.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class MainMenu : public Component {
 public:
  /// Preference key of the level choice page shown in this run of the game.
  static constexpr const char* Page_InSession = "Page_InSession";

  /// Loads scene `name` as the only scene.
  void Go(const std::string& name);
  /// Opens the more-apps dialog.
  void ShowDialogApp();

  static void Describe(TypeBuilder<MainMenu>& t) {
    t.Message("Go", &MainMenu::Go).Message("ShowDialogApp", &MainMenu::ShowDialogApp);
  }

 protected:
  void Awake() override;
};

}  // namespace wl
