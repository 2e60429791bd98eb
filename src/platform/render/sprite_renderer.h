#pragma once

#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/render/renderer.h"

namespace wl {

/// Draws one image centred on its object (offset by `pivot`), tinted by `color`.
class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  /// Size in world units before the transform's scale; (0, 0) takes the image's own size.
  Vector2 size{0, 0};
  /// Point of the image on the object's position, (0.5, 0.5) = centre, (0.5, 0) = feet.
  Vector2 pivot{0.5f, 0.5f};

  SpriteRenderer() : Renderer(Kind::Sprite) {}

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  static void Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot);
  }
};

}  // namespace wl
