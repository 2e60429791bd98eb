#pragma once
// Base of everything drawn in the world: a sorting layer and order, and visibility.

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  Renderer() = default;
  /// A copy has not been seen by any camera yet: it reports its own OnBecameVisible.
  Renderer(const Renderer& other)
      : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder) {}

  /// Whether the main camera saw it on the last rendered frame (always false headless
  /// before the first frame). OnBecameVisible/OnBecameInvisible report the changes.
  bool isVisible() const { return visible_; }
  int sortingLayerIndex() const;

  static void Describe(TypeBuilder<Renderer>& t) {
    t.Field("sortingLayer", &Renderer::sortingLayerName).Field("sortingOrder", &Renderer::sortingOrder);
  }

 private:
  friend class RenderSystem;
  bool visible_ = false;
  uint64_t seenFrame_ = 0;  // the render system's frame that last considered it
};

}  // namespace wl
