/*
 * Runs one showing of a bubble, from activation to deactivation. Enabling starts the wobble and a
 * delayed shrink, and the end of the shrink switches the object off. Meanwhile LateUpdate keeps
 * moving the bubble to its target plus the offset.
 */
#include "uikit/message_face.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace wl {

void MessageFace::setTarget(Transform* t, Vector3 a) {
  target_ = t;
  addon_ = a;
  // Places the bubble at once instead of waiting for the next LateUpdate.
  Follow();
}

void MessageFace::setIcon(const Sprite& i) {
  if (icon) icon->sprite = i;
}

void MessageFace::setBackgroudColor(Color c) {
  if (background) background->color = c;
}

void MessageFace::OnEnable() {
  Tweens::ShakeScale(transform(), 1.0f, 0.2f, 10, 40).SetEase(Ease::InQuint);
  // The shrink runs from 2.5 s to 3.3 s and leaves the scale at 0, so whoever reuses the bubble
  // must set its scale again.
  Tweens::Scale(transform(), 0.0f, 0.8f).SetDelay(2.5f).SetEase(Ease::InBack).OnComplete([this] {
    target_ = nullptr;
    gameObject()->SetActive(false);
  });
}

void MessageFace::OnDisable() {
  // Parked or given back early: the next showing starts its own tweens.
  Tweens::KillAll(transform());
}

void MessageFace::Follow() {
  Transform* t = target_.get();
  if (t && t->gameObject()->activeInHierarchy()) transform()->SetPosition(t->position() + addon_);
}

void MessageFace::LateUpdate() { Follow(); }

WL_REGISTER_COMPONENT(MessageFace);

}  // namespace wl
