/*
 * Spawns a celebration effect for each of two bus events, listening only while the component is
 * enabled.
 */
#include "uikit/effect_manager.h"

namespace wl {

void EffectManager::OnEnable() {
  EventManager::StartListening("EffectManager_CoinDrop", this, &EffectManager::CoinDrop);
  EventManager::StartListening("EffectManager_Confetti1", this, &EffectManager::Confetti1);
}

void EffectManager::OnDisable() {
  // The pairs of name and method must match those in OnEnable, so an event added there needs its
  // line here too.
  EventManager::StopListening("EffectManager_CoinDrop", this, &EffectManager::CoinDrop);
  EventManager::StopListening("EffectManager_Confetti1", this, &EffectManager::Confetti1);
}

void EffectManager::CoinDrop(GameObject*, const Text&, const Text&) {
  // With no template set the event passes without effect.
  if (CoinDropPrelab) Instantiate(CoinDropPrelab.get(), Vector3{0, 2, 0}, 0.0f);
}

void EffectManager::Confetti1(GameObject*, const Text&, const Text&) {
  if (!ConfettiPrelab) return;
  // The copy is turned after it is placed; Rotate changes its orientation and leaves the position
  // at (0, 5, 0).
  if (GameObject* copy = Instantiate(ConfettiPrelab.get(), Vector3{0, 5, 0}, 0.0f))
    copy->transform()->Rotate({90, 0, 0});
}

WL_REGISTER_COMPONENT(EffectManager);

}  // namespace wl
