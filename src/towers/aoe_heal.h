#pragma once

#include <string>
#include <vector>

#include "combat/ai_feature.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/physics/circle_collider_2d.h"

namespace wl {

/// A healing aura: every `cooldown` seconds each accepted unit within the radius that is
/// below its full hit points gets `healAmount` back, with `healVisualPrefab` shown on it.
/// The first heal comes at the first fixed step. A dead healer heals no more.
class AoeHeal : public AiFeature {
 public:
  int healAmount = 1;
  /// Only its radius is used (times this object's local x scale); it never acts as a trigger.
  Ref<CircleCollider2D> radius;
  float cooldown = 3;
  /// Shown as a child of each healed unit for `healVisualDuration`; may be none.
  Ref<GameObject> healVisualPrefab;
  float healVisualDuration = 1;
  /// Accepted tags; empty accepts every tag.
  std::vector<std::string> tags;
  float cooldownCounter = 0;
  /// The animator on this object or an ancestor; may be none.
  Ref<Animator> anim;

  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<AoeHeal>& t) {
    t.Base<AiFeature>()
        .Field("healAmount", &AoeHeal::healAmount)
        .Field("radius", &AoeHeal::radius)
        .Field("cooldown", &AoeHeal::cooldown)
        .Field("healVisualPrefab", &AoeHeal::healVisualPrefab)
        .Field("healVisualDuration", &AoeHeal::healVisualDuration)
        .Field("tags", &AoeHeal::tags)
        .State("cooldownCounter", &AoeHeal::cooldownCounter);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  int HealAround();
};

}  // namespace wl
