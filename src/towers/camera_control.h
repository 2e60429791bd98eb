#pragma once
// The battle camera: fits the map picture to the screen along one axis and pans along the
// other when the HUD's drag handling asks, never past the map's edges (less the margins).
// Only the zoom follows later changes of the screen's aspect; the bounds are fixed at start.
// The edge test comes before the step, so a pan may stop up to one step past an edge: the
// maps put a larger copy of their ground ("GroundBleed") under the real one so that sliver
// shows grass rather than the camera's background.

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

class CameraControl : public Component {
 public:
  enum class ControlType {
    /// The map's width fills the screen; the camera pans vertically.
    ConstantWidth = 0,
    /// The map's height fills the screen; the camera pans horizontally.
    ConstantHeight = 1,
  };

  /// How far the pointer must move from where it went down, as a fraction of the screen's
  /// height, before a press pans the camera: a tapping finger always wobbles a little.
  static constexpr float kTapThreshold = 0.02f;

  ControlType controlType = ControlType::ConstantWidth;
  /// The map picture whose bounds limit the view.
  Ref<SpriteRenderer> focusObjectRenderer;
  /// Margins in world units kept inside the map's bounds on each side.
  float offsetX = 0;
  float offsetY = 0;
  /// World units of pan per unit of requested movement.
  float dragSpeed = 2;
  /// The map's bounds, fixed when the camera starts.
  float maxX = 0, minX = 0, maxY = 0, minY = 0;
  /// Pan requested for the next late update.
  float moveX = 0, moveY = 0;
  /// The camera on the same object.
  Ref<Camera> cam;
  /// Screen aspect (width / height) at the last size update.
  float originAspect = 0;

  void MoveX(float distance) { moveX = distance; }
  void MoveY(float distance) { moveY = distance; }
  /// Fits the map along the fixed axis at the camera's current aspect.
  void UpdateCameraSize();

  /// Whether a pointer `offset` pixels from where it went down is a drag rather than a tap,
  /// on a screen `screenHeight` pixels high.
  static bool IsDrag(Vector2 offset, float screenHeight);

  /// World rectangle a sprite renderer covers (its size or its image's own size, scaled and
  /// placed by its pivot); zero size when it draws nothing measurable.
  static Rect RendererBounds(const SpriteRenderer& renderer);

  static void Describe(TypeBuilder<CameraControl>& t) {
    t.Field("controlType", &CameraControl::controlType)
        .Field("focusObjectRenderer", &CameraControl::focusObjectRenderer)
        .Field("offsetX", &CameraControl::offsetX)
        .Field("offsetY", &CameraControl::offsetY)
        .Field("dragSpeed", &CameraControl::dragSpeed)
        .State("maxX", &CameraControl::maxX)
        .State("minX", &CameraControl::minX)
        .State("maxY", &CameraControl::maxY)
        .State("minY", &CameraControl::minY)
        .State("moveX", &CameraControl::moveX)
        .State("moveY", &CameraControl::moveY)
        .State("originAspect", &CameraControl::originAspect);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool fitted_ = false;  // the map's bounds are known
};

template <>
struct EnumNames<CameraControl::ControlType> {
  static constexpr const char* const values[] = {"ConstantWidth", "ConstantHeight"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};

}  // namespace wl
