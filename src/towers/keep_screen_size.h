#pragma once
// Keeps an object of the world the size on screen it has in the fitted view, however close
// the battle camera zooms: the tower ring and the next-wave markers are interface, and a
// ring twice its size would run under the HUD. Divides the object's own scale by the zoom.
// Whatever else sets that scale (the ring's pop animation) is taken as the new unzoomed size.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "towers/camera_control.h"

namespace wl {

class KeepScreenSize : public Component {
 public:
  static void Describe(TypeBuilder<KeepScreenSize>&) {}

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Ref<CameraControl> control_;
  Vector3 base_, written_;
  bool known_ = false;  // base_ holds the unzoomed scale
};

}  // namespace wl
