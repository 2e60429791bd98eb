/*
 * Runs the spell as one timed routine that opens and closes a flag, while the physics callback
 * hands out statuses only when that flag is up. Counted from Start(), the ice holds from second 1
 * to 6 and the object goes at 9.
 */
#include "towers/ice_spell.h"

#include "audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tweens.h"

namespace wl {

void IceSpell::Start() { StartRoutine(Freeze()); }

Routine IceSpell::Freeze() {
  co_await WaitSeconds(kHoldDelay);
  isSlowalbe = true;
  if (!sfx.empty())
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(sfx);
  co_await WaitSeconds(kHoldSeconds);
  isSlowalbe = false;
  if (ParticleSystem* s = snow.get()) s->Stop();
  if (SpriteRenderer* l = lake.get()) Tweens::Fade(l, 0.0f, kThawSeconds);
  // The delay equals the fade's length, so the lake is not cut off halfway.
  Destroy(gameObject(), kThawSeconds);
}

void IceSpell::OnTriggerStay2D(Collider2D* other) {
  if (!isSlowalbe || !other) return;
  if (!other->CompareTag("Enemy") && !other->CompareTag("FlyingEnemy")) return;
  statuses_.Attach(other->gameObject(), smartFire.get());
}

WL_REGISTER_COMPONENT(IceSpell);

}  // namespace wl
