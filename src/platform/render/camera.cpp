/*
 * Picks the camera to draw with and converts between screen pixels and world units, both
 * conversions sharing the scale from pixelsPerUnit.
 */
#include "platform/render/camera.h"

#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace wl {

Camera* Camera::main() {
  Camera* any = nullptr;
  World* w = World::Current();
  if (!w) return nullptr;
  for (GameObject* go : w->objects()) {
    if (!go || !go->activeInHierarchy()) continue;
    Camera* c = go->GetComponent<Camera>();
    if (!c || !c->enabled()) continue;
    if (go->tag == "MainCamera") return c;
    // Remembered as a fallback while the search goes on, since a tagged camera may come later in
    // the list.
    if (!any) any = c;
  }
  return any;
}

float Camera::aspect() const { return Screen::aspect(); }

float Camera::pixelsPerUnit() const {
  // With height 720 and size 5.625 this is 720 / 11.25 = 64; a size of zero or less gives 1,
  // avoiding the division.
  return orthographicSize > 0 ? Screen::height() / (2 * orthographicSize) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float ppu = pixelsPerUnit();
  Vector3 c = transform()->position();
  return {c.x + (screen.x - Screen::width() * 0.5f) / ppu,
          c.y + (screen.y - Screen::height() * 0.5f) / ppu, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  float ppu = pixelsPerUnit();
  Vector3 c = transform()->position();
  return {(world.x - c.x) * ppu + Screen::width() * 0.5f,
          (world.y - c.y) * ppu + Screen::height() * 0.5f, world.z};
}

WL_REGISTER_COMPONENT(Camera);

}  // namespace wl
