#include "progress/common.h"

namespace wl {

float Common::SpeedGame = 1;

}  // namespace wl
