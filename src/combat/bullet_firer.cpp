/*
 * Turns the object to face a direction, converting the atan2 angle from radians to degrees.
 */
#include "combat/bullet_firer.h"

#include <cmath>

#include "platform/core/transform.h"

namespace wl {

void BulletFirer::LookAtDirection2D(Vector2 direction) {
  if (freezeRotation) return;
  transform()->SetRotation(std::atan2(direction.y, direction.x) * 57.29578f);
}

WL_REGISTER_COMPONENT(BulletFirer);

}  // namespace wl
