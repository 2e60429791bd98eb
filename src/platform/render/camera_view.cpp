/*
 * Maps points between the world and a pixel viewport for a camera held as plain values. Both
 * directions take their scale from PixelsPerUnit, which reports 0 on a degenerate axis.
 */
#include "platform/render/camera_view.h"

namespace wl {

CameraView CameraView::ForViewport(Vector2 position, float size, const PixelRect& viewport) {
  CameraView view;
  view.position = position;
  view.size = size;
  // A viewport without height gets a square aspect rather than a division by zero.
  view.aspect = viewport.height > 0 ? viewport.width / viewport.height : 1.0f;
  return view;
}

Rect CameraView::WorldBounds() const {
  float hw = HalfWidth();
  return {position.x - hw, position.y - size, hw * 2, size * 2};
}

Vector2 CameraView::PixelsPerUnit(const PixelRect& viewport) const {
  float hw = HalfWidth();
  return {hw > 0 ? viewport.width / (2 * hw) : 0, size > 0 ? viewport.height / (2 * size) : 0};
}

Vector2 CameraView::WorldToScreen(Vector2 world, const PixelRect& viewport) const {
  Vector2 ppu = PixelsPerUnit(viewport);
  // Subtracted because screen y grows downwards: at 72 pixels per unit, a point one unit above the
  // centre lands 72 pixels higher.
  return {viewport.x + viewport.width / 2 + (world.x - position.x) * ppu.x,
          viewport.y + viewport.height / 2 - (world.y - position.y) * ppu.y};
}

Vector2 CameraView::ScreenToWorld(Vector2 screen, const PixelRect& viewport) const {
  Vector2 ppu = PixelsPerUnit(viewport);
  // A zero scale cannot be inverted, so the view's centre is returned.
  if (ppu.x <= 0 || ppu.y <= 0) return position;
  return {position.x + (screen.x - viewport.x - viewport.width / 2) / ppu.x,
          position.y - (screen.y - viewport.y - viewport.height / 2) / ppu.y};
}

}  // namespace wl
