#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// A scene's music: at its first frame it starts the playlist named `playlist` (replacing
/// other music), or stops the music when the name is empty. The playlist that already
/// plays goes on without a restart, so scenes sharing a tune hand it over seamlessly.
/// Asked before the sounds are loaded, the playlist starts once they are.
class PlaylistController : public Component {
 public:
  /// A playlist of content/audio/groups.json ("MusicBG", "BGGame"); empty = silence.
  std::string playlist;

  static void Describe(TypeBuilder<PlaylistController>& t) {
    t.Field("playlist", &PlaylistController::playlist);
  }

 protected:
  void Start() override;
};

}  // namespace wl
