#pragma once
// Small geometry shared by the kit.

#include "platform/core/math.h"

namespace wl {

struct Funstion {
  /// Degrees between the x axis and the vector from `vec1` to `vec2`, −180 … 180, negative
  /// when `vec2` lies below `vec1`; 0 for (nearly) equal points.
  static float AngleBetweenVector2(Vector2 vec1, Vector2 vec2);
};

}  // namespace wl
