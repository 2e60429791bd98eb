#pragma once
// An area status effect on a projectile or spell object: when its object is destroyed, every
// accepted unit within `radius` that has an EffectControl gets the effect `effectName`.
// Nothing happens while the scene closes.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class AoeEffect : public Component {
 public:
  /// "Speed" or "Stun".
  std::string effectName;
  /// Strength passed on to the effect.
  float modifier = 1;
  /// Seconds the effect lasts.
  float duration = 3;
  float radius = 1;
  /// Visual effect at the blast; may be none.
  Ref<GameObject> explosionFx;
  float explosionFxDuration = 1;
  /// Visual effect attached to each affected unit; may be none.
  Ref<GameObject> effectFx;
  /// Sound group of the blast; empty for none.
  std::string sfx;
  /// Accepted tags; empty accepts every tag.
  std::vector<std::string> tags;
  bool isQuitting = false;

  bool IsTagAllowed(const std::string& tag) const;
  /// Handler of "SceneQuit".
  void SceneQuit(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<AoeEffect>& t) {
    t.Field("effectName", &AoeEffect::effectName)
        .Field("modifier", &AoeEffect::modifier)
        .Field("duration", &AoeEffect::duration)
        .Field("radius", &AoeEffect::radius)
        .Field("explosionFx", &AoeEffect::explosionFx)
        .Field("explosionFxDuration", &AoeEffect::explosionFxDuration)
        .Field("effectFx", &AoeEffect::effectFx)
        .Field("sfx", &AoeEffect::sfx)
        .Field("tags", &AoeEffect::tags)
        .State("isQuitting", &AoeEffect::isQuitting);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
};

}  // namespace wl
