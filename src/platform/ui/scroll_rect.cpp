/*
 * Turns a vertical drag into the content's anchored y. OnPointerDown clears the drag state, the
 * first OnDrag after it records the grab point, and later ones scroll by the whole distance from
 * there, so rounding does not add up. Drags go through SetScrollY, which clamps and then lays the
 * content out at once.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace wl {

namespace {
// World units per reference pixel of the rectangle's canvas (its world height over its
// height in pixels), so a drag moves the content exactly under the finger.
float UnitsPerPixel(const RectTransform* rt) {
  Vector2 min, max;
  rt->GetWorldCorners(min, max);
  float h = rt->rect().height;
  return h > 0 ? (max.y - min.y) / h : 0.0f;
}
}  // namespace

float ScrollRect::MaxScrollY() const {
  RectTransform* c = content.get();
  RectTransform* view = GetComponent<RectTransform>();
  if (!c || !view) return 0;
  // Content 500 high in a view 300 high scrolls from 0 to 200.
  return std::max(0.0f, c->rect().height - view->rect().height);
}

void ScrollRect::SetScrollY(float y) {
  RectTransform* c = content.get();
  if (!c) return;
  c->anchoredPosition.y = Mathf::Clamp(y, 0.0f, MaxScrollY());
  c->Layout();
}

bool ScrollRect::PointerWorld(Vector2 screen, Vector2& world) const {
  Camera* cam = Camera::main();
  if (!cam) return false;
  world = Vector2(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
  return true;
}

void ScrollRect::OnPointerDown() {
  Selectable::OnPointerDown();
  dragging_ = false;
}

void ScrollRect::OnDrag(Vector2 screen) {
  RectTransform* c = content.get();
  Vector2 world;
  if (!c || !IsInteractable() || !PointerWorld(screen, world)) return;
  if (!dragging_) {
    dragging_ = true;
    grabWorldY_ = world.y;
    grabScrollY_ = c->anchoredPosition.y;
    return;
  }
  float perPixel = UnitsPerPixel(c);
  if (perPixel <= 0) return;
  // At 0.01 world units per pixel, a pointer 2 units above the grab point adds 200 to the starting
  // scroll.
  SetScrollY(grabScrollY_ + (world.y - grabWorldY_) / perPixel);
}

WL_REGISTER_COMPONENT(ScrollRect);

}  // namespace wl
