#pragma once
// A vertical list view: dragging anywhere on it moves `content` up and down, kept between
// its top edge at the view's top and its bottom edge at the view's bottom. Works on the
// pointer alone, so it scrolls while the game is paused. Put a RectMask on the same
// object (or on the viewport) to hide the rows outside it.

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace wl {

class ScrollRect : public Selectable {
 public:
  /// The moved rectangle; anchor it to the top of the view (pivot y 1). May be empty.
  Ref<RectTransform> content;

  /// A list does not shrink or tint while it is held.
  ScrollRect() { pressedScale = 1; pressedColor = Color::White(); }

  /// Sets content's anchored y, kept within the scroll range.
  void SetScrollY(float y);
  /// The largest anchored y of content: its height beyond the view's (0 when it fits).
  float MaxScrollY() const;

  void OnPointerDown() override;
  void OnDrag(Vector2 screenPosition) override;

  static void Describe(TypeBuilder<ScrollRect>& t) {
    t.Base<Selectable>().Field("content", &ScrollRect::content);
  }

 private:
  bool PointerWorld(Vector2 screen, Vector2& world) const;
  bool dragging_ = false;
  float grabWorldY_ = 0;
  float grabScrollY_ = 0;
};

}  // namespace wl
