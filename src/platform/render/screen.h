#pragma once
// Size of the drawing surface in pixels; the render back end keeps it current (window
// resizes), headless runs keep the configured size.

namespace wl {

/// What the game asks of its window: fullscreen (on the whole desktop) or windowed, and a
/// windowed size (0 × 0 keeps the size it has).
struct WindowRequest {
  bool fullscreen = false;
  int width = 0;
  int height = 0;
};

class Screen {
 public:
  static int width();
  static int height();
  static float aspect() { return height() > 0 ? static_cast<float>(width()) / height() : 1.0f; }
  /// Set by the render back end.
  static void SetSize(int width, int height);
  /// Asks the window for `request` at the next drawn frame (headless runs only note it).
  static void RequestWindow(const WindowRequest& request);
  /// Whether fullscreen was asked for last.
  static bool fullscreen();
  /// The request not yet applied, once; false when none is waiting (the render back end).
  static bool TakeWindowRequest(WindowRequest& out);
};

}  // namespace wl
