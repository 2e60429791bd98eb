/*
 * Feeds synthetic and window-style input into the InputSystem, runs engine frames and checks what
 * the static Input queries report in each. Events are queued first and take effect in a frame; one
 * that would change the same button, key or touch twice waits for a later frame, so game code sees
 * both changes. Down, up, typed text and wheel turns last a single frame, while held state carries
 * over. The left button doubles as a touch unless real touches exist. Positions have their origin
 * at the bottom left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"

namespace wl {
namespace {

// What touch 0 and the left button looked like in one frame.
struct Seen {
  int touches;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
  bool held, down, up;
  // Compares each field exactly, floats included, so the tests use coordinates whose steps are
  // whole numbers.
  bool operator==(const Seen&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so a mismatch shows the fields
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{touches " << s.touches << " phase " << static_cast<int>(s.phase) << " pos ("
            << s.position.x << "," << s.position.y << ") delta (" << s.delta.x << ","
            << s.delta.y << ") held " << s.held << " down " << s.down << " up " << s.up << "}";
}

struct InputTest : ::testing::Test {
  Engine engine;
  // Bound to a system that the engine owns, so engine has to be declared before it.
  InputSystem& input = *engine.GetSystem<InputSystem>();

  // Runs one frame and then takes the snapshot. Without a touch, phase, position and delta get
  // fixed values, so an empty frame compares equal to {0, kNone, {}, {}, ...}.
  Seen Step() {
    engine.Frame(1.0f / 60);
    Touch t = Input::GetTouch(0);
    int n = Input::touchCount();
    return {n,
            n ? t.phase : TouchPhase::Canceled,
            n ? t.position : Vector2{},
            n ? t.deltaPosition : Vector2{},
            Input::GetMouseButton(0),
            Input::GetMouseButtonDown(0),
            Input::GetMouseButtonUp(0)};
  }
};

constexpr TouchPhase kNone = TouchPhase::Canceled;  // placeholder phase when no touch

TEST_F(InputTest, ATapIsDownForOneFrameUpTheNextThenGone) {
  // Press and release are queued together, yet they must show in separate frames; otherwise a
  // component polling once a frame could miss the tap.
  input.InjectTap({100, 50});
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Began, {100, 50}, {}, true, true, false}));
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Ended, {100, 50}, {}, false, false, true}));
  EXPECT_EQ(Step(), (Seen{0, kNone, {}, {}, false, false, false}));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 50)) << "the pointer stays where it was";
}

TEST_F(InputTest, HeldButtonsAndKeysFlagDownAndUpForOneFrameEach) {
  input.InjectMouseButton(1, true, {5, 5});
  input.InjectKey(Key::Space, true);
  struct Frame { bool held, down, up; };
  std::vector<Frame> mouse, key;
  for (int i = 0; i < 6; ++i) {
    // The release is queued before the fourth frame, so the press is held for three. Up is flagged
    // in the first frame that no longer counts as held.
    if (i == 3) {
      input.InjectMouseButton(1, false, {5, 5});
      input.InjectKey(Key::Space, false);
    }
    engine.Frame(1.0f / 60);
    mouse.push_back({Input::GetMouseButton(1), Input::GetMouseButtonDown(1),
                     Input::GetMouseButtonUp(1)});
    key.push_back({Input::GetKey(Key::Space), Input::GetKeyDown(Key::Space),
                   Input::GetKeyUp(Key::Space)});
  }
  const Frame expected[] = {{true, true, false},  {true, false, false}, {true, false, false},
                            {false, false, true}, {false, false, false}, {false, false, false}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(mouse[i].held, expected[i].held) << "frame " << i;
    EXPECT_EQ(mouse[i].down, expected[i].down) << "frame " << i;
    EXPECT_EQ(mouse[i].up, expected[i].up) << "frame " << i;
    EXPECT_EQ(key[i].held, expected[i].held) << "frame " << i;
    EXPECT_EQ(key[i].down, expected[i].down) << "frame " << i;
    EXPECT_EQ(key[i].up, expected[i].up) << "frame " << i;
  }
  EXPECT_EQ(Input::touchCount(), 0) << "only the left button stands in for a touch";
}

TEST_F(InputTest, ADragBeginsMovesInStepsAndEnds) {
  // (30, 60) over 3 steps moves (10, 20) a frame. With the press and the release the drag takes
  // five frames, and the release adds no movement of its own.
  input.InjectDrag({0, 0}, {30, 60}, 3);
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Began, {0, 0}, {}, true, true, false}));
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Moved, {10, 20}, {10, 20}, true, false, false}));
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Moved, {20, 40}, {10, 20}, true, false, false}));
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Moved, {30, 60}, {10, 20}, true, false, false}));
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Ended, {30, 60}, {}, false, false, true}));
  EXPECT_EQ(Step(), (Seen{0, kNone, {}, {}, false, false, false}));
}

TEST_F(InputTest, AHeldStillPointerIsStationary) {
  input.InjectMouseButton(0, true, {7, 7});
  EXPECT_EQ(Step().phase, TouchPhase::Began);
  EXPECT_EQ(Step().phase, TouchPhase::Stationary);
  input.InjectMouseMove({8, 7});
  input.InjectMouseMove({9, 9});  // moves within a frame add up to one
  // Measured from the last frame's (7, 7) to (9, 9), the delta is (2, 2), not just the second
  // move's (1, 2).
  EXPECT_EQ(Step(), (Seen{1, TouchPhase::Moved, {9, 9}, {2, 2}, true, false, false}));
  EXPECT_EQ(Step().phase, TouchPhase::Stationary);
}

TEST_F(InputTest, EventsThatWouldChangeSomethingTwiceWaitForTheNextFrameInOrder) {
  input.InjectTap({1, 1});
  input.InjectTap({2, 2});
  // The key has nothing to do with the button, yet it may not overtake the second tap. The second
  // press waits for the frame after the first release, and back shares a frame with the second
  // release.
  input.InjectKey(Key::Back, true);
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    engine.Frame(1.0f / 60);
    std::string s;
    if (Input::GetMouseButtonDown(0)) s += "down@" + std::to_string(int(Input::mousePosition().x));
    if (Input::GetMouseButtonUp(0)) s += "up@" + std::to_string(int(Input::mousePosition().x));
    if (Input::backPressed()) s += "+back";
    seen.push_back(s);
  }
  // The back key comes after the second release, as it was queued.
  EXPECT_EQ(seen, (std::vector<std::string>{"down@1", "up@1", "down@2", "up@2+back", ""}));
  EXPECT_EQ(input.pending(), 0u);
}

TEST_F(InputTest, RealTouchesKeepTheirFingersAndHideTheMouse) {
  // The button stays down through the whole test; that is what makes the mouse touch 0 again at
  // the end.
  input.InjectMouseButton(0, true, {500, 500});
  input.InjectTouch(0, TouchPhase::Began, {10, 10});
  input.InjectTouch(1, TouchPhase::Began, {20, 20});
  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 2) << "the mouse is no touch while real ones exist";
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the mouse itself still reports";

  input.InjectTouch(0, TouchPhase::Ended, {11, 10});
  input.InjectTouch(1, TouchPhase::Moved, {25, 20});
  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The ending event moved the finger from x 10 to 11, and that last movement is still reported.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(1, 0));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);

  input.InjectTouch(1, TouchPhase::Canceled, {25, 20});
  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 1 now sits at index 0. The index is merely a place in the list; fingerId is what
  // follows a finger from frame to frame.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 1) << "no real touch left: the held mouse is touch 0 again";
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 500));
  // The mouse has been down since the first frame, so it returns as Stationary rather than with a
  // new Began.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, ATouchThatBeginsAndEndsInOneBatchIsSeenInTwoFrames) {
  input.InjectTouch(3, TouchPhase::Began, {4, 4});
  input.InjectTouch(3, TouchPhase::Moved, {6, 4});
  input.InjectTouch(3, TouchPhase::Ended, {6, 4});
  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The move from x 4 to 6 is reported together with the end, not in the frame where the touch
  // began.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EscapeAndTheDeviceBackKeyAreTheBackKey) {
  for (Key k : {Key::Escape, Key::Back}) {
    input.InjectKey(k, true);
    // The release is queued at once but waits a frame, so the key still reads as held in the
    // first. Either key sets both names, and the second pass starts after the first key is up.
    input.InjectKey(k, false);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(Input::backPressed());
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKey(Key::Back));
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(Input::backPressed()) << "one frame only";
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  }
}

TEST_F(InputTest, ComponentsSeeThisFramesInputInUpdate) {
  // Notes what Update sees: 1 then 0 shows that the frame's input is applied before components
  // update, with no frame of delay.
  struct Reader : Component {
    std::vector<int> downs;
    void Update() override { downs.push_back(Input::GetMouseButtonDown(0) ? 1 : 0); }
  };
  auto* r = engine.world().CreateObject("R")->AddComponent<Reader>();
  input.InjectTap({1, 1});
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(r->downs, (std::vector<int>{1, 0}));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  input.InjectText("G");
  // These two bytes are one character in UTF-8. Pieces typed within a frame are joined in the
  // order they came.
  input.InjectText("\xC3\xB6");
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Input::inputString(), "G\xC3\xB6");
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, WheelTurnsAddUpWithinAFrameAndLastOneFrame) {
  input.InjectWheel(1);
  input.InjectWheel(0.25f);  // a touchpad's fraction
  input.InjectMouseButton(0, true, {5, 5});
  // Splits the queue: 1 + 0.25 = 1.25 lands in this frame and -2 in the next, where it would
  // otherwise be added to the same sum.
  input.InjectFrameBreak();
  input.InjectWheel(-2);
  engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.25f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "a turn holds back nothing queued with it";
  engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), -2) << "after a frame break: the next frame";
  engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0);
  // The window's own: natural scrolling flips SDL's sign back to ours; no turn is nothing.
  input.FeedWheel(3, true);
  // A NaN that got into the sum would turn all of it into NaN, so reading -3 shows that it was
  // left out.
  input.InjectWheel(std::nanf(""));
  engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), -3);
  EXPECT_EQ(input.pending(), 0u);
}

TEST_F(InputTest, FedWindowEventsAreFlippedToABottomLeftOrigin) {
  // The window counts y from the top, so 20 in a height of 600 becomes 580. SDL's button 3 is
  // button 1 here.
  input.FeedMouseButton(3, true, 100, 20, 600);  // SDL's right button, 20 px from the top
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 580));
  input.FeedMouseMove(0, 600, 600);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
  // The two conversions undo each other: with a height of 10, y 4 becomes 6 and then 4 again.
  EXPECT_EQ(Input::ScreenFromTopLeft(Input::TopLeftFromScreen({3, 4}, 10), 10), Vector2(3, 4));
}

TEST_F(InputTest, FedFingersGetSmallIdsFromZero) {
  // Window finger ids can be large or negative, so they are mapped to the lowest free small
  // number.
  const int64_t a = 1234567890123, b = -7, c = 99;
  input.FeedTouch(a, TouchPhase::Began, 0.25f, 0.1f, 800, 600);
  input.FeedTouch(b, TouchPhase::Began, 0.5f, 0.5f, 800, 600);
  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // Finger positions arrive as fractions of the window: 0.25 * 800 = 200, and (1 - 0.1) * 600 =
  // 540 after the flip.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 540));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  input.FeedTouch(a, TouchPhase::Ended, 0.25f, 0.1f, 800, 600);
  input.FeedTouch(c, TouchPhase::Began, 0.1f, 0.1f, 800, 600);
  // The first frame shows a's end and the second c's beginning. c is still Began after both, so it
  // had to wait until number 0 was free.
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // The list keeps the older finger first, so the reused number 0 stands at index 1.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed number is given to the new finger";
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
  input.InjectMouseButton(0, true, {1, 1});
  input.InjectKey(Key::A, true);
  input.InjectTouch(2, TouchPhase::Began, {3, 3});
  engine.Frame(1.0f / 60);
  // One call ends the held button, the key and the touch in the next frame. They go through the
  // usual up and Canceled frame, so code that waits for a release still sees one.
  input.FeedFocusLost();
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(Key::A));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKey(Key::A));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputNamesTest, ScriptAndSdlKeysMapToOurKeys) {
  struct Case { const char* name; Key key; };
  // Names match in either case, and one that is unknown, empty or out of range, such as f13, gives
  // Key::None.
  const Case cases[] = {{"back", Key::Back}, {"ESCAPE", Key::Escape}, {"space", Key::Space},
                        {"a", Key::A}, {"Z", Key::Z}, {"0", Key::Alpha0}, {"f1", Key::F1},
                        {"F12", Key::F12}, {"f13", Key::None}, {"", Key::None},
                        {"nonsense", Key::None}, {"minus", Key::Minus}, {"Equals", Key::Equals},
                        {"plus", Key::Plus}, {"kp_plus", Key::KeypadPlus}, {"kp_minus", Key::KeypadMinus}};
  for (const Case& c : cases) EXPECT_EQ(Input::KeyFromName(c.name), c.key) << c.name;
  // SDL keycodes by value: the tests do not include SDL. Keys without a character are
  // their scancode with bit 30 set.
  constexpr int32_t kScancodeKey = 1 << 30;
  // Keys with a character arrive as its plain code, like 'q' or 27, and the others as scancode
  // plus bit 30. The keypad's plus and minus come in the second form, which keeps them apart from
  // '+' and '-'.
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode(kScancodeKey | 270), Key::Back);  // AC_BACK
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode(27), Key::Escape);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode('q'), Key::Q);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode('7'), Key::Alpha7);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode(kScancodeKey | 62), Key::F5);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode(kScancodeKey | 57), Key::None);  // caps lock
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode('-'), Key::Minus);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode('='), Key::Equals);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode('+'), Key::Plus);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode(kScancodeKey | 87), Key::KeypadPlus);
  EXPECT_EQ(InputSystem::KeyFromSdlKeycode(kScancodeKey | 86), Key::KeypadMinus);
}

// Uses no fixture, so no engine is alive. The queries must still answer, with a touch of finger -1
// and phase Canceled standing for none.
TEST(InputNoEngineTest, QueriesWithoutAnEngineReadAsNothing) {
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::backPressed());
  EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace wl
