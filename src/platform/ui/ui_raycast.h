#pragma once
// Which interface objects are under a screen point: those whose rectangle contains it and
// that have a graphic accepting hits, in an active branch whose canvas groups block
// raycasts. Topmost first (canvas sorting order, then later siblings over earlier ones,
// children over parents).

#include <vector>

#include "platform/core/math.h"

namespace wl {

class GameObject;

class UiRaycast {
 public:
  static std::vector<GameObject*> RaycastAll(Vector2 screenPosition);
  static bool IsPointerOverUI(Vector2 screenPosition);
};

}  // namespace wl
