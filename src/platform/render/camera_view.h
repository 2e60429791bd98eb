#pragma once
// The orthographic camera's view as a value: what part of the world it shows and how world
// points map to pixels of a viewport. World y points up; screen y points down, (0, 0) at the
// viewport's top-left corner.

#include "platform/core/math.h"

namespace wl {

/// A rectangle of the screen in pixels: (x, y) is its top-left corner, y grows downwards.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool operator==(const PixelRect&) const = default;
};

struct CameraView {
  Vector2 position;            ///< world point at the centre of the view
  float size = 5;              ///< half the visible height, in world units; must be > 0
  float aspect = 16.0f / 9.0f; ///< visible width / visible height

  /// A view whose aspect matches the viewport's (the usual case).
  static CameraView ForViewport(Vector2 position, float size, const PixelRect& viewport);

  float HalfWidth() const { return size * aspect; }
  /// The visible world rectangle (lower-left corner and size).
  Rect WorldBounds() const;
  /// Pixels per world unit along x and y for this viewport. They differ only when the
  /// aspect does not match the viewport's, in which case the picture is stretched.
  Vector2 PixelsPerUnit(const PixelRect& viewport) const;

  /// World point to a screen point in pixels (the viewport's offset included).
  Vector2 WorldToScreen(Vector2 world, const PixelRect& viewport) const;
  /// Screen point in pixels back to the world; the inverse of WorldToScreen.
  Vector2 ScreenToWorld(Vector2 screen, const PixelRect& viewport) const;
};

}  // namespace wl
