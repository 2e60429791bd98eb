/*
 * Clamps the count to the images present, so 5 on a row of three lights 3, and skips empty image
 * references.
 */
#include "uikit/star_row.h"

#include <algorithm>

namespace wl {

void StarRow::SetStars(int n) {
  lit = std::clamp(n, 0, static_cast<int>(stars.size()));
  for (size_t i = 0; i < stars.size(); ++i)
    if (Image* image = stars[i].get()) image->sprite = static_cast<int>(i) < lit ? starOn : starOff;
}

WL_REGISTER_COMPONENT(StarRow);

}  // namespace wl
