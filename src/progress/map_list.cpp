#include "progress/map_list.h"

namespace wl {

WL_REGISTER_COMPONENT(MapList);

}  // namespace wl
