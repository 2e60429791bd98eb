#pragma once
// A menu button's action that starts one map in one mode through the loading scene, the
// way the mode choice does. It stands in on the main menu until the level choice and its
// mode panel are there, and stays useful for test and showcase scenes.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class QuickPlay : public Component {
 public:
  /// Scene of the map to open.
  std::string scene = "Map1";
  /// True starts the endless mode, false the campaign (resumed when saved).
  bool endless = false;

  /// Stores "EndlessMode" and "LoadingGamePlay" and loads the loading scene.
  void Play();

  static void Describe(TypeBuilder<QuickPlay>& t) {
    t.Field("scene", &QuickPlay::scene)
        .Field("endless", &QuickPlay::endless)
        .Message("Play", &QuickPlay::Play);
  }
};

}  // namespace wl
