/*
 * Registers the skill component; its behaviour is defined in the header.
 */
#include "towers/flurry_strike_effect.h"

namespace wl {

WL_REGISTER_COMPONENT(FlurryStrikeEffect);

}  // namespace wl
