#pragma once
// Size of the drawing surface in pixels; the render back end keeps it current (window
// resizes), headless runs keep the configured size.

namespace wl {

class Screen {
 public:
  static int width();
  static int height();
  static float aspect() { return height() > 0 ? static_cast<float>(width()) / height() : 1.0f; }
  /// Set by the render back end.
  static void SetSize(int width, int height);
};

}  // namespace wl
