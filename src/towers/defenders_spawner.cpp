#include "towers/defenders_spawner.h"

namespace wl {

WL_REGISTER_COMPONENT(DefendersSpawner);

}  // namespace wl
