#include "ads/appaditem.h"

namespace wl {

WL_REGISTER_COMPONENT(appaditem);

}  // namespace wl
