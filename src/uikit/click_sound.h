#pragma once
// The click sound of the sound-then-act buttons, played through the scene's sound player
// (or on the interface bus where the scene has none), and how long it lasts, so the button
// can wait for it to finish before acting.

#include <string>

namespace wl {

class ClickSound {
 public:
  /// Plays `clip` when it is set and the loaded sounds know it; its length in seconds, or a
  /// negative number when nothing was played (the caller acts at once then).
  static double Play(const std::string& clip);
};

}  // namespace wl
