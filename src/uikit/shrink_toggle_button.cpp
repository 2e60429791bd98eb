/*
 * Tweens a toggle down to nine tenths of its rest scale on press and back on release, on real
 * time, in addition to the base toggle's own press handling.
 */
#include "uikit/shrink_toggle_button.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace wl {

namespace {
void ScaleTo(Transform* t, float to, float seconds) {
  Tweens::Scale(t, to, seconds).SetRealTime();
}
}  // namespace

void ShrinkToggleButton::Start() {
  defaultScale = transform()->localScale().x;
  // A rest scale of 0.8 gives a press scale of 0.72.
  pressScale = defaultScale - defaultScale / 10;
}

void ShrinkToggleButton::OnPointerDown() {
  Toggle::OnPointerDown();
  ScaleTo(transform(), pressScale, 0.1f);
}

void ShrinkToggleButton::OnPointerUp(bool inside) {
  Toggle::OnPointerUp(inside);
  ScaleTo(transform(), defaultScale, 0.1f);
}

void ShrinkToggleButton::OnApplicationPause(bool paused) {
  if (paused) ScaleTo(transform(), defaultScale, 0.2f);
}

WL_REGISTER_COMPONENT(ShrinkToggleButton);

}  // namespace wl
