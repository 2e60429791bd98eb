/*
 * Listens for the scene's end while enabled and does its real work at destruction. OnDestroy
 * gathers the colliders around the object, filters them by tag, hands the effect to each
 * EffectControl found, then shows the visual and plays the sound. `isQuitting`, set by either
 * closing handler, cancels all of that.
 */
#include "combat/aoe_effect.h"

#include <algorithm>

#include "combat/attack.h"
#include "combat/effect_control.h"
#include "combat/tag_list.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace wl {

void AoeEffect::OnEnable() { EventManager::StartListening("SceneQuit", this, &AoeEffect::SceneQuit); }
void AoeEffect::OnDisable() { EventManager::StopListening("SceneQuit", this, &AoeEffect::SceneQuit); }
void AoeEffect::SceneQuit(GameObject*, const Text&, const Text&) { isQuitting = true; }
void AoeEffect::OnApplicationQuit() { isQuitting = true; }

bool AoeEffect::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void AoeEffect::OnDestroy() {
  if (isQuitting) return;
  if (Scene* scene = gameObject()->scene(); scene && scene->unloading) return;
  const Vector3 at = transform()->position();
  // Held as Refs and tested again in the loop, so a collider that goes away while effects are
  // applied is skipped.
  std::vector<Ref<Collider2D>> reached;
  for (Collider2D* c : Physics2D::OverlapCircleAll(Vector2(at), radius)) reached.emplace_back(c);
  for (const Ref<Collider2D>& ref : reached) {
    Collider2D* c = ref.get();
    if (!c || !IsTagAllowed(c->tag())) continue;
    if (EffectControl* effects = c->gameObject()->GetComponent<EffectControl>())
      effects->AddEffect(effectName, modifier, duration, effectFx.get());
  }
  if (GameObject* fx = explosionFx.get())
    Destroy(Instantiate(fx, at, transform()->eulerAngles()), explosionFxDuration);
  Attack::PlaySound(sfx);
}

WL_REGISTER_COMPONENT(AoeEffect);

}  // namespace wl
