#pragma once
// The current engine's audio: sound groups, buses and music (see audio_system.h). Without an
// engine, or before the content has loaded, plays are dropped silently.

#include "platform/audio/audio_system.h"

namespace wl {

class Sound {
 public:
  /// The engine's audio system; null when no engine runs.
  static AudioSystem* Get();
  /// Plays one variation of a group (or starts the playlist of that name).
  static void PlayGroup(const std::string& name, const PlayOptions& options = {});
  static void StopGroup(const std::string& name);
};

}  // namespace wl
