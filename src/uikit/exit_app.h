#pragma once
// The back key asks before quitting: "Do you want to exit the game?". Ignored while a
// confirm-style dialog blocks the back key; a second press while the question is open
// changes nothing.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class ExitApp : public Component {
 public:
  /// Opens the exit question (Yes quits, No does nothing).
  static void ShowExitDialog();

  static void Describe(TypeBuilder<ExitApp>&) {}

 protected:
  void Update() override;
};

}  // namespace wl
