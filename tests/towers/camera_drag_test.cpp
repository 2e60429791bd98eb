// The HUD's drags reach the map camera: a press that stays within the tap threshold pans
// nothing, one that leaves it pans against the pointer's offset until it is released.

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "towers/camera_control.h"

namespace wl {
namespace {

class CameraDragTest : public flowtest::FlowTest {
 protected:
  CameraControl* control = nullptr;

  // The fixture battle (1280 × 720) over a 20 × 20 map: the width fits, the height pans.
  void StartOverMap() {
    StartBattle(false, [this] {
      GameObject* map = world().CreateObject("Ground");
      map->AddComponent<SpriteRenderer>()->size = {20, 20};
      GameObject* cam = GameObject::Find("Main Camera");
      cam->transform()->SetPosition({0, 0, -10});
      control = cam->AddComponent<CameraControl>();
      control->focusObjectRenderer = map->GetComponent<SpriteRenderer>();
    });
  }
  float CameraY() { return Camera::main()->transform()->position().y; }
  InputSystem& input() { return *InputSystem::Current(); }
  void Hold(Vector2 at, int frames) {
    input().InjectMouseMove(at);
    for (int i = 0; i < frames; ++i) engine->Frame(flowtest::kFrame);
  }
};

TEST_F(CameraDragTest, AWobblingTapPansNothingADragFollowsTheFinger) {
  StartOverMap();
  Vector2 press{640, 360};
  input().InjectMouseButton(0, true, press);
  engine->Frame(flowtest::kFrame);
  ASSERT_TRUE(hud()->cameraIsDragged);
  Hold({648, 370}, 5);  // 12.8 px: inside the 14.4 px threshold of a 720 px screen
  EXPECT_FLOAT_EQ(CameraY(), 0);

  // 72 px up is a tenth of the screen: the camera goes down 0.2 units a frame (dragSpeed
  // 2), so the map follows the finger up.
  Hold({640, 432}, 3);
  EXPECT_NEAR(CameraY(), -0.6f, 1e-4f);

  input().InjectMouseButton(0, false, {640, 432});
  engine->Frame(flowtest::kFrame);
  float released = CameraY();
  engine->Frame(flowtest::kFrame);
  EXPECT_FALSE(hud()->cameraIsDragged);
  EXPECT_FLOAT_EQ(CameraY(), released);
}

TEST_F(CameraDragTest, APausedBattleIgnoresDrags) {
  StartOverMap();
  hud()->PauseGame(true);
  input().InjectMouseButton(0, true, {640, 360});
  engine->Frame(flowtest::kFrame);
  Hold({640, 500}, 5);
  EXPECT_FLOAT_EQ(CameraY(), 0);
}

TEST_F(CameraDragTest, DraggingWithoutACameraControlDoesNothingElse) {
  StartBattle();
  float before = CameraY();
  input().InjectMouseButton(0, true, {640, 360});
  engine->Frame(flowtest::kFrame);
  Hold({640, 500}, 3);
  EXPECT_FLOAT_EQ(CameraY(), before);
  EXPECT_TRUE(hud()->cameraIsDragged);
}

}  // namespace
}  // namespace wl
