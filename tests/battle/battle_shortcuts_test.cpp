// The battle's keys on Map1's real interface: each does what its button does, and none
// acts behind an open dialog.

#include "battle/battle_shortcuts.h"
#include "battle/place_highlight.h"

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "towers/camera_control.h"
#include "towers/user_action_icon.h"

namespace wl {
namespace {

using flowtest::kFrame;

class BattleShortcutsTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("Map1");
    engine->Frame(kFrame);
  }
  void Wheel(float notches, Vector2 at) {
    InputSystem* input = InputSystem::Current();
    input->InjectMouseMove(at);
    input->InjectWheel(notches);
    engine->Frame(kFrame);
  }
  WavesTimer* timer() { return FindObjectOfType<WavesTimer>(); }
  BattleShortcuts* keys() { return FindObjectOfType<BattleShortcuts>(); }
};

TEST_F(BattleShortcutsTest, EachKeyDoesWhatItsButtonDoes) {
  // Space: the call button, with its pay.
  auto* rec = Record({"WaveStart"});
  const int gold = hud()->GetGold();
  timer()->counter = 5;
  PressKey(Key::Space);
  EXPECT_EQ(rec->Count("WaveStart"), 1);
  EXPECT_GT(hud()->GetGold(), gold);

  // Tab: the speed toggle, both ways.
  const float normal = Common::SpeedGame;
  PressKey(Key::Tab);
  EXPECT_GT(Common::SpeedGame, normal);
  EXPECT_FLOAT_EQ(Time::timeScale(), Common::SpeedGame);
  PressKey(Key::Tab);
  EXPECT_FLOAT_EQ(Common::SpeedGame, normal);

  // 1: arms the bar's first spell once it is ready; 1 again stands it down.
  GameObject* first = keys()->SpellIcon(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(keys()->SpellIcon(4), nullptr) << "Map1 allows three spells";
  auto* icon = first->GetComponent<UserActionIcon>();
  icon->StopCooldown();
  PressKey(Key::Alpha1);
  EXPECT_EQ(icon->myState, UserActionIcon::MyState::Highligted);
  PressKey(Key::Alpha1);
  EXPECT_EQ(icon->myState, UserActionIcon::MyState::Active);

  // P: pauses with the pause dialog, and P again resumes.
  PressKey(Key::P);
  ASSERT_NE(GameObject::Find("UI/DialogPause"), nullptr);
  EXPECT_EQ(Time::timeScale(), 0);
  // Behind the dialog the other keys are not heard.
  timer()->counter = 5;
  PressKey(Key::Space);
  PressKey(Key::Alpha1);
  EXPECT_EQ(rec->Count("WaveStart"), 1);
  EXPECT_EQ(icon->myState, UserActionIcon::MyState::Active);
  PressKey(Key::P);
  Run(0.5f);
  EXPECT_EQ(GameObject::Find("UI/DialogPause"), nullptr);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(BattleShortcutsTest, TheMouseOnABuildingPlaceLightsItAndOnlyIt) {
  auto* highlight = FindObjectOfType<PlaceHighlight>();
  ASSERT_NE(highlight, nullptr);
  GameObject* place = GameObject::Find("Place1");
  auto* look = place->GetComponent<SpriteRenderer>();
  const Color plain = look->color;
  auto pointAt = [&](Vector2 world) {
    const Vector3 at = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    InputSystem::Current()->InjectMouseMove({at.x, at.y});
    engine->Frame(kFrame);
  };
  pointAt(Vector2(place->transform()->position()) + Vector2{0, 0.5f});
  EXPECT_EQ(highlight->lit(), place);
  EXPECT_EQ(look->color, highlight->tint);
  pointAt(Vector2(GameObject::Find("Place2")->transform()->position()) + Vector2{0, 0.5f});
  EXPECT_EQ(highlight->lit(), GameObject::Find("Place2")) << "the light follows the mouse";
  EXPECT_EQ(look->color, plain);
  PressKey(Key::P);  // a dialog over the map: nothing is lit under it
  EXPECT_EQ(highlight->lit(), nullptr);
}

TEST_F(BattleShortcutsTest, PlusMinusAndTheWheelZoomTheMapUntilADialogOrTheEndStopsThem) {
  CameraControl* camera = CameraControl::Main();
  ASSERT_NE(camera, nullptr);
  ASSERT_GT(camera->maxZoom, 1) << "Map1 zooms";
  const float step = camera->zoomStep;
  // Every key that reads as + on some keyboard, and both minus keys.
  struct Case { Key key; float zoom; };
  const Case keys[] = {{Key::Equals, step}, {Key::Plus, step * step}, {Key::Minus, step},
                       {Key::KeypadPlus, step * step}, {Key::KeypadMinus, step}, {Key::Minus, 1}};
  for (const Case& c : keys) {
    PressKey(c.key);
    EXPECT_NEAR(camera->zoom, c.zoom, 1e-4f) << "key " << static_cast<int>(c.key);
  }
  EXPECT_EQ(Vector2(Camera::main()->transform()->position()), Vector2(0, 0)) << "keys zoom about the middle";

  // The wheel about the pointer: the place under it stays under it.
  const Vector2 place(GameObject::Find("Place1")->transform()->position());
  const Vector2 at(Camera::main()->WorldToScreenPoint({place.x, place.y, 0}));
  Wheel(2, at);
  EXPECT_NEAR(camera->zoom, step * step, 1e-4f);
  const Vector2 now(Camera::main()->WorldToScreenPoint({place.x, place.y, 0}));
  EXPECT_NEAR(now.x, at.x, 0.5f);
  EXPECT_NEAR(now.y, at.y, 0.5f);

  // Behind the pause dialog neither is heard; nor after the battle is over.
  const float zoomed = camera->zoom;
  PressKey(Key::P);
  ASSERT_NE(GameObject::Find("UI/DialogPause"), nullptr);
  PressKey(Key::Minus);
  Wheel(-1, at);
  EXPECT_FLOAT_EQ(camera->zoom, zoomed);
  PressKey(Key::P);
  Run(0.5f);
  hud()->paused = true;
  PressKey(Key::Equals);
  Wheel(1, at);
  EXPECT_FLOAT_EQ(camera->zoom, zoomed);
}

TEST_F(BattleShortcutsTest, TheLastLifeLostShowsTheWholeMapAgain) {
  CameraControl* camera = CameraControl::Main();
  PressKey(Key::Equals);
  PressKey(Key::Equals);
  ASSERT_GT(camera->zoom, 1);
  level()->beforeLooseCounter = 1;
  EventManager::TriggerEvent("Captured", nullptr, std::nullopt);
  EXPECT_FLOAT_EQ(camera->zoom, 1);
  EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 5.625f) << "the defeat banner hangs from the fitted top";
}

}  // namespace
}  // namespace wl
