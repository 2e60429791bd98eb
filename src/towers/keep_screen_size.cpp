#include "towers/keep_screen_size.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace wl {

void KeepScreenSize::OnEnable() {
  // Looked up when shown rather than every frame; the camera outlives what it shows.
  if (!control_) control_ = CameraControl::Main();
}

void KeepScreenSize::LateUpdate() {
  Transform* t = transform();
  const Vector3 now = t->localScale();
  if (!known_ || !(now == written_)) base_ = now;
  known_ = true;
  const CameraControl* control = control_.get();
  const float zoom = control ? std::max(control->zoom, 1.0f) : 1.0f;
  written_ = {base_.x / zoom, base_.y / zoom, base_.z};
  if (!(written_ == now)) t->SetLocalScale(written_);
}

WL_REGISTER_COMPONENT(KeepScreenSize);

}  // namespace wl
