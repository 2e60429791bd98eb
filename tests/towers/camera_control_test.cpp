#include "towers/camera_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "towers/keep_screen_size.h"

namespace wl {
namespace {

constexpr float kFrame = 1.0f / 60;
using Mode = CameraControl::ControlType;

// Holds the screen at a chosen size from the start of every frame on, as a device turned
// on its side would.
class ScreenSize : public EngineSystem {
 public:
  int width, height;
  ScreenSize(int w, int h) : width(w), height(h) {}
  void FrameStart() override { Screen::SetSize(width, height); }
};

// A 20 × 11.25 map picture centred on (0, 0) and a camera over it, on a screen of the given
// size in pixels.
struct CameraRig {
  std::unique_ptr<Engine> engine;
  ScreenSize* screen = nullptr;
  CameraControl* control = nullptr;
  Camera* camera = nullptr;

  CameraRig(int width, int height, Mode mode, float offsetX = 0, float offsetY = 0,
            Vector2 mapSize = {20, 11.25f}) {
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    config.width = width;
    config.height = height;
    engine = std::make_unique<Engine>(config);
    auto size = std::make_unique<ScreenSize>(width, height);
    screen = size.get();
    engine->AddSystem(std::move(size));
    World& world = engine->world();
    GameObject* map = world.CreateObject("Ground");
    auto* picture = map->AddComponent<SpriteRenderer>();
    picture->size = mapSize;
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    control = cam->AddComponent<CameraControl>();
    control->controlType = mode;
    control->focusObjectRenderer = picture;
    control->offsetX = offsetX;
    control->offsetY = offsetY;
    engine->Frame(kFrame);
  }
  Vector3 at() const { return camera->transform()->position(); }
  Vector2 centre() const { return Vector2(at()); }
  /// Where the world point `p` shows on screen, in pixels.
  Vector2 Screen(Vector2 p) const { return Vector2(camera->WorldToScreenPoint({p.x, p.y, 0})); }
  void Zoomable(float maxZoom = 2, float step = 1.26f) {
    control->maxZoom = maxZoom;
    control->zoomStep = step;
  }
  /// One frame with a pan request, as the HUD's drag makes it.
  void Pan(float x, float y) {
    control->MoveX(x);
    control->MoveY(y);
    engine->Frame(kFrame);
  }
};

TEST(CameraControlFit, TheMapFillsTheFixedAxisOnEveryScreen) {
  struct Case {
    const char* screen;
    int width, height;
    Mode mode;
    float offsetX, offsetY, halfHeight;
  };
  const Case cases[] = {
      // The whole width: a 4:3 tablet shows bands above and below, a 21:9 phone pans.
      {"4:3", 1440, 1080, Mode::ConstantWidth, 0, 0, 7.5f},
      {"16:9", 1920, 1080, Mode::ConstantWidth, 0, 0, 5.625f},
      {"21:9", 2520, 1080, Mode::ConstantWidth, 0, 0, 20.0f / (2 * 21.0f / 9)},
      {"2:1", 2000, 1000, Mode::ConstantWidth, 0, 0, 5},
      {"16:9 with margins", 1920, 1080, Mode::ConstantWidth, 1, 0, 18.0f / (2 * 16.0f / 9)},
      // The whole height, whatever the width.
      {"4:3", 1440, 1080, Mode::ConstantHeight, 0, 0, 5.625f},
      {"16:9", 1920, 1080, Mode::ConstantHeight, 0, 0, 5.625f},
      {"21:9", 2520, 1080, Mode::ConstantHeight, 0, 0, 5.625f},
      {"21:9 with margins", 2520, 1080, Mode::ConstantHeight, 3, 0.5f, 5.125f},
  };
  for (const Case& c : cases) {
    CameraRig rig(c.width, c.height, c.mode, c.offsetX, c.offsetY);
    SCOPED_TRACE(std::string(c.screen) + (c.mode == Mode::ConstantWidth ? " width" : " height"));
    EXPECT_NEAR(rig.camera->orthographicSize, c.halfHeight, 1e-4f);
    EXPECT_FLOAT_EQ(rig.control->maxX, 10);
    EXPECT_FLOAT_EQ(rig.control->minX, -10);
    EXPECT_FLOAT_EQ(rig.control->maxY, 5.625f);
    EXPECT_FLOAT_EQ(rig.control->minY, -5.625f);
    EXPECT_NEAR(rig.control->originAspect, static_cast<float>(c.width) / c.height, 1e-5f);
  }
}

EngineConfig FixtureConfig() {
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  return config;
}

TEST(CameraControlFit, BoundsFollowTheMapPicturesPlaceScaleAndPivot) {
  Engine engine(FixtureConfig());
  GameObject* map = engine.world().CreateObject("Ground");
  map->transform()->SetPosition({4, -2, 0});
  map->transform()->SetLocalScale({2, 2, 1});
  auto* picture = map->AddComponent<SpriteRenderer>();
  picture->size = {10, 5};
  picture->pivot = {0, 0.5f};
  Rect b = CameraControl::RendererBounds(*picture);
  EXPECT_FLOAT_EQ(b.x, 4);
  EXPECT_FLOAT_EQ(b.y, -7);
  EXPECT_FLOAT_EQ(b.width, 20);
  EXPECT_FLOAT_EQ(b.height, 10);
}

TEST(CameraControlFit, TurningTheScreenRefitsWithoutMovingTheCamera) {
  CameraRig rig(1920, 1080, Mode::ConstantWidth);
  rig.camera->transform()->SetPosition({0, 1.5f, -10});
  rig.screen->width = 1440;  // now 4:3
  rig.engine->Frame(kFrame);
  EXPECT_NEAR(rig.camera->orthographicSize, 7.5f, 1e-4f);
  EXPECT_NEAR(rig.control->originAspect, 4.0f / 3, 1e-5f);
  EXPECT_FLOAT_EQ(rig.at().y, 1.5f);
  EXPECT_FLOAT_EQ(rig.at().x, 0);
}

TEST(CameraControlFit, WithoutAMapPictureTheAuthoredViewStaysAndPansAreDropped) {
  LogCapture log;
  Engine engine(FixtureConfig());
  GameObject* cam = engine.world().CreateObject("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4;
  auto* control = cam->AddComponent<CameraControl>();
  engine.Frame(kFrame);
  EXPECT_TRUE(log.Contains("CameraControl: no map picture to fit on Main Camera"));
  control->MoveY(1);
  control->MoveX(1);
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
  EXPECT_FLOAT_EQ(cam->transform()->position().y, 0);
  EXPECT_FLOAT_EQ(control->moveX, 0);
  EXPECT_FLOAT_EQ(control->moveY, 0);
}

TEST(CameraControlPan, StopsAtMostOneStepPastTheEdgeAndComesBack) {
  // Height fits on 4:3: the view is 15 wide on a 20-wide map, 2.5 to pan either way.
  CameraRig rig(1440, 1080, Mode::ConstantHeight);
  rig.Pan(0.5f, 0);  // dragSpeed 2: one unit a step
  EXPECT_FLOAT_EQ(rig.at().x, 1);
  rig.Pan(0.5f, 0);
  rig.Pan(0.5f, 0);  // right edge of the view at 9.5: still inside, so it steps to 10.5
  EXPECT_FLOAT_EQ(rig.at().x, 3);
  rig.Pan(0.5f, 0);  // refused, and not kept for later
  rig.Pan(0.5f, 0);
  EXPECT_FLOAT_EQ(rig.at().x, 3);
  EXPECT_FLOAT_EQ(rig.control->moveX, 0);
  rig.Pan(-0.5f, 0);
  EXPECT_FLOAT_EQ(rig.at().x, 2);
  for (int i = 0; i < 10; ++i) rig.Pan(-0.5f, 0);
  EXPECT_FLOAT_EQ(rig.at().x, -3);
}

TEST(CameraControlPan, MarginsMoveTheEdges) {
  // Width fits on 21:9 with a margin of 1 above and below: the edges are at ±4.625.
  CameraRig rig(2520, 1080, Mode::ConstantWidth, 0, 1);
  float h = rig.camera->orthographicSize;  // about 4.29
  for (int i = 0; i < 10; ++i) rig.Pan(0, 0.1f);
  // Steps of 0.2 while the top of the view is below 4.625.
  EXPECT_GE(rig.at().y + h, 4.625f);
  EXPECT_LT(rig.at().y + h, 4.625f + 0.2f + 1e-4f);
  for (int i = 0; i < 20; ++i) rig.Pan(0, -0.1f);
  EXPECT_LE(rig.at().y - h, -4.625f);
  EXPECT_GT(rig.at().y - h, -4.625f - 0.2f - 1e-4f);
}

TEST(CameraControlPan, OnlyTheFreeAxisMovesAndBothRequestsAreCleared) {
  struct Case {
    Mode mode;
    int width, height;
    float moveX, moveY;
    Vector2 expected;
  };
  const Case cases[] = {
      {Mode::ConstantWidth, 2520, 1080, 0.5f, 0.25f, {0, 0.5f}},
      {Mode::ConstantHeight, 1440, 1080, 0.5f, 0.25f, {1, 0}},
      // A map that fits whole along the free axis has nothing to pan.
      {Mode::ConstantWidth, 1440, 1080, 0, 0.25f, {0, 0}},
      {Mode::ConstantHeight, 2520, 1080, 0.25f, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    CameraRig rig(c.width, c.height, c.mode);
    SCOPED_TRACE(c.mode == Mode::ConstantWidth ? "width" : "height");
    rig.Pan(c.moveX, c.moveY);
    EXPECT_FLOAT_EQ(rig.at().x, c.expected.x);
    EXPECT_FLOAT_EQ(rig.at().y, c.expected.y);
    EXPECT_FLOAT_EQ(rig.control->moveX, 0);
    EXPECT_FLOAT_EQ(rig.control->moveY, 0);
  }
}

TEST(CameraControlTap, ThePointerMustLeaveTheTapCircleToPan) {
  struct Case {
    Vector2 offset;
    float screenHeight;
    bool drag;
  };
  const Case cases[] = {
      {{0, 0}, 1080, false},   {{21, 0}, 1080, false}, {{0, -21}, 1080, false},
      {{22, 0}, 1080, true},   {{-16, 16}, 1080, true}, {{15, 0}, 720, true},
      {{14, 0}, 720, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CameraControl::IsDrag(c.offset, c.screenHeight), c.drag)
        << c.offset.x << "," << c.offset.y << " on " << c.screenHeight;
}

// --- Zoom -------------------------------------------------------------------------------------

TEST(CameraControlZoom, StepsStopAtTheClosestZoomAndComeBackToTheFitExactly) {
  struct Case {
    const char* what;
    float maxZoom, step;
    std::vector<float> steps;  // a 0: ZoomToFit
    float zoom;
  };
  const Case cases[] = {
      {"one notch in", 2, 1.26f, {1}, 1.26f},
      {"three notches reach the closest", 2, 1.26f, {1, 1, 1}, 2},
      {"no closer than the closest", 2, 1.26f, {5}, 2},
      {"a touchpad's half notch", 2, 1.26f, {0.5f}, std::sqrt(1.26f)},
      {"in and out again: the fit itself", 2, 1.26f, {1, 1, -1, -1}, 1},
      {"out from the closest in steps", 2, 1.26f, {3, -1}, 2 / 1.26f},
      {"no wider than the fit", 2, 1.26f, {-1}, 1},
      {"all the way out at once", 2, 1.26f, {3, -10}, 1},
      {"to the fit (a battle's end)", 2, 1.26f, {2, 0}, 1},
      {"closest 1: no zoom", 1, 1.26f, {1}, 1},
      {"a closest below 1 reads as 1", 0.5f, 1.26f, {1, -1}, 1},
      {"a step of 1 or less zooms nothing", 2, 0.8f, {1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraRig rig(1920, 1080, Mode::ConstantHeight);
    rig.Zoomable(c.maxZoom, c.step);
    for (float s : c.steps) {
      if (s == 0) rig.control->ZoomToFit();
      else rig.control->ZoomBy(s);
    }
    EXPECT_NEAR(rig.control->zoom, c.zoom, 1e-4f);
    EXPECT_NEAR(rig.camera->orthographicSize, 5.625f / c.zoom, 1e-4f);
    if (c.zoom == 1) {
      EXPECT_EQ(rig.control->zoom, 1.0f) << "exactly the fit";
      EXPECT_EQ(rig.centre(), Vector2(0, 0)) << "the whole map again";
    }
  }
}

TEST(CameraControlZoom, TheWheelKeepsWhatIsUnderThePointerInsideTheWholeMapView) {
  struct Case {
    const char* what;
    int width, height;
    Mode mode;
    Vector2 pointer;   // screen pixels
    Vector2 centre;    // expected at zoom 2
  };
  const Case cases[] = {
      {"the middle", 1920, 1080, Mode::ConstantHeight, {960, 540}, {0, 0}},
      {"the top right corner", 1920, 1080, Mode::ConstantHeight, {1920, 1080}, {5, 2.8125f}},
      {"the right edge", 1920, 1080, Mode::ConstantWidth, {1920, 540}, {5, 0}},
      {"a quarter in", 1920, 1080, Mode::ConstantHeight, {480, 270}, {-2.5f, -1.40625f}},
      // 19.5:9 shows 24.375 of a 20 map fitted: zoomed in, the view may go as far out.
      {"a phone's right edge", 2340, 1080, Mode::ConstantHeight, {2340, 540}, {6.09375f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraRig rig(c.width, c.height, c.mode);
    rig.Zoomable();
    const Vector2 world(rig.camera->ScreenToWorldPoint({c.pointer.x, c.pointer.y, 0}));
    for (int i = 0; i < 3; ++i) rig.control->ZoomBy(1, c.pointer);
    ASSERT_FLOAT_EQ(rig.control->zoom, 2);
    EXPECT_NEAR(rig.centre().x, c.centre.x, 1e-3f);
    EXPECT_NEAR(rig.centre().y, c.centre.y, 1e-3f);
    const Vector2 now = rig.Screen(world);
    EXPECT_NEAR(now.x, c.pointer.x, 0.5f);
    EXPECT_NEAR(now.y, c.pointer.y, 0.5f);
  }
}

TEST(CameraControlZoom, ZoomingOutNearAnEdgeStaysInsideTheMap) {
  // In about the top right, out about the bottom left: scaled about the pointer the view
  // would leave the map's top and right; it is pulled back instead.
  CameraRig rig(1920, 1080, Mode::ConstantHeight);
  rig.Zoomable();
  for (int i = 0; i < 3; ++i) rig.control->ZoomBy(1, {1920, 1080});
  rig.control->ZoomBy(-1, {0, 0});
  const float h = rig.camera->orthographicSize, w = h * 16 / 9;
  EXPECT_NEAR(rig.centre().x + w, 10, 1e-3f);
  EXPECT_NEAR(rig.centre().y + h, 5.625f, 1e-3f);
}

TEST(CameraControlZoom, ZoomedInTheViewPansBothWaysUpToTheEdgesAndNoFurther) {
  struct Case {
    const char* what;
    Mode mode;
    int width, height;
    Vector2 pan;
    Vector2 end;  // the centre after many steps, at zoom 2
  };
  const Case cases[] = {
      {"right in a height-fit map", Mode::ConstantHeight, 1920, 1080, {0.5f, 0}, {5, 0}},
      {"up in a height-fit map: the fixed axis pans too", Mode::ConstantHeight, 1920, 1080, {0, 0.5f}, {0, 2.8125f}},
      {"down-left in a width-fit map", Mode::ConstantWidth, 1920, 1080, {-0.5f, -0.5f}, {-5, -2.8125f}},
      // 4:3 fitted by width shows bands above and below the map; zoomed, no farther out.
      {"up on a 4:3 width fit", Mode::ConstantWidth, 1440, 1080, {0, 0.5f}, {0, 3.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraRig rig(c.width, c.height, c.mode);
    rig.Zoomable();
    rig.control->ZoomBy(3);
    for (int i = 0; i < 40; ++i) rig.Pan(c.pan.x, c.pan.y);
    EXPECT_NEAR(rig.centre().x, c.end.x, 1e-3f);
    EXPECT_NEAR(rig.centre().y, c.end.y, 1e-3f);
    EXPECT_FLOAT_EQ(rig.control->moveX, 0);
    EXPECT_FLOAT_EQ(rig.control->moveY, 0);
  }
}

TEST(CameraControlZoom, APanCoversAsMuchScreenZoomedAsFitted) {
  CameraRig rig(1440, 1080, Mode::ConstantHeight);
  rig.Zoomable();
  rig.Pan(0.25f, 0);  // fitted: half a unit (dragSpeed 2)
  EXPECT_FLOAT_EQ(rig.at().x, 0.5f);
  rig.control->ZoomBy(3);
  const float x = rig.at().x;
  rig.Pan(0.25f, 0);  // twice as close: a quarter of a unit, the same share of the screen
  EXPECT_NEAR(rig.at().x - x, 0.25f, 1e-4f);
}

TEST(CameraControlZoom, ANewWindowShapeKeepsTheZoomAndPullsTheViewInside) {
  // Width fit on 21:9, zoomed in and panned to the top; then a 16:9 window: the fitted view
  // grows taller, so the same centre would show past the map's top.
  CameraRig rig(2520, 1080, Mode::ConstantWidth);
  rig.Zoomable();
  rig.control->ZoomBy(3);
  for (int i = 0; i < 40; ++i) rig.Pan(0, 0.5f);
  EXPECT_NEAR(rig.centre().y, 5.625f - 20.0f / (2 * 21.0f / 9) / 2, 1e-3f);
  rig.screen->width = 1920;
  rig.engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(rig.control->zoom, 2);
  EXPECT_NEAR(rig.camera->orthographicSize, 2.8125f, 1e-4f);
  EXPECT_NEAR(rig.centre().y, 2.8125f, 1e-3f);
}

TEST(CameraControlZoom, APlaceShownAsFittedSitsWhereTheWholeMapViewShowsIt) {
  for (float seconds : {0.0f, 0.2f}) {
    SCOPED_TRACE(seconds > 0 ? "gliding" : "at once");
    CameraRig rig(1920, 1080, Mode::ConstantHeight);
    rig.Zoomable();
    rig.control->focusSeconds = seconds;
    const Vector2 place{-7, 3};
    const Vector2 fitted = rig.Screen(place);
    for (int i = 0; i < 3; ++i) rig.control->ZoomBy(1, {1920, 0});  // far from the place
    GameObject& owner = *rig.engine->world().CreateObject("Tower");
    rig.control->ShowAsFitted(place, &owner);
    for (int i = 0; i < 20; ++i) rig.engine->Frame(kFrame);
    Vector2 seen = rig.Screen(place);
    EXPECT_NEAR(seen.x, fitted.x, 0.5f);
    EXPECT_NEAR(seen.y, fitted.y, 0.5f);
    // Zooming with the ring open keeps the place there, wherever the pointer is.
    rig.control->ZoomBy(-1, {1920, 0});
    seen = rig.Screen(place);
    EXPECT_NEAR(seen.x, fitted.x, 0.5f);
    EXPECT_NEAR(seen.y, fitted.y, 0.5f);
    // Another tower letting go changes nothing; this one does: the pointer leads again.
    rig.control->Release(rig.engine->world().CreateObject("Other"));
    rig.control->ZoomBy(1, {960, 540});
    EXPECT_NEAR(rig.Screen(place).x, fitted.x, 0.5f);
    rig.control->Release(&owner);
    const Vector2 under(rig.camera->ScreenToWorldPoint({700, 540, 0}));
    rig.control->ZoomBy(-1, {700, 540});
    EXPECT_NEAR(rig.Screen(under).x, 700, 0.5f);
  }
}

TEST(CameraControlZoom, APanLetsThePlaceGo) {
  CameraRig rig(1920, 1080, Mode::ConstantHeight);
  rig.Zoomable();
  rig.control->ZoomBy(3);
  rig.control->ShowAsFitted({4, 0}, rig.engine->world().CreateObject("Tower"));
  rig.Pan(-0.5f, 0);  // the player takes the view mid-glide
  const Vector2 after = rig.centre();
  for (int i = 0; i < 20; ++i) rig.engine->Frame(kFrame);
  EXPECT_EQ(rig.centre(), after) << "no glide after the player's own pan";
}

TEST(CameraControlZoom, InterfaceInTheWorldKeepsItsFittedSizeOnScreen) {
  CameraRig rig(1920, 1080, Mode::ConstantHeight);
  rig.Zoomable();
  GameObject* ring = rig.engine->world().CreateObject("Ring");
  ring->transform()->SetLocalScale({0.01f, 0.01f, 1});
  ring->AddComponent<KeepScreenSize>();
  rig.engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.01f);
  rig.control->ZoomBy(3);
  rig.engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.005f);
  rig.engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.005f) << "divided once, not every frame";
  // A pop animation writes its own size: that is the new unzoomed size.
  ring->transform()->SetLocalScale({0.006f, 0.006f, 1});
  rig.engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.003f);
  rig.control->ZoomBy(-3);
  rig.engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.006f);
  EXPECT_FLOAT_EQ(ring->transform()->localScale().z, 1) << "depth is no size";
}

}  // namespace
}  // namespace wl
