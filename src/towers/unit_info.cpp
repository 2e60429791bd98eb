#include "towers/unit_info.h"

namespace wl {

WL_REGISTER_COMPONENT(UnitInfo);

}  // namespace wl
