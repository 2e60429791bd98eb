#pragma once

#include <string>
#include <vector>

#include "combat/ai_feature.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

/// A touch heal on a trigger collider: an accepted unit below its full hit points that
/// stays in the trigger gets `healAmount` back, one unit per `cooldown` seconds. Ready at
/// once. A dead healer heals no more.
class Heal : public AiFeature {
 public:
  int healAmount = 1;
  float cooldown = 3;
  /// Shown as a child of the healed unit for `healVisualDuration`; may be none.
  Ref<GameObject> healVisualPrefab;
  float healVisualDuration = 1;
  /// Accepted tags; empty accepts every tag.
  std::vector<std::string> tags;
  float cooldownCounter = 0;

  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<Heal>& t) {
    t.Base<AiFeature>()
        .Field("healAmount", &Heal::healAmount)
        .Field("cooldown", &Heal::cooldown)
        .Field("healVisualPrefab", &Heal::healVisualPrefab)
        .Field("healVisualDuration", &Heal::healVisualDuration)
        .Field("tags", &Heal::tags)
        .State("cooldownCounter", &Heal::cooldownCounter);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay2D(Collider2D* other) override;
};

}  // namespace wl
