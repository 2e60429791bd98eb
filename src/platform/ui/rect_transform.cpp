/*
 * Computes an interface object's rectangle and local position from its parent's rectangle. rect()
 * and Layout() look the parent up, climbing through rect transforms until a canvas, a plain object
 * or the root ends the climb; RectIn and LayoutIn are given it. LayoutIn remembers where it put
 * the object, which is how the next call notices that other code moved the transform.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace wl {

namespace {
// The rectangle children are laid out in: a canvas's own object spans the canvas.
Rect ParentRect(const RectTransform* rt) {
  Transform* parent = rt->transform()->parent();
  if (!parent) return {-50, -50, 100, 100};
  GameObject* p = parent->gameObject();
  if (Canvas* canvas = p->GetComponent<Canvas>()) {
    Vector2 s = canvas->size();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
  }
  if (RectTransform* prt = p->GetComponent<RectTransform>()) return prt->rect();
  return {-50, -50, 100, 100};
}
}  // namespace

Rect RectTransform::rect() const {
  if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
    Vector2 s = canvas->size();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
  }
  return RectIn(ParentRect(this));
}

Rect RectTransform::RectIn(const Rect& pr) const {
  // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give a width of 180; pivot 0.5
  // then puts the left edge at -90.
  Vector2 span{(anchorMax.x - anchorMin.x) * pr.width, (anchorMax.y - anchorMin.y) * pr.height};
  Vector2 size = span + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 size) {
  Rect pr = ParentRect(this);
  // Inverse of RectIn: a span of 200 and a wanted width of 180 store -20.
  Vector2 span{(anchorMax.x - anchorMin.x) * pr.width, (anchorMax.y - anchorMin.y) * pr.height};
  sizeDelta = size - span;
}

void RectTransform::Layout() {
  if (gameObject()->GetComponent<Canvas>()) return;  // the canvas places itself
  LayoutIn(ParentRect(this));
}

bool RectTransform::LayoutIn(const Rect& pr) {
  Transform* t = transform();
  Vector3 local = t->localPosition();
  const Inputs inputs{pr, anchorMin, anchorMax, pivot, anchoredPosition, local};
  if (placed_ && inputs == lastInputs_) return false;
  // Code that moved the transform moved the anchored position with it.
  if (placed_ && (local.x != lastPlaced_.x || local.y != lastPlaced_.y)) {
    // If x was placed at 10 and is now 15, the anchored x gains 5, so with unchanged anchors the
    // placement below gives 15 again instead of undoing the move.
    anchoredPosition.x += local.x - lastPlaced_.x;
    anchoredPosition.y += local.y - lastPlaced_.y;
  }
  Vector2 amin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
  Vector2 amax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
  Vector2 ref = amin + Vector2{(amax.x - amin.x) * pivot.x, (amax.y - amin.y) * pivot.y};
  Vector3 placed{ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, local.z};
  t->SetLocalPosition(placed);
  lastPlaced_ = placed;
  placed_ = true;
  // Stores the position as placed, not as read, so an untouched object compares equal on the next
  // call.
  lastInputs_ = {pr, anchorMin, anchorMax, pivot, anchoredPosition, placed};
  return true;
}

void RectTransform::GetWorldCorners(Vector2& min, Vector2& max) const {
  Rect r = rect();
  Affine2 m = transform()->localToWorld();
  Vector2 c[4] = {m.TransformPoint({r.x, r.y}), m.TransformPoint({r.x + r.width, r.y}),
                  m.TransformPoint({r.x, r.y + r.height}), m.TransformPoint({r.x + r.width, r.y + r.height})};
  min = max = c[0];
  // Rotation or a negative scale can reorder the corners, so all four are compared.
  for (const Vector2& p : c) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
}

WL_REGISTER_COMPONENT(RectTransform);

}  // namespace wl
