/*
 * Start launches a routine that waits out effectDuration, stops the particle systems under the
 * object and destroys it one second later.
 */
#include "towers/fire_storm_spell.h"

#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"

namespace wl {

void FireStormSpell::Start() { StartRoutine(Burn()); }

Routine FireStormSpell::Burn() {
  co_await WaitSeconds(effectDuration);
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->Stop();
  Destroy(gameObject(), 1);
}

WL_REGISTER_COMPONENT(FireStormSpell);

}  // namespace wl
