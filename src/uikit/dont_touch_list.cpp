/*
 * Tells whether a world point is clear of the listed squares, and keeps one shared instance.
 */
#include "uikit/dont_touch_list.h"

#include <cmath>

namespace wl {

Ref<DontTouchList> DontTouchList::instane;

void DontTouchList::Awake() {
  // The first one awake stays; later ones do not replace it.
  if (!instane) instane = this;
}

bool DontTouchList::isTouch(Vector3 point) const {
  for (const Ref<Transform>& t : posNotTouch) {
    if (!t) continue;
    Vector3 p = t->position();
    if (std::fabs(point.x - p.x) < kHalfWidth && std::fabs(point.y - p.y) < kHalfWidth) return false;
  }
  return true;
}

WL_REGISTER_COMPONENT(DontTouchList);

}  // namespace wl
