// The pointer pass driven the way the player drives it: through injected input, a frame at
// a time, on the controls of a content scene.

#include "platform/ui/ui_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace wl {
namespace {

// The target of the scene's click list.
class ClickCounter : public Component {
 public:
  std::vector<std::string> clicks;
  void Count(const std::string& what) { clicks.push_back(what); }
  // The tests never add this component themselves: it comes with the loaded scene, whose click
  // list calls Count by its message name with a string from the scene.
  static void Describe(TypeBuilder<ClickCounter>& t) { t.Message("Count", &ClickCounter::Count); }
};
WL_REGISTER_COMPONENT(ClickCounter);

// Loads the control scene and offers helpers that find objects and feed input. Member order
// matters: input is a reference taken from engine, so engine must be declared, and thus built,
// first.
struct UiInputFixture {
  Engine engine;
  InputSystem& input;
  ClickCounter* counter = nullptr;

  UiInputFixture()
      : engine([] {
          EngineConfig c;
          c.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
          return c;
        }()),
        input(*engine.GetSystem<InputSystem>()) {
    // EXPECT and not ASSERT, because ASSERT returns from the function on failure, which a
    // constructor does not allow.
    EXPECT_TRUE(engine.world().LoadSceneNow("UiControls", LoadSceneMode::Single));
    counter = GameObject::Find("Counter")->GetComponent<ClickCounter>();
    Frame();  // lays the canvas out
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
  }
  // Paths start below the canvas, so a child of a control is written "Hard/Check".
  GameObject* Object(const char* path) {
    GameObject* go = engine.world().Find("Canvas")->transform()->Find(path)->gameObject();
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  // Needs a laid-out canvas, which is why the constructor runs a frame before any test asks for a
  // position.
  Vector2 Centre(const char* path) {
    Vector2 screen;
    EXPECT_TRUE(UiInput::ScreenCentre(Object(path), screen)) << path;
    return screen;
  }
  void Tap(const char* path) {
    input.InjectTap(Centre(path));
    // A tap takes two frames, press and then release; with one frame no click would arrive.
    Frame(2);
  }
};

TEST(UiInputTest, ATapOnAButtonRunsItsClickListWithThePressedLookBetween) {
  UiInputFixture f;
  auto* button = f.Object("Play")->GetComponent<Button>();
  auto* image = f.Object("Play")->GetComponent<Image>();
  // Colour and scale are copied before the press, because the button changes both in place on the
  // same objects.
  const Color rest = image->color;
  const Vector3 restScale = button->transform()->localScale();
  f.input.InjectTap(f.Centre("Play"));
  f.Frame();  // down
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(UiInput::Current()->pressed(), button);
  EXPECT_TRUE(UiInput::Current()->pressedOnUi());
  EXPECT_NEAR(image->color.r, button->pressedColor.r, 1e-5);
  // The pressed scale multiplies the object's own scale, so a button that is not at scale 1 keeps
  // its proportions.
  EXPECT_NEAR(button->transform()->localScale().x, restScale.x * button->pressedScale, 1e-5);
  EXPECT_TRUE(f.counter->clicks.empty()) << "a click needs the release";
  f.Frame();  // up
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(f.counter->clicks, std::vector<std::string>{"play"});
  EXPECT_NEAR(button->transform()->localScale().x, restScale.x, 1e-5);
  EXPECT_NEAR(image->color.a, rest.a, 1e-5) << "the tint keeps the graphic's own alpha";
}

TEST(UiInputTest, NoClickWhenReleasedElsewhereBlockedOrNotInteractable) {
  UiInputFixture f;
  // Pressed on the button, released off it.
  f.input.InjectMouseButton(0, true, f.Centre("Play"));
  f.Frame();
  // Moves the pointer away in the same step as the release: the press began on the button, but the
  // release is what decides the click.
  f.input.InjectMouseButton(0, false, {5, 5});
  f.Frame();
  EXPECT_TRUE(f.counter->clicks.empty());
  EXPECT_FALSE(f.Object("Play")->GetComponent<Button>()->isPressed());

  // A panel on top takes the press even though it has no control.
  f.Object("Blocker")->SetActive(true);
  f.Tap("Play");
  EXPECT_TRUE(f.counter->clicks.empty());
  f.Object("Blocker")->SetActive(false);

  // A canvas group that forbids interaction.
  auto* group = f.Object("Play")->AddComponent<CanvasGroup>();
  group->interactable = false;
  f.Tap("Play");
  EXPECT_TRUE(f.counter->clicks.empty());
  group->interactable = true;
  f.Tap("Play");
  // Exactly one click shows two things: the control works again once interaction is allowed, and
  // none of the earlier blocked presses was kept and delivered late.
  EXPECT_EQ(f.counter->clicks.size(), 1u);
}

TEST(UiInputTest, TogglesFlipAndTheirGroupKeepsOneOn) {
  UiInputFixture f;
  auto* easy = f.Object("Easy")->GetComponent<Toggle>();
  auto* hard = f.Object("Hard")->GetComponent<Toggle>();
  ASSERT_TRUE(easy->isOn);
  EXPECT_FALSE(f.Object("Hard/Check")->activeSelf());
  std::vector<bool> heard;
  // Three taps give two reports. The first turns Hard on, the second changes nothing and stays
  // silent, and the tap on Easy turns Hard off through the group.
  hard->AddListener([&heard](bool on) { heard.push_back(on); });
  f.Tap("Hard");
  EXPECT_TRUE(hard->isOn);
  EXPECT_FALSE(easy->isOn);
  EXPECT_TRUE(f.Object("Hard/Check")->activeSelf());
  EXPECT_FALSE(f.Object("Easy/Check")->activeSelf());
  f.Tap("Hard");
  EXPECT_TRUE(hard->isOn) << "the group keeps its last toggle on";
  f.Tap("Easy");
  EXPECT_FALSE(hard->isOn);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(UiInputTest, ASliderFollowsTheDrag) {
  UiInputFixture f;
  auto* slider = f.Object("Volume")->GetComponent<Slider>();
  Vector2 c = f.Centre("Volume");
  // The slider is 800 reference pixels wide: 800 × 720 / 1080 screen pixels.
  const float width = 800.0f * 720 / 1080;
  std::vector<float> values;
  slider->AddListener([&values](float v) { values.push_back(v); });
  // The drag runs from a quarter of the width left of centre to a quarter right of it, about 133
  // pixels each way, so the value should go from 0.25 to 0.75.
  f.input.InjectDrag({c.x - width * 0.25f, c.y}, {c.x + width * 0.25f, c.y}, 4);
  f.Frame();  // down: jumps to the pressed point
  EXPECT_NEAR(slider->value, 0.25f, 0.01f);
  f.Frame(5);
  EXPECT_NEAR(slider->value, 0.75f, 0.01f);
  // Several reports show that the value follows the pointer on the way and does not jump once at
  // the release.
  EXPECT_GE(values.size(), 4u);
  f.Frame(2);
  EXPECT_EQ(UiInput::Current()->pressed(), nullptr);
  // The fill follows the value.
  EXPECT_NEAR(f.Object("Volume/Fill")->GetComponent<RectTransform>()->anchorMax.x, 0.75f, 0.01f);
}

TEST(UiInputTest, AnInputFieldTakesFocusTypedTextAndEndsTheEdit) {
  UiInputFixture f;
  auto* field = f.Object("Name")->GetComponent<InputField>();
  std::vector<std::string> ended;
  field->AddEndEditListener([&ended](const std::string& t) { ended.push_back(t); });
  f.input.InjectText("ignored");  // nothing is focused yet
  // This frame uses up the text while no field has focus; it must not turn up in the field later.
  f.Frame();
  f.Tap("Name");
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(UiInput::Current()->focused(), field);
  EXPECT_FALSE(f.Object("Name/Hint")->activeSelf()) << "the hint hides while editing";
  f.input.InjectText("Grom");
  f.input.InjectText("мир");
  f.Frame();
  EXPECT_EQ(field->text, "Gromмир");
  // The last letter takes two bytes in UTF-8, so deleting a single byte would leave broken text.
  f.input.InjectKey(Key::Backspace, true);
  f.Frame();
  f.input.InjectKey(Key::Backspace, false);
  f.Frame();
  EXPECT_EQ(field->text, "Gromми") << "a whole character goes";
  // Six letters are left after the deletion, so two of these six fit and the rest are dropped.
  f.input.InjectText("rrrrrr");
  f.Frame();
  EXPECT_EQ(field->text, "Gromмиrr") << "eight characters at most";
  f.input.InjectKey(Key::Return, true);
  f.Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Gromмиrr"});
  EXPECT_EQ(f.Object("Name/Text")->GetComponent<Label>()->text, "Gromмиrr");

  // A press anywhere else ends the edit too.
  f.Tap("Name");
  ASSERT_TRUE(field->isFocused());
  f.input.InjectTap({5, 5});
  f.Frame(2);
  EXPECT_FALSE(field->isFocused());
  // The second edit typed nothing, yet ending it is still reported.
  EXPECT_EQ(ended.size(), 2u);
}

TEST(UiInputTest, FramesFromACustomSourceDriveThePass) {
  UiInputFixture f;
  UiInput* pass = UiInput::Current();
  UiPointerFrame next;
  // The source hands over the same struct each frame, so the test must clear down and held itself
  // before the release; a real device would report the press once.
  pass->SetSource([&next](UiPointerFrame& frame) { frame = next; });
  next.position = f.Centre("Play");
  next.down = next.held = true;
  f.Frame();
  next.down = false;
  next.held = false;
  next.up = true;
  f.Frame();
  EXPECT_EQ(f.counter->clicks.size(), 1u);
  // The source refers to the local variable next, which is destroyed before the fixture's engine,
  // so it is removed while the reference is still valid.
  pass->SetSource(nullptr);
}

}  // namespace
}  // namespace wl
