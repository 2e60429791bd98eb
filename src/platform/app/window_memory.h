#pragma once
// The window as the player left it: fullscreen or not (F11 toggles it) and, windowed, its
// size. Kept in the stored preferences ("Fullscreen", "WindowWidth", "WindowHeight"); the
// window opens at the command line's size and then takes the remembered one, unless
// --window chose a size.

#include "platform/render/screen.h"

namespace wl {

class WindowMemory {
 public:
  static constexpr const char* kFullscreen = "Fullscreen";
  static constexpr const char* kWidth = "WindowWidth";
  static constexpr const char* kHeight = "WindowHeight";
  /// Sizes outside these bounds are not a window anyone left (a damaged file): ignored.
  static constexpr int kMinSize = 320;
  static constexpr int kMaxSize = 16384;

  /// The remembered window; its size is 0 × 0 (keep) when `sizeGiven` or none is known.
  static WindowRequest Recall(bool sizeGiven);
  /// Asks the window for what Recall gives, when that differs from a plain window.
  static void Restore(bool sizeGiven);
  /// Fullscreen on or off (F11), at once and remembered.
  static void ToggleFullscreen();
  /// Remembers the windowed size now on the screen (at exit); a fullscreen window keeps the
  /// size it had before.
  static void Remember();
};

}  // namespace wl
