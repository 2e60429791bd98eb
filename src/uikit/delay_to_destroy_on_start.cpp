/*
 * Hands the object to a delayed Destroy when Start runs.
 */
#include "uikit/delay_to_destroy_on_start.h"

#include "platform/core/game_object.h"

namespace wl {

void DelayToDestroyOnStart::Start() { Destroy(gameObject(), time); }

WL_REGISTER_COMPONENT(DelayToDestroyOnStart);

}  // namespace wl
