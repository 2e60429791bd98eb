#pragma once
// The battle camera: fits the map picture to the screen along one axis and pans along the
// other when the HUD's drag handling asks, never past the map's edges (less the margins).
// Only the zoom follows later changes of the screen's aspect; the bounds are fixed at start.
// The edge test comes before the step, so a pan may stop up to one step past an edge: the
// maps put a larger copy of their ground ("GroundBleed") under the real one so that sliver
// shows grass rather than the camera's background.
//
// Zoom. The fitted view is the widest; the wheel and the +/- keys step the magnification
// (`zoom`, 1 = fitted) by `zoomStep` up to `maxZoom` and back down to the fit, the wheel about
// the pointer (what is under it stays under it), the keys about the view's centre. Zoomed
// in, the view pans along both axes and stays inside what the fitted view shows: the map
// less its margins, widened to the fitted view where that is wider than the map (a phone's
// 19.5:9 over a 16:9 map), so zooming never shows anything the whole map view does not.
// Those bounds are hard (no step past them), and a pan covers as much of the screen as it
// does fitted, so the world moves faster under the finger the closer the view. A change of
// the window's shape keeps the magnification and pulls the view back inside. Back at the
// fit, the camera pans exactly as it did before zoom existed.
//
// The tower ring is drawn the size it has fitted (KeepScreenSize), and a place whose ring
// opens while zoomed in glides to where the fitted view shows it (ShowAsFitted), so the ring
// lies just where the whole map view puts it: on screen and clear of the interface, which
// the map checks prove for the fitted view. Zooming with a ring open zooms about its place,
// which keeps it there.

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
  /// The closest zoom, as magnification over the fitted view (2: everything twice as large).
  /// 1 keeps the camera fitted: no zoom.
  float maxZoom = 1;
  /// Magnification of one wheel notch or one press of + or -.
  float zoomStep = 1.25f;
  /// Real seconds a place takes to glide to where the fitted view shows it.
  float focusSeconds = 0.2f;
  /// The current magnification: 1 fitted, up to maxZoom.
  float zoom = 1;
  /// The camera on the same object.
  Ref<Camera> cam;
  /// Screen aspect (width / height) at the last size update.
  float originAspect = 0;

  void MoveX(float distance) { moveX = distance; }
  void MoveY(float distance) { moveY = distance; }
  /// Fits the map along the fixed axis at the camera's current aspect (divided by the zoom).
  void UpdateCameraSize();

  /// The camera control of the main camera, or null.
  static CameraControl* Main();
  /// Zooms in (`steps` > 0) or out by `steps` times `zoomStep`, clamped to 1 … maxZoom, about
  /// the screen point `pivot` (pixels, bottom-left origin): the world under it stays under
  /// it. While a place is shown as fitted, about that place instead. Applied at once.
  void ZoomBy(float steps, Vector2 pivot);
  /// Zooms about the middle of the screen.
  void ZoomBy(float steps);
  /// Back to the whole map view at once.
  void ZoomToFit();
  /// Glides the view so the world point `at` sits where the fitted view shows it, and keeps
  /// it there through later zooms until `owner` calls Release or a pan moves the view.
  /// Nothing to do at the fit.
  void ShowAsFitted(Vector2 at, GameObject* owner);
  void Release(GameObject* owner);

  /// The rectangle the view stays inside when zoomed in, at the current aspect.
  Rect ZoomBounds() const;
  /// Where the view's centre may be at half-extents `half`, for a centre `wanted`:
  /// `wanted` pulled inside `bounds`, or the bounds' middle along an axis too short for it.
  static Vector2 ClampCentre(Vector2 wanted, Vector2 half, const Rect& bounds);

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
        .Field("maxZoom", &CameraControl::maxZoom)
        .Field("zoomStep", &CameraControl::zoomStep)
        .Field("focusSeconds", &CameraControl::focusSeconds)
        .State("zoom", &CameraControl::zoom)
        .State("originAspect", &CameraControl::originAspect);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  /// Half the view's height when fitted at the current aspect.
  float FitSize() const;
  Vector2 Centre() const;
  void SetCentre(Vector2 c);
  /// The view's half-extents now.
  Vector2 HalfView() const;
  /// Pulls a zoomed-in view inside ZoomBounds.
  void KeepInside();
  /// Where the camera's centre puts `at` where the fitted view shows it, at this zoom.
  Vector2 FittedSpotFor(Vector2 at) const;
  void StepFocus();

  bool fitted_ = false;  // the map's bounds are known
  Ref<GameObject> focusOwner_;
  Vector2 focusAt_, focusFrom_, focusFit_;
  float focusTime_ = 0;  // seconds into the glide; >= focusSeconds once there
};

template <>
struct EnumNames<CameraControl::ControlType> {
  static constexpr const char* const values[] = {"ConstantWidth", "ConstantHeight"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};

}  // namespace wl
