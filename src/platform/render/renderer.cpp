/*
 * Caches the index of a renderer's sorting layer, and joins or leaves the draw list as the
 * component starts and stops running.
 */
#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

int Renderer::sortingLayerIndex() const {
  // The name is a public field, so a change shows up only by comparing it here.
  if (layerIndex_ < 0 || layerNameSeen_ != sortingLayerName) {
    layerNameSeen_ = sortingLayerName;
    layerIndex_ = SortingLayers::IndexOf(sortingLayerName);
  }
  return layerIndex_;
}

void Renderer::OnEnable() {
  World* world = gameObject()->world();
  if (RenderSystem* r = world ? world->engine().GetSystem<RenderSystem>() : nullptr) r->Track(this);
}

void Renderer::OnDisable() {
  if (list_) list_->Untrack(this);
}

WL_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace wl
