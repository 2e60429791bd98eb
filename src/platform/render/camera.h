#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Orthographic camera looking down the z axis at its object's position.
class Camera : public Component {
 public:
  /// Half the visible height in world units.
  float orthographicSize = 5.625f;
  Color backgroundColor{0.18f, 0.32f, 0.18f, 1};
  /// Lower depth draws first when several cameras are enabled.
  float depth = 0;

  /// The first enabled camera tagged "MainCamera" (else the first enabled camera).
  static Camera* main();

  /// Width over height of the screen.
  float aspect() const;
  /// Screen pixels (origin bottom-left, like touches) to world units.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Pixels per world unit at the current screen size.
  float pixelsPerUnit() const;

  static void Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
  }
};

}  // namespace wl
