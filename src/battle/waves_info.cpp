#include "battle/waves_info.h"

namespace wl {

WL_REGISTER_COMPONENT(WavesInfo);

}  // namespace wl
