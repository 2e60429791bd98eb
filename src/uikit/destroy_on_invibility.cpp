/*
 * Hands the object to a delayed Destroy when it turns invisible.
 */
#include "uikit/destroy_on_invibility.h"

#include "platform/core/game_object.h"

namespace wl {

void DestroyOnInvibility::OnBecameInvisible() { Destroy(gameObject(), time); }

WL_REGISTER_COMPONENT(DestroyOnInvibility);

}  // namespace wl
