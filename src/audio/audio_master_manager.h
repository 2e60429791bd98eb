#pragma once
// The game's face of the sound-group package: plays and stops named groups and mutes the
// music. Every call does nothing until the package's sounds are ready (requests made
// before are dropped, not queued).

#include <string>

namespace wl {

class AudioMasterManager {
 public:
  /// Plays one variation of the group named `clip`, once, at full volume.
  static void Shot(const std::string& clip);
  /// Stops every sounding instance of the group named `clip`.
  static void Stop(const std::string& clip);
  /// Stops the battle music ("BGGame").
  static void StopBG();
  /// Mutes (true) or unmutes (false) all music playlists; the pause dialog mutes them while
  /// it is open. The music keeps running underneath.
  static void Mute(bool value);
};

}  // namespace wl
