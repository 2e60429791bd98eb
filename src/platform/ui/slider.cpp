/*
 * Maps the pointer's x across the slider's world rectangle to a value, and the value back to
 * anchors. Drags go through SetValue, which notifies listeners; LateUpdate reads value itself, so
 * a direct write to the field shows too but notifies no one.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace wl {

float Slider::normalizedValue() const {
  return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v) {
  v = Mathf::Clamp(v, minValue, maxValue);
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding, so with whole numbers a drag from 3.1 to 3.4 stays at 3 silently.
  if (v == value) return;
  value = v;
  auto copy = listeners_;
  for (auto& l : copy) l.second(value);
}

int Slider::AddListener(std::function<void(float)> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Slider::OnDrag(Vector2 screen) {
  if (!IsInteractable()) return;
  RectTransform* rt = GetComponent<RectTransform>();
  Camera* cam = Camera::main();
  if (!rt || !cam) return;
  Vector2 min, max;
  rt->GetWorldCorners(min, max);
  Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  // With edges at -2 and 2, a pointer at 1 gives 0.75, or 7.5 for bounds 0 to 10.
  float t = max.x > min.x ? (w.x - min.x) / (max.x - min.x) : 0.0f;
  SetValue(minValue + Mathf::Clamp01(t) * (maxValue - minValue));
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  float n = Mathf::Clamp01(normalizedValue());
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {n, 1};
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {n, 0};
    handle->anchorMax = {n, 1};
  }
}

WL_REGISTER_COMPONENT(Slider);

}  // namespace wl
