#pragma once
// The click sound of the sound-then-act buttons: played on the interface bus, and how
// long it lasts, so the button can wait for it to finish before acting.

#include <string>

namespace wl {

class ClickSound {
 public:
  /// Plays `clip` when it is set and the audio is ready; its length in seconds, or a
  /// negative number when nothing was played (the caller acts at once then).
  static double Play(const std::string& clip);
};

}  // namespace wl
