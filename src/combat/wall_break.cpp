#include "combat/wall_break.h"

namespace wl {

WL_REGISTER_COMPONENT(WallBreak);

}  // namespace wl
