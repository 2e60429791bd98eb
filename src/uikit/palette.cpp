#include "uikit/palette.h"

namespace wl {

WL_REGISTER_COMPONENT(Palette);

}  // namespace wl
