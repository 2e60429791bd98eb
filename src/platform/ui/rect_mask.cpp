/*
 * Tests a point, edges included, against the axis-aligned box around the object's world corners,
 * so a rotated mask accepts its whole bounding box.
 */
#include "platform/ui/rect_mask.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace wl {

bool RectMask::Contains(Vector2 world) const {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return true;
  Vector2 min, max;
  rt->GetWorldCorners(min, max);
  return world.x >= min.x && world.x <= max.x && world.y >= min.y && world.y <= max.y;
}

WL_REGISTER_COMPONENT(RectMask);

}  // namespace wl
