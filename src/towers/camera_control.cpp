#include "towers/camera_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"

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

float CameraControl::FitSize() const {
  if (!cam || !fitted_) return 0;
  if (controlType == ControlType::ConstantHeight) return (maxY - minY - 2 * offsetY) * 0.5f;
  float aspect = cam->aspect();
  return aspect > 0 ? (maxX - minX - 2 * offsetX) / (2 * aspect) : 0;
}

void CameraControl::UpdateCameraSize() {
  if (!cam || !fitted_) return;
  float size = FitSize();
  // Margins wider than the map would turn the view inside out.
  if (!(size > 0)) return;
  cam->orthographicSize = size / std::max(zoom, 1.0f);
  if (zoom > 1) KeepInside();
}

CameraControl* CameraControl::Main() {
  Camera* camera = Camera::main();
  return camera ? camera->GetComponent<CameraControl>() : nullptr;
}

Vector2 CameraControl::Centre() const { return Vector2(transform()->position()); }

void CameraControl::SetCentre(Vector2 c) {
  Transform* t = transform();
  t->SetPosition({c.x, c.y, t->position().z});
}

Vector2 CameraControl::HalfView() const {
  float h = cam ? cam->orthographicSize : 0;
  return {h * (cam ? cam->aspect() : 0), h};
}

Rect CameraControl::ZoomBounds() const {
  Vector2 lo{minX + offsetX, minY + offsetY}, hi{maxX - offsetX, maxY - offsetY};
  Vector2 middle = (lo + hi) * 0.5f;
  float fit = FitSize();
  float halfW = std::max((hi.x - lo.x) * 0.5f, fit * (cam ? cam->aspect() : 0));
  float halfH = std::max((hi.y - lo.y) * 0.5f, fit);
  return Rect{middle.x - halfW, middle.y - halfH, 2 * halfW, 2 * halfH};
}

Vector2 CameraControl::ClampCentre(Vector2 wanted, Vector2 half, const Rect& b) {
  auto axis = [](float want, float half, float lo, float size) {
    float from = lo + half, to = lo + size - half;
    return from <= to ? Mathf::Clamp(want, from, to) : lo + size * 0.5f;
  };
  return {axis(wanted.x, half.x, b.x, b.width), axis(wanted.y, half.y, b.y, b.height)};
}

void CameraControl::KeepInside() { SetCentre(ClampCentre(Centre(), HalfView(), ZoomBounds())); }

Vector2 CameraControl::FittedSpotFor(Vector2 at) const {
  // The fitted view and the zoomed one, scaled about `at`, show it at the same screen spot.
  Vector2 c = at - (at - focusFit_) * (1 / std::max(zoom, 1.0f));
  return ClampCentre(c, HalfView(), ZoomBounds());
}

void CameraControl::ZoomBy(float steps) {
  ZoomBy(steps, {Screen::width() * 0.5f, Screen::height() * 0.5f});
}

void CameraControl::ZoomToFit() {
  focusOwner_ = nullptr;
  float fit = FitSize();
  if (!cam || !(zoom > 1) || !(fit > 0)) return;
  zoom = 1;
  cam->orthographicSize = fit;
  KeepInside();
}

void CameraControl::ZoomBy(float steps, Vector2 pivot) {
  if (!cam || !fitted_ || !(steps == steps)) return;
  float closest = std::max(maxZoom, 1.0f), step = std::max(zoomStep, 1.0f);
  float wanted = Mathf::Clamp(zoom * std::pow(step, steps), 1.0f, closest);
  // Steps back out land on the fit itself, not a hair beside it.
  if (wanted < 1.001f) wanted = 1;
  float fit = FitSize();
  if (wanted == zoom || !(fit > 0)) return;
  const bool focused = focusOwner_.get() != nullptr;
  Vector2 about = focused ? focusAt_ : Vector2(cam->ScreenToWorldPoint({pivot.x, pivot.y, 0}));
  float before = cam->orthographicSize;
  zoom = wanted;
  cam->orthographicSize = fit / zoom;
  SetCentre(about + (Centre() - about) * (cam->orthographicSize / before));
  KeepInside();
  if (focused) {
    SetCentre(FittedSpotFor(focusAt_));
    focusTime_ = focusSeconds;  // there already: no glide left
  }
}

void CameraControl::ShowAsFitted(Vector2 at, GameObject* owner) {
  if (!cam || !fitted_ || !owner) return;
  focusOwner_ = owner;
  focusAt_ = at;
  focusFit_ = ClampCentre(Centre(), Vector2{FitSize() * cam->aspect(), FitSize()}, ZoomBounds());
  focusFrom_ = Centre();
  // Fitted, the place already is where the fitted view shows it; later zooms keep it there.
  focusTime_ = zoom > 1 && focusSeconds > 0 ? 0 : focusSeconds;
  if (zoom > 1 && !(focusSeconds > 0)) SetCentre(FittedSpotFor(at));
}

void CameraControl::Release(GameObject* owner) {
  if (owner && focusOwner_.get() == owner) focusOwner_ = nullptr;
}

void CameraControl::StepFocus() {
  if (!focusOwner_ || !(focusTime_ < focusSeconds)) return;
  // Real time: the open ring slows the game down.
  focusTime_ += Time::unscaledDeltaTime();
  float t = Mathf::Clamp01(focusTime_ / focusSeconds);
  Vector2 to = FittedSpotFor(focusAt_);
  SetCentre(focusFrom_ + (to - focusFrom_) * (t * t * (3 - 2 * t)));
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
  const Vector3 before = t->position();
  if (zoom > 1) {
    // Zoomed in: both axes, hard bounds, and a pan covers as much screen as it does fitted.
    if (moveX != 0 || moveY != 0) {
      SetCentre(Centre() + Vector2{moveX, moveY} * (dragSpeed / zoom));
      KeepInside();
    }
    moveX = moveY = 0;
  }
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
  // The player moved the view: the place they opened is theirs to keep in sight now.
  if (!(t->position() == before)) focusOwner_ = nullptr;
  StepFocus();
}

WL_REGISTER_COMPONENT(CameraControl);

}  // namespace wl
