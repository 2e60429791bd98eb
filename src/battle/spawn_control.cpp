/*
 * Runs a marker along a list of points by chaining one tween per leg, each starting the next when
 * it completes, and hides the marker at the end.
 */
#include "battle/spawn_control.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace wl {

void SpawnControl::Start() { gameObject()->SetActive(false); }

void SpawnControl::Play() {
  if (anim.points.empty()) return;
  Tweens::KillAll(transform());  // a wave started during a run restarts it
  gameObject()->SetActive(true);
  transform()->SetPosition(anim.points.front());
  MoveFrom(0);
}

void SpawnControl::MoveFrom(size_t index) {
  // A path of one point ends here at once, so its marker is hidden again straight away.
  if (index + 1 >= anim.points.size()) {
    onComplete();
    return;
  }
  float total = 0;
  for (size_t i = 1; i < anim.points.size(); ++i)
    total += Vector3::Distance(anim.points[i - 1], anim.points[i]);
  float leg = Vector3::Distance(anim.points[index], anim.points[index + 1]);
  // Time is shared by length: legs of 3 and 1 in 2 seconds take 1.5 and 0.5. Coinciding points
  // give a total of 0 and no division.
  float seconds = total > 0 ? anim.duration * leg / total : 0;
  Tweens::Move(transform(), anim.points[index + 1], seconds)
      .SetEase(Ease::Linear)
      .OnComplete([this, index] { MoveFrom(index + 1); });
}

void SpawnControl::onComplete() { gameObject()->SetActive(false); }

WL_REGISTER_COMPONENT(SpawnControl);

}  // namespace wl
