/*
 * Derives draw orders from the object's y position. Awake records the template orders, and later
 * passes subtract the height from those recorded values, so repeated sorting does not accumulate.
 * A unit with a mesh renderer takes a separate path that leaves the sprite and particle lists
 * alone.
 */
#include "combat/sprite_sorting.h"

#include <algorithm>
#include <cmath>

#include "combat/animation_skeleton.h"
#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wl {

void SpriteSorting::Awake() {
  sprites.clear();
  effects.clear();
  for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
    sprites.emplace_back(r, r->sortingOrder);
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    effects.emplace_back(p, p->sortingOrder);
}

void SpriteSorting::Start() {
  if (AnimationSkeleton* skeleton = GetComponent<AnimationSkeleton>())
    if (SkeletonAnimation* player = skeleton->skeletonAnimation.get()) MeshRenderer = player;
  // The base has to be read before the first sort overwrites it on the renderer.
  if (Renderer* r = MeshRenderer.get()) sortingOrder = r->sortingOrder;
  UpdateSortingOrder();
}

void SpriteSorting::Update() {
  float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  // A pass at 3.7 sets 5, a wait of 1.3 s; one at 3.0 also sets 5, a wait of 2 s.
  time = static_cast<int>(std::floor(now)) + 2;
  if (!isStatic) UpdateSortingOrder();
}

void SpriteSorting::UpdateSortingOrder() {
  GameObject* go = gameObject();
  if (go->CompareTag("Enemy") || go->CompareTag("FlyingEnemy")) {
    // A dying enemy keeps the order it had while its death plays.
    DamageTaker* health = GetComponent<DamageTaker>();
    if (!health || health->currentHitpoints < 1) return;
  }
  // With factor 100, y 1.5 gives k 150, so base 1 becomes -149; y -2 turns it into 201, drawn in
  // front.
  const int k = static_cast<int>(transform()->position().y * rangeFactor);
  if (Renderer* mesh = MeshRenderer.get()) {
    mesh->sortingOrder = sortingOrder - k;
    if (HeathBar* bar = heathBar.get()) bar->setOrderSorting(mesh->sortingOrder);
    return;
  }
  // Starting from 0 keeps particle orders at 1 or more even when the sprites' orders are all
  // negative.
  int m = 0;
  for (auto& [renderer, base] : sprites) {
    if (!renderer) continue;
    renderer->sortingOrder = base - k;
    m = std::max(m, renderer->sortingOrder);
  }
  int next = m + 1;
  for (auto& [effect, base] : effects)
    if (effect) effect->sortingOrder = next++;
}

WL_REGISTER_COMPONENT(SpriteSorting);

}  // namespace wl
