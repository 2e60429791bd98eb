#pragma once

#include <functional>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace wl {

/// A value between two bounds, shown by a fill and a handle, dragged horizontally.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  /// A slider keeps its size while held: shrinking it under the finger would shift the
  /// value away from the pointer.
  Slider() { pressedScale = 1; }

  /// Clamps (and rounds for whole numbers), then notifies when it changed.
  void SetValue(float v);
  float normalizedValue() const;
  int AddListener(std::function<void(float)> listener);
  /// Pointer drag at a screen position (sent by the interface input pass).
  void OnDrag(Vector2 screenPosition) override;

  static void Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
  }

 protected:
  void LateUpdate() override;

 private:
  std::vector<std::pair<int, std::function<void(float)>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace wl
