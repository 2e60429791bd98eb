/*
 * Plays the banner from OnEnable rather than Start, so every activation replays the effect, sound
 * and animation and starts a new Run, which ends by switching the object off.
 */
#include "battle/warning_manager.h"

#include "platform/render/particle_system.h"

namespace wl {

void WarningManager::OnEnable() {
  if (skullEffect)
    if (GameObject* fx = Instantiate(skullEffect.get(), Vector3{}, 0.0f)) {
      if (auto* particles = fx->GetComponent<ParticleSystem>()) particles->Play();
      // One burst per warning: gone once its particles have had their time.
      Destroy(fx, kEffectSeconds);
    }
  AudioSource* source = sound ? sound.get() : GetComponent<AudioSource>();
  if (source) source->Play();
  Show("WARNING");
  Animator* animator = anim ? anim.get() : GetComponent<Animator>();
  if (animator) animator->Play("Warning");
  StartRoutine(Run());
}

void WarningManager::Show(const char* t) {
  if (text) text->SetText(t);
}

// The full word stands for 3 s, two shorter forms follow at 0.3 s each, and so on: 3 + 3 × 0.3 +
// 1.2 = 5.1 s in total, just longer than kEffectSeconds.
Routine WarningManager::Run() {
  co_await WaitSeconds(3);
  Show("WARNIN");
  co_await WaitSeconds(0.3f);
  Show("WARNI");
  co_await WaitSeconds(0.3f);
  Show("WARN");
  co_await WaitSeconds(0.3f);
  Show("WAR");
  co_await WaitSeconds(1.2f);
  Show("");
  gameObject()->SetActive(false);
}

WL_REGISTER_COMPONENT(WarningManager);

}  // namespace wl
