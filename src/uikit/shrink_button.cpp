#include "uikit/shrink_button.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace wl {

namespace {
// Both shrinking controls read their rest size at their first frame and tween on real time.
void Rest(Transform* t, float& defaultScale, float& pressScale) {
  defaultScale = t->localScale().x;
  pressScale = defaultScale - defaultScale / 10;
}

void ScaleTo(Transform* t, float to, float seconds) {
  Tweens::Scale(t, to, seconds).SetRealTime();
}
}  // namespace

void ShrinkButton::Start() { Rest(transform(), defaultScale, pressScale); }

void ShrinkButton::OnPointerDown() {
  Button::OnPointerDown();
  ScaleTo(transform(), pressScale, 0.1f);
}

void ShrinkButton::OnPointerUp(bool inside) {
  Button::OnPointerUp(inside);
  ScaleTo(transform(), defaultScale, 0.1f);
}

void ShrinkButton::OnApplicationPause(bool paused) {
  // Leaving the app mid-press never leaves the button small.
  if (paused) ScaleTo(transform(), defaultScale, 0.2f);
}

WL_REGISTER_COMPONENT(ShrinkButton);

}  // namespace wl
