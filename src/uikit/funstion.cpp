/*
 * Turns the line between two points into a signed angle through the arccosine of its normalised x
 * part.
 */
#include "uikit/funstion.h"

#include <algorithm>
#include <cmath>

namespace wl {

float Funstion::AngleBetweenVector2(Vector2 vec1, Vector2 vec2) {
  const float dx = vec2.x - vec1.x, dy = vec2.y - vec1.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. From (0, 0) to
  // (0, -2) the ratio is 0, so 90 degrees, which the sign of dy makes -90.
  const float angle = std::acos(std::clamp(dx / length, -1.0f, 1.0f)) * 57.29578f;
  return dy < 0 ? -angle : angle;
}

}  // namespace wl
