#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Alpha and interaction for a whole branch of the interface.
class CanvasGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  /// Product of the alphas of this object's groups and its ancestors' groups.
  static float EffectiveAlpha(const GameObject* object);
  /// False when any enclosing group is not interactable.
  static bool AllowsInteraction(const GameObject* object);
  /// False when any enclosing group does not block raycasts.
  static bool AllowsRaycasts(const GameObject* object);

  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }

 private:
  float alpha_ = 1;
};

}  // namespace wl
