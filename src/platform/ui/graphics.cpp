// Content registration of the plain interface graphics.
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

namespace wl {
WL_REGISTER_COMPONENT(Image);
WL_REGISTER_COMPONENT(RawImage);
}  // namespace wl
