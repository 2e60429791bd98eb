#pragma once
// The loading scene's control: opens the map chosen in the menu after a short pause.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class LoadingGamePlay : public Component {
 public:
  /// Preference holding the scene to open (written by the mode choice).
  static constexpr const char* kScenePreference = "LoadingGamePlay";
  static constexpr const char* kDefaultScene = "Map1";

  /// Seconds of game time before the map loads.
  float delay = 1;

  static void Describe(TypeBuilder<LoadingGamePlay>& t) {
    t.Field("delay", &LoadingGamePlay::delay);
  }

 protected:
  void Start() override;

 private:
  Routine Load(std::string scene);
};

}  // namespace wl
