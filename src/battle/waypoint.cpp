#include "battle/waypoint.h"

namespace wl {

WL_REGISTER_COMPONENT(Waypoint);

}  // namespace wl
