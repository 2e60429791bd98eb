#include "combat/cloud_bean.h"

namespace wl {

WL_REGISTER_COMPONENT(CloudBean);

}  // namespace wl
