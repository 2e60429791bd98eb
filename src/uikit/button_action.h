#pragma once
// A button that plays its click sound to the end, then loads a scene. While the sound
// plays the button takes no press. Without a click sound (or before the sounds are
// loaded) it loads the scene at once: a silent button must still lead somewhere.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class ButtonAction : public Component {
 public:
  /// Clip name of the audio package ("sfx/ui_click_1"); may be empty.
  std::string audioClip;

  /// Bound to the button's click with the scene to load as the only scene.
  void ButtonBack(const std::string& nameScene);

  static void Describe(TypeBuilder<ButtonAction>& t) {
    t.Field("audioClip", &ButtonAction::audioClip).Message("ButtonBack", &ButtonAction::ButtonBack);
  }

 protected:
  void OnDisable() override;
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Routine PlayThenLoad(std::string nameScene, double seconds);
  bool busy_ = false;
};

}  // namespace wl
