#include "towers/building_place.h"

namespace wl {

WL_REGISTER_COMPONENT(BuildingPlace);

}  // namespace wl
