/*
 * Runs a real-time countdown as a routine, then deactivates or destroys the object.
 */
#include "uikit/delay_to_destory_rt.h"

#include "platform/core/game_object.h"

namespace wl {

void DelayToDestoryRT::OnEnable() { routine_ = StartRoutine(Expire()); }

void DelayToDestoryRT::ResetDelay() {
  if (routine_) StopRoutine(routine_);
  routine_ = isActiveAndEnabled() ? StartRoutine(Expire()) : RoutineHandle{};
}

Routine DelayToDestoryRT::Expire() {
  co_await WaitRealSeconds(time);
  // Forgotten before the object goes, so ResetDelay finds no finished routine to stop.
  routine_ = {};
  if (isDeactiveOnly) gameObject()->SetActive(false);
  else Destroy(gameObject());
}

WL_REGISTER_COMPONENT(DelayToDestoryRT);

}  // namespace wl
