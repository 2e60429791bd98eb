#pragma once
// Placement of an interface object inside its parent's rectangle, in reference pixels:
// anchors (fractions of the parent rectangle), pivot (fraction of its own), size delta
// (added to the anchors' span) and anchored position (pivot offset from the anchors).
// The layout pass turns these into the object's local position each frame; code that moves
// the transform directly moves the anchored position with it.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{0, 0};

  /// Own rectangle in local reference pixels (origin at the pivot).
  Rect rect() const;
  /// Lower-left and upper-right corners in world units.
  void GetWorldCorners(Vector2& min, Vector2& max) const;
  /// Sets the size keeping the anchors.
  void SetSize(Vector2 size);
  /// Applies anchors to the transform now (the layout pass does it every frame).
  void Layout();
  /// rect() when the parent's rectangle is `parent` (the layout pass knows it already).
  Rect RectIn(const Rect& parent) const;
  /// Layout() when the parent's rectangle is `parent`. Returns whether the object was
  /// placed: nothing is done when the inputs are those of the last placement.
  bool LayoutIn(const Rect& parent);

  static void Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
  }

 private:
  friend class UiLayout;
  struct Inputs {
    Rect parent;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition;
    Vector3 local;
    bool operator==(const Inputs&) const = default;
  };
  Vector3 lastPlaced_{};
  bool placed_ = false;
  Inputs lastInputs_{};
};

}  // namespace wl
