#include "towers/camera_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"

namespace wl {

Rect CameraControl::RendererBounds(const SpriteRenderer& r) {
  Vector2 size = r.size;
  if (size.x == 0 && size.y == 0 && r.sprite)
    if (RenderSystem* render = RenderSystem::Current())
      size = render->device().images().NaturalSize(render->ImageOf(r.sprite));
  Vector3 scale = r.transform()->lossyScale();
  Vector3 at = r.transform()->position();
  float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
  return Rect{at.x - r.pivot.x * w, at.y - r.pivot.y * h, w, h};
}

bool CameraControl::IsDrag(Vector2 offset, float screenHeight) {
  float limit = kTapThreshold * screenHeight;
  return offset.x * offset.x + offset.y * offset.y > limit * limit;
}

void CameraControl::Start() {
  cam = GetComponent<Camera>();
  if (!cam) {
    Log::Warning("CameraControl: no camera on " + name());
    return;
  }
  originAspect = cam->aspect();
  SpriteRenderer* map = focusObjectRenderer.get();
  Rect b = map ? RendererBounds(*map) : Rect{};
  if (!(b.width > 0) || !(b.height > 0)) {
    // Without a map to measure, the authored view stays and every pan is refused.
    Log::Warning("CameraControl: no map picture to fit on " + name());
    return;
  }
  maxX = b.x + b.width;
  minX = b.x;
  maxY = b.y + b.height;
  minY = b.y;
  fitted_ = true;
  UpdateCameraSize();
}

void CameraControl::UpdateCameraSize() {
  if (!cam || !fitted_) return;
  float size = 0;
  if (controlType == ControlType::ConstantHeight) {
    size = (maxY - minY - 2 * offsetY) * 0.5f;
  } else {
    float aspect = cam->aspect();
    size = aspect > 0 ? (maxX - minX - 2 * offsetX) / (2 * aspect) : 0;
  }
  // Margins wider than the map would turn the view inside out.
  if (size > 0) cam->orthographicSize = size;
}

void CameraControl::LateUpdate() {
  if (!cam || !fitted_) {
    moveX = moveY = 0;
    return;
  }
  float aspect = cam->aspect();
  if (aspect != originAspect) {
    UpdateCameraSize();
    originAspect = aspect;
  }
  Transform* t = transform();
  if (moveX != 0) {
    if (controlType == ControlType::ConstantHeight) {
      // The edge is tested before the step, so one step may end past the margin; the next
      // step towards that edge is refused.
      float x = t->position().x, w = cam->orthographicSize * aspect;
      if ((moveX > 0 && x + w < maxX - offsetX) || (moveX < 0 && x - w > minX + offsetX))
        t->Translate({moveX * dragSpeed, 0, 0});
    }
    moveX = 0;
  }
  if (moveY != 0) {
    if (controlType == ControlType::ConstantWidth) {
      float y = t->position().y, h = cam->orthographicSize;
      if ((moveY > 0 && y + h < maxY - offsetY) || (moveY < 0 && y - h > minY + offsetY))
        t->Translate({0, moveY * dragSpeed, 0});
    }
    moveY = 0;
  }
}

WL_REGISTER_COMPONENT(CameraControl);

}  // namespace wl
