/*
 * Combines the enabled groups on an object and its ancestors, with one walk up the parents serving
 * alpha, interaction and raycasts.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace wl {

namespace {
// Stops at the first group that fails the test. Disabled groups are skipped, and a null object
// gives true.
template <class Fn>
bool AllGroups(const GameObject* go, Fn test) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject()->components())  // no GetComponents: it would allocate
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled() && !test(g))
        return false;
  return true;
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
  float a = 1;
  AllGroups(go, [&a](CanvasGroup* g) {
    a *= g->alpha();
    // Keeps the walk going up to the root.
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  return AllGroups(go, [](CanvasGroup* g) { return g->interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
  return AllGroups(go, [](CanvasGroup* g) { return g->blocksRaycasts; });
}

WL_REGISTER_COMPONENT(CanvasGroup);

}  // namespace wl
