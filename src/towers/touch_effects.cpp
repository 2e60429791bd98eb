/*
 * Polls the first touch each frame and passes its pixel position to TouchSwamp, which turns it
 * into a world position and spawns the effect.
 */
#include "towers/touch_effects.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace wl {

void TouchEffects::Update() {
  if (Time::timeScale() <= 0) return;
  if (Input::touchCount() < 1) return;
  Touch touch = Input::GetTouch(0);
  if (touch.phase != TouchPhase::Moved) return;
  TouchSwamp({touch.position.x, touch.position.y, 0});
}

void TouchEffects::TouchSwamp(Vector3 pos) {
  if (!touchGO) return;
  Vector3 at = pos;
  // With no main camera, the pixel coordinates serve as world coordinates unchanged.
  if (Camera* camera = Camera::main()) at = camera->ScreenToWorldPoint(pos);
  at.z = 0;
  Instantiate(touchGO.get(), at, 0.0f);
}

WL_REGISTER_COMPONENT(TouchEffects);

}  // namespace wl
