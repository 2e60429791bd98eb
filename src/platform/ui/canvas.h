#pragma once
// The root of an interface: lays its RectTransform children out in reference pixels and
// places them in the world in front of the main camera, so one reference pixel is
// (camera height in world units / reference height) world units. Interface objects are
// therefore ordinary transforms with world positions in camera units (a toast moved 0.35
// units down moves 0.35 units on screen whatever the window size).

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class Canvas : public Component {
 public:
  /// Size the interface is authored for, in reference pixels.
  Vector2 referenceResolution{1920, 1080};
  /// 0 scales to match the width, 1 to match the height.
  float matchWidthOrHeight = 1;
  /// Canvases draw by this order, above the world.
  int sortingOrder = 0;

  /// The canvas size in reference pixels for the current screen (one axis matches the
  /// reference, the other follows the aspect).
  Vector2 size() const;
  /// World units per reference pixel.
  float unitsPerPixel() const;

  static void Describe(TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wl
