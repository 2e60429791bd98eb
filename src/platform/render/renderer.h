#pragma once
// Base of everything drawn in the world: a sorting layer and order, and visibility.
// While it runs (enabled on an active object) it is on the render system's draw list, which
// it joins in OnEnable and leaves in OnDisable: subclasses that override those call the
// base's.

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class RenderSystem;

class Renderer : public Component {
 public:
  /// What draws it; fixed by the subclass, so the draw list needs no type test.
  enum class Kind : uint8_t { Sprite, Skeleton, Particles };

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  /// A copy has not been seen by any camera yet: it reports its own OnBecameVisible.
  Renderer(const Renderer& other)
      : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder),
        kind_(other.kind_) {}

  Kind kind() const { return kind_; }
  /// Whether the main camera saw it on the last rendered frame (always false headless
  /// before the first frame). OnBecameVisible/OnBecameInvisible report the changes.
  /// Frames that draw nothing (headless) follow it only for renderers whose object has a
  /// component that listens to those callbacks.
  bool isVisible() const { return visible_; }
  int sortingLayerIndex() const;

  static void Describe(TypeBuilder<Renderer>& t) {
    t.Field("sortingLayer", &Renderer::sortingLayerName).Field("sortingOrder", &Renderer::sortingOrder);
  }

 protected:
  explicit Renderer(Kind kind) : kind_(kind) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  Kind kind_;
  bool visible_ = false;
  bool watched_ = true;        // a component of its object listens to visibility
  uint32_t watchedAt_ = ~0u;   // the object's componentsAdded() when watched_ was found
  RenderSystem* list_ = nullptr;  // the render system whose draw list holds it
  int listIndex_ = -1;         // its slot on that list; -1 when off it
  uint64_t sequence_ = 0;      // creation order: the object's serial, then component order
  // The sorting layer's index, kept while the name stays the same.
  mutable std::string layerNameSeen_;
  mutable int layerIndex_ = -1;
};

}  // namespace wl
