/*
 * Counts landed blows and creates the slam on each multiple of `slamEvery`: 3 means blows 3, 6, 9.
 */
#include "combat/attack_slam.h"

#include <algorithm>

namespace wl {

void AttackSlam::Landed(Transform* target) {
  ++blowsLanded;
  GameObject* shock = slam.get();
  if (!shock || !target || blowsLanded % std::max(1, slamEvery) != 0) return;
  Destroy(Instantiate(shock, target->position(), 0.0f));
}

WL_REGISTER_COMPONENT(AttackSlam);

}  // namespace wl
