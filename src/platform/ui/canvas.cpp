/*
 * Works out the canvas size from the screen and the reference resolution, and keeps the canvas
 * listed in UiLayout while it is enabled.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_layout.h"

namespace wl {

Vector2 Canvas::size() const {
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
  float lw = std::log2(sw / rw), lh = std::log2(sh / rh);
  // Blending the logarithms makes 0.5 the geometric mean of both ratios: a doubled width with an
  // unchanged height scales by about 1.41.
  float scale = std::exp2(lw + (lh - lw) * Mathf::Clamp01(matchWidthOrHeight));
  return {sw / scale, sh / scale};
}

float Canvas::unitsPerPixel() const {
  Camera* cam = Camera::main();
  float worldHeight = 2 * (cam ? cam->orthographicSize : 5.625f);
  return worldHeight / size().y;
}

void Canvas::OnEnable() {
  if (UiLayout* l = UiLayout::Get()) l->Add(this);
}

void Canvas::OnDisable() {
  if (UiLayout* l = UiLayout::Get()) l->Remove(this);
}

WL_REGISTER_COMPONENT(Canvas);

}  // namespace wl
