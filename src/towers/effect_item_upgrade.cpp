/*
 * Starts both particle systems on entering view and stops them on leaving, skipping unset ones.
 */
#include "towers/effect_item_upgrade.h"

namespace wl {

void effectItemUpgrade::OnBecameVisible() {
  if (a1) a1->Play();
  if (a2) a2->Play();
}

void effectItemUpgrade::OnBecameInvisible() {
  if (a1) a1->Stop();
  if (a2) a2->Stop();
}

WL_REGISTER_COMPONENT(effectItemUpgrade);

}  // namespace wl
