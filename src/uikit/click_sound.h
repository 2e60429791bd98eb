#pragma once
// The click sound of the sound-then-act buttons, played through the scene's audio manager,
// and how long it lasts, so the button can wait for it to finish before acting.

#include <string>

namespace wl {

class ClickSound {
 public:
  /// Plays `clip` when it is set and the scene has an audio manager; its length in seconds
  /// (0 while the sounds are still loading), or a negative number when nothing was played
  /// (the caller acts at once then).
  static double Play(const std::string& clip);
};

}  // namespace wl
