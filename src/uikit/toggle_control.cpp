/*
 * Swaps the image's sprite to match the toggle's state, if an image is set.
 */
#include "uikit/toggle_control.h"

namespace wl {

void ToggleControl::onChecked(bool isChecked) {
  if (label) label->sprite = isChecked ? iconOn : iconOff;
}

WL_REGISTER_COMPONENT(ToggleControl);

}  // namespace wl
