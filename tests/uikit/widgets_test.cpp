// Small widgets of the kit: shrinking buttons, sound-then-act buttons, toggle helpers, the
// geometry function, the run-wide holder and the emotion bubbles.

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "audio/sound_test_kit.h"
#include "combat/unit_test_kit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "uikit/button_action.h"
#include "uikit/button_handler.h"
#include "uikit/funstion.h"
#include "uikit/game.h"
#include "uikit/kit_test_kit.h"
#include "uikit/message_face.h"
#include "uikit/message_face_manager.h"
#include "uikit/shrink_button.h"
#include "uikit/shrink_toggle_button.h"
#include "uikit/toggle_control.h"
#include "uikit/toggle_hide_ui.h"

namespace wl {
namespace {

using kittest::kFrame;

// Adds to the kit's fixture a way to put one control under the interface root, and a scene sound
// player for the tests that need to hear a click.
class WidgetTest : public kittest::KitTest {
 protected:
  /// A control of type T on a new interface object under the root, at x scale `scale`.
  template <class T>
  T* Control(const std::string& name, float scale = 1) {
    // The scale is set before the component is added, so a control that records its resting scale
    // finds the right one. Passing false keeps the local placement instead of adjusting it to hold
    // the world position.
    GameObject* go = world().CreateObject(name);
    go->transform()->SetParent(Root()->transform(), false);
    go->transform()->SetLocalScale({scale, scale, 1});
    return go->AddComponent<T>();
  }
  /// A scene sound player with a click sound of 0.1 s ("sfx/click").
  void WithSounds() {
    // The sounds are installed before the player is created, and the frame lets the player start
    // before a test uses it.
    soundtest::InstallSounds(*Sound::Get());
    world().CreateObject("Audio")->AddComponent<AudioManager>();
    engine->Frame(kFrame);
  }
};

// The button remembers the scale it started with, 1.2, and presses to 0.9 of it, 1.08, not to a
// fixed size. The clock is stopped before the press, so the movement can come from real time
// alone.
TEST_F(WidgetTest, AShrinkingButtonPressesToNinetyPercentAndSpringsBackOnRealTime) {
  auto* button = Control<ShrinkButton>("Shrink", 1.2f);
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(button->defaultScale, 1.2f);
  EXPECT_FLOAT_EQ(button->pressScale, 1.08f);
  Time::SetTimeScale(0);
  button->OnPointerDown();
  Run(0.15f);
  EXPECT_NEAR(button->transform()->localScale().x, 1.08f, 1e-4) << "while the game is paused";
  EXPECT_NEAR(button->transform()->localScale().y, 1.08f, 1e-4);
  button->OnPointerUp(true);
  // The click is counted at the release itself, before the button has sprung back.
  EXPECT_EQ(clicks, 1) << "still a button";
  Run(0.15f);
  EXPECT_NEAR(button->transform()->localScale().x, 1.2f, 1e-4);
}

// The same press as the button's on a toggle: 2 goes to 1.8 and back, and the state flips on
// release.
TEST_F(WidgetTest, AShrinkingToggleFlipsAndSpringsBack) {
  auto* toggle = Control<ShrinkToggleButton>("ShrinkToggle", 2);
  toggle->isOn = false;
  engine->Frame(kFrame);
  toggle->OnPointerDown();
  Run(0.15f);
  EXPECT_NEAR(toggle->transform()->localScale().x, 1.8f, 1e-4);
  toggle->OnPointerUp(true);
  EXPECT_TRUE(toggle->isOn);
  Run(0.15f);
  EXPECT_NEAR(toggle->transform()->localScale().x, 2.0f, 1e-4);
}

// Hears the app's pause and return, as any component of the game would.
class PauseProbe : public Component {
 public:
  // Keeps the calls in order, so a pause that is reported twice shows up as an extra entry.
  std::vector<bool> heard;

