#include "platform/render/renderer.h"

#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

int Renderer::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

WL_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace wl
