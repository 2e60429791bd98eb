#pragma once
// The two celebration effects raised on the bus: a shower of coins and confetti. Each
// copy carries its own lifetime component; nothing here pools or removes them.

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class EffectManager : public Component {
 public:
  /// Kept for the scene's wiring; nothing reads it.
  Ref<GameObject> UI;
  Ref<GameObject> CoinDropPrelab;
  Ref<GameObject> ConfettiPrelab;

  /// "EffectManager_CoinDrop": a copy of CoinDropPrelab at (0, 2, 0).
  void CoinDrop(GameObject* sender, const Text& param, const Text& param2);
  /// "EffectManager_Confetti1": a copy of ConfettiPrelab at (0, 5, 0), turned 90 degrees
  /// about its own x axis.
  void Confetti1(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<EffectManager>& t) {
    t.Field("UI", &EffectManager::UI)
        .Field("CoinDropPrelab", &EffectManager::CoinDropPrelab)
        .Field("ConfettiPrelab", &EffectManager::ConfettiPrelab);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wl