 protected:
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// A press that is broken off by losing the focus must end without a click and must not leave the
// button small. Unlike the tests that call OnPointerDown directly, this one goes through the input
// system, so the button needs a rectangle and an image to be hit.
TEST_F(WidgetTest, LosingTheFocusMidPressSpringsTheButtonBackUnclickedAndTellsComponents) {
  GameObject* go = world().CreateObject("Shrink");
  go->transform()->SetParent(Root()->transform(), false);
  go->AddComponent<RectTransform>()->sizeDelta = {300, 120};
  go->AddComponent<Image>();
  go->transform()->SetLocalScale({1.2f, 1.2f, 1});
  auto* button = go->AddComponent<ShrinkButton>();
  auto* probe = world().CreateObject("Probe")->AddComponent<PauseProbe>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  Run(0.1f);
  Vector2 at;
  ASSERT_TRUE(UiInput::ScreenCentre(button->gameObject(), at));

  // Held by the mouse, then by a finger: the focus goes either way before the release.
  for (bool finger : {false, true}) {
    SCOPED_TRACE(finger ? "finger" : "mouse");
    InputSystem* input = InputSystem::Current();
    if (finger) input->InjectTouch(3, TouchPhase::Began, at);
    else input->InjectMouseButton(0, true, at);
    // Long enough for the press to reach 1.2 × 0.9 = 1.08 before the focus goes.
    Run(0.15f);
    ASSERT_NEAR(button->transform()->localScale().x, 1.08f, 1e-4) << "held down";
    // Dropping the input releases the held pointer without counting it as a click. Pausing is a
    // separate call, and it is the one that components hear.
    input->FeedFocusLost();
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(true);  // focus loss and background at once: heard once
    // Frames still run while the application is paused, which is what lets the button spring back.
    Run(0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(button->transform()->localScale().x, 1.2f, 1e-4) << "sprung back";
    EXPECT_EQ(probe->heard, std::vector<bool>{true});
    engine->SetApplicationPaused(false);
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
    // Emptied so that the finger pass starts with the same expectations as the mouse pass.
    probe->heard.clear();
  }
  // A tap after the return is a click again.
  InputSystem::Current()->InjectTap(at);
  Run(0.1f);
  EXPECT_EQ(clicks, 1);
}

// The press is held back until the 0.1 s click has played, and the button is disabled meanwhile.
// The second press falls in that gap and is dropped, so one event is sent and one sound is played.
TEST_F(WidgetTest, ANamedButtonSoundsFirstAndSendsOnceForTwoQuickClicks) {
  WithSounds();
  auto* events = testkit::MakeRecorder(*engine, {"ButtonPressed"});
  auto* button = Control<Button>("Named");
  auto* handler = button->gameObject()->AddComponent<ButtonHandler>();
  handler->audioClip = "sfx/click";
  engine->Frame(kFrame);
  handler->ButtonPressed("Resume");
  EXPECT_FALSE(button->interactable) << "not while its sound plays";
  handler->ButtonPressed("Resume");
  EXPECT_EQ(events->Count("ButtonPressed"), 0);
  Time::SetTimeScale(0);  // the wait is on real time
  // After 0.15 s of real time the sound has ended although the clock is stopped. The event then
  // carries the name given to the first press, with the button's object as sender.
  Run(0.15f);
  EXPECT_EQ(events->Count("ButtonPressed"), 1);
  EXPECT_EQ(*events->entries[0].param, "Resume");
  EXPECT_EQ(events->entries[0].sender.get(), button->gameObject());
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(soundtest::Played(*Sound::Get()), std::vector<std::string>{"sfx/click"});
}

// There are two ways to be silent: a clip but no player in the scene, and a player but no clip. In
// both there is nothing to wait for, so the event goes out within the call. These objects have no
// Button either, and the handler works without one.
TEST_F(WidgetTest, ASilentNamedButtonSendsAtOnce) {
  auto* events = testkit::MakeRecorder(*engine, {"ButtonPressed"});
  auto* handler = world().CreateObject("Named")->AddComponent<ButtonHandler>();
  handler->audioClip = "sfx/click";  // but no sound player in the scene
  handler->ButtonPressed("Back");
  auto* silent = world().CreateObject("Silent")->AddComponent<ButtonHandler>();
  // The player must come after the first press, or that press would wait for its sound.
  WithSounds();
  silent->ButtonPressed("Pause");
  EXPECT_EQ(events->Count("ButtonPressed"), 2);
}

// The scene change waits for the sound just as the named button's event does, and the button is
// disabled while it waits.
TEST_F(WidgetTest, ASceneButtonLoadsAfterItsSoundOrAtOnceWhenSilent) {
  WithSounds();
  auto* button = Control<Button>("ToMenu");
  auto* action = button->gameObject()->AddComponent<ButtonAction>();
  action->audioClip = "sfx/click";
  action->ButtonBack("BusScene");
  EXPECT_FALSE(button->interactable);
  // One frame is about 0.017 s, well short of the 0.1 s click, so the old scene must still be
  // active.
  engine->Frame(kFrame);
  EXPECT_EQ(world().activeScene()->name, "KitUI") << "the sound plays to its end first";
  Run(0.2f);
  EXPECT_EQ(world().activeScene()->name, "BusScene");

  // With no clip set the load is not delayed, and one frame is enough to see the new scene.
  auto* silent = world().CreateObject("Silent")->AddComponent<ButtonAction>();
  silent->ButtonBack("KitUI");
  engine->Frame(kFrame);
  EXPECT_EQ(world().activeScene()->name, "KitUI");
}

// The helpers do not listen by themselves. They are called from the toggle's listener, which
// passes the new state to one and the panel to the other.
TEST_F(WidgetTest, ToggleHelpersFollowTheToggle) {
  auto* toggle = Control<Toggle>("Switch");
  toggle->isOn = false;
  auto* icons = toggle->gameObject()->AddComponent<ToggleControl>();
  icons->label = toggle->gameObject()->AddComponent<Image>();
  icons->iconOn = Sprite::FromPath("art/gem");
  icons->iconOff = Sprite::FromPath("art/red_square");
  auto* hide = toggle->gameObject()->AddComponent<ToggleHideUI>();
  GameObject* panel = world().CreateObject("Panel");
  hide->ui = panel;
  toggle->AddListener([&](bool on) {
    icons->onChecked(on);
    // The helper gets the panel but not the state, so it has to read the toggle on its own object.
    // The panel shows the opposite of it.
    hide->MyListener(hide->ui.get());
  });
  toggle->SetIsOn(true);
  EXPECT_EQ(icons->label->sprite.path(), "art/gem");
  EXPECT_FALSE(panel->activeSelf()) << "hidden while the toggle is on";
  toggle->SetIsOn(false);
  EXPECT_EQ(icons->label->sprite.path(), "art/red_square");
  EXPECT_TRUE(panel->activeSelf());
}

// The angle is that of the line from a to b, in degrees counted anticlockwise from the x axis.
// From (1, 1) to (0, 0) the difference is (-1, -1), which gives -135. Pointing straight left gives
// 180 and not -180, and two equal points give 0.
TEST(FunstionTest, TheAngleFromOnePointToAnother) {
  struct Case {
    Vector2 a, b;
    float degrees;
  };
  for (Case c : {Case{{0, 0}, {0, -1}, -90}, Case{{0, 0}, {-1, 0}, 180}, Case{{3, 3}, {3, 3}, 0},
                 Case{{0, 0}, {1, 1}, 45}, Case{{1, 1}, {0, 0}, -135}, Case{{2, 5}, {2, 9}, 90}})
    EXPECT_NEAR(Funstion::AngleBetweenVector2(c.a, c.b), c.degrees, 1e-3)
        << c.a.x << "," << c.a.y << " → " << c.b.x << "," << c.b.y;
}

// The second holder finds the place taken and has removed its whole object by the end of the
// frame. The first outlives a Single load, which would normally take the objects of the old scene
// with it.
TEST_F(WidgetTest, TheFirstHolderSurvivesSceneChangesAndLaterOnesRemoveThemselves) {
  GameObject* first = world().CreateObject("Game");
  first->AddComponent<Game>();
  Ref<GameObject> second = world().CreateObject("Game 2");
  second->AddComponent<Game>();
  engine->Frame(kFrame);
  EXPECT_EQ(Game::instance->gameObject(), first);
  EXPECT_FALSE(second);
  Load("BusScene");
  EXPECT_EQ(Game::instance->gameObject(), first);
}

// --- Emotion bubbles ----------------------------------------------------------------------

class BubbleTest : public WidgetTest {
 protected:
  MessageFaceManager* faces() { return MessageFaceManager::instane.get(); }
  // The object a bubble hangs over. A bare object will do, since the tests use nothing but its
  // transform and whether it is active.
  GameObject* unit = nullptr;
  void SetUp() override {
    WidgetTest::SetUp();
    unit = world().CreateObject("Orc");
    unit->transform()->SetPosition({1, 1, 0});
  }
};

// Takes one bubble through a whole showing: it follows for 2.5 s, shrinks for 0.8 s and is back in
// the pool at 3.3 s. The times of the checks below add up to 0.5, 1.5, 3.15 and 3.4 s.
TEST_F(BubbleTest, ABubbleFollowsItsUnitThenShrinksAwayBackToThePool) {
  GameObject* bubble = faces()->show(unit->transform(), faces()->listHappy, Color{1, 1, 0, 1}, 0.8f,
                                     {0, 1, 0});
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->name, "MessageBubbles");
  EXPECT_TRUE(bubble->activeSelf());
  auto* face = bubble->GetComponent<MessageFace>();
  const std::string icon = face->icon->sprite.path();
  // The happy list offers more than one icon and the choice is not fixed, so either is accepted.
  EXPECT_TRUE(icon == "art/gem" || icon == "art/cannon_tower") << icon;
  EXPECT_EQ(face->background->color, (Color{1, 1, 0, 1}));
  // The unit's place plus the offset: (1, 1) and (0, 1) give (1, 2). When the unit moves to (3, 0)
  // the bubble goes to (3, 1).
  EXPECT_EQ(bubble->transform()->position(), (Vector3{1, 2, 0}));
  unit->transform()->SetPosition({3, 0, 0});
  Run(0.5f);
  EXPECT_EQ(bubble->transform()->position(), (Vector3{3, 1, 0}));
  Run(1.0f);
  EXPECT_NEAR(bubble->transform()->localScale().x, 0.8f, 1e-3) << "the wobble ends where it began";
  Run(1.65f);  // 3.15 s: shrinking since 2.5 s (after a little swell: it eases in back)
  EXPECT_LT(bubble->transform()->localScale().x, 0.6f);
  Run(0.25f);
  EXPECT_FALSE(bubble->activeSelf()) << "gone 3.3 s after it showed";
  // The bubble lets go of its unit when it ends, so a parked copy no longer follows anything.
  EXPECT_EQ(face->target(), nullptr);
  // The copy was shrunk away at the end of its last showing, so reuse has to set its scale again
  // as well as the icon.
  EXPECT_EQ(faces()->show(unit->transform(), faces()->listSad, Color{}, 1, {}), bubble)
      << "the pool hands it out again";
  EXPECT_EQ(face->icon->sprite.path(), "art/blue_square");
  EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 1);
}

// Once its unit is inactive the bubble stops following but is not cut short. It ignores the move
// to (-4, 0) and leaves at its usual time, within the 3.5 s waited here.
TEST_F(BubbleTest, ABubbleWhoseUnitIsDeactivatedStaysWhereItWas) {
  faces()->showAngry(unit->transform(), 1);
  GameObject* bubble = pools()->MessageBubbles[0].get();
  EXPECT_EQ(bubble->GetComponent<MessageFace>()->background->color, faces()->colorAngry);
  EXPECT_EQ(bubble->transform()->position(), (Vector3{1, 1, 0})) << "the short form has no offset";
  unit->SetActive(false);
  unit->transform()->SetPosition({-4, 0, 0});
  Run(0.5f);
  EXPECT_EQ(bubble->transform()->position(), (Vector3{1, 1, 0}));
  Run(3);
  EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(BubbleTest, TheBubblesWaitOnGameTimeAndNeedAPoolManager) {
  faces()->showSad(unit->transform(), 1, {0, 0.5f, 0});
  GameObject* bubble = pools()->MessageBubbles[0].get();
  Time::SetTimeScale(0);
  // Longer than a whole showing of 3.3 s, so a bubble counting real time would be gone by now.
  Run(5);
  EXPECT_TRUE(bubble->activeSelf()) << "held while the game is paused";
  Time::SetTimeScale(1);
  Run(3.5f);
  EXPECT_FALSE(bubble->activeSelf());
  WithoutPools();
  // The bubble manager outlives the pools, so it can still be called. With no pool to take a copy
  // from, it returns null.
  EXPECT_EQ(faces()->show(unit->transform(), faces()->listHappy, Color{}, 1, {}), nullptr);
}

}  // namespace
}  // namespace wl
