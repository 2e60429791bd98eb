/*
 * Tracks the press and shows it as a tint and a scale each frame. A press needs an interactable
 * control, but a release clears the flag regardless, so a control disabled while held does not
 * stay pressed.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace wl {

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown() {
  if (!IsInteractable()) return;
  pressed_ = true;
}

void Selectable::OnPointerUp(bool) { pressed_ = false; }

void Selectable::LateUpdate() {
  bool usable = IsInteractable();
  if (Graphic* g = targetGraphic.get()) {
    Color c = !usable ? disabledColor : (pressed_ ? pressedColor : normalColor);
    c.a *= 1;  // the state colours tint; fades act on the graphic's own alpha elsewhere
    g->color = {c.r, c.g, c.b, g->color.a};
  }
  Transform* t = transform();
  if (pressed_ && usable && pressedScale != 1) {
    if (!scaled_) {
      // Saved once per press: taking the scale again each frame would compound it, 0.95 and then
      // 0.9025.
      restScale_ = t->localScale();
      t->SetLocalScale(restScale_ * pressedScale);
      scaled_ = true;
    }
  } else if (scaled_) {
    t->SetLocalScale(restScale_);
    scaled_ = false;
  }
}

}  // namespace wl
