#include "towers/camera_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"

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

}  // namespace
}  // namespace wl
