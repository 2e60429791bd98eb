#pragma once
// Keeps a unit's draw order in step with its height on the screen: lower units draw later,
// so units in front cover those behind. Moving units are re-sorted every one to two
// seconds, static ones once.

#include <utility>
#include <vector>

#include "combat/heath_bar.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

class SpriteSorting : public Component {
 public:
  bool isStatic = false;
  /// Order units per world unit of height.
  float rangeFactor = 100;
  Ref<HeathBar> heathBar;
  /// Every sprite renderer of the object and its descendants with its template order, in
  /// the order found.
  std::vector<std::pair<Ref<SpriteRenderer>, int>> sprites;
  /// Every particle system of the object and its descendants with its template order.
  std::vector<std::pair<Ref<ParticleSystem>, int>> effects;
  /// Base order of the skeleton's renderer.
  int sortingOrder = 1;
  /// The skeleton's renderer; taken from the unit's AnimationSkeleton when unset.
  Ref<Renderer> MeshRenderer;
  int time = 0;

  void UpdateSortingOrder();

  static void Describe(TypeBuilder<SpriteSorting>& t) {
    t.Field("isStatic", &SpriteSorting::isStatic)
        .Field("rangeFactor", &SpriteSorting::rangeFactor)
        .Field("heathBar", &SpriteSorting::heathBar)
        .Field("MeshRenderer", &SpriteSorting::MeshRenderer)
        .State("sortingOrder", &SpriteSorting::sortingOrder);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace wl
