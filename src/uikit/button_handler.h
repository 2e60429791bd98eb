#pragma once
// A named button: plays its click sound to the end (taking no press meanwhile), then sends
// "ButtonPressed" with its name on the bus (the battle's HUD acts on "Pause", "Resume",
// "Back" and "Restart"). Without a click sound (or before the sounds are loaded) it
// sends at once.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class ButtonHandler : public Component {
 public:
  /// Clip name of the audio package; may be empty.
  std::string audioClip;

  void ButtonPressed(const std::string& buttonName);

  static void Describe(TypeBuilder<ButtonHandler>& t) {
    t.Field("audioClip", &ButtonHandler::audioClip)
        .Message("ButtonPressed", &ButtonHandler::ButtonPressed);
  }

 protected:
  void OnDisable() override;
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Routine PlayThenSend(std::string buttonName, double seconds);
  void Send(const std::string& buttonName);
  bool busy_ = false;
};

}  // namespace wl
