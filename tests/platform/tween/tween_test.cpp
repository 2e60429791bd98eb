/*
 * Drives the tween system with fixed time steps and checks where each tween stands after a given
 * number of frames. A test starts tweens through Tweens, tunes them with chained setters, then
 * calls Engine::Frame, which advances them, writes to the target and runs the callbacks. The
 * returned Tween handle is used to ask whether the tween still runs or to kill it. Because time
 * moves just when a frame is run, every expected value can be worked out from the frame count, the
 * delay, the duration and the ease.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"

namespace wl {
namespace {

// Stands in for the sprite renderer, canvas group and image that fades target.
class FakeGroup : public Component {
 public:
  float value = 1;
  float alpha() const { return value; }
  void SetAlpha(float a) { value = a; }
};
// Checks at compile time that the fake meets the same concept as real fade targets, so a change to
// the concept fails here first.
static_assert(Fadable<FakeGroup>);

// Starts a tween from inside Update, the way game code does.
class Starter : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // The exchange empties onUpdate before the call, so the function runs in one Update only, and
    // it could store a new one for the next frame without destroying itself while it runs.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

// Ten frames make one second of unscaled time; the frame counts in the tests below rely on this.
constexpr float kFrame = 0.1f;

// GoogleTest builds a new fixture for each test, so no tween, object or clock setting carries over
// from one test to the next.
struct TweenTest : ::testing::Test {
  Engine engine;
  GameObject* go = nullptr;
  Transform* t = nullptr;
  void SetUp() override {
    go = engine.world().CreateObject("Target");
    t = go->transform();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  int Active() { return engine.GetSystem<TweenSystem>()->activeCount(); }
};

TEST_F(TweenTest, MoveReachesItsTargetOverItsDurationAndEnds) {
  // Made outside a frame, so the first Frame already counts: five frames are half the duration,
  // and x is 2 * 0.5 = 1.
  Tween tw = Tweens::Move(t, {2, 4, 0}, 1.0f).SetEase(Ease::Linear);
  EXPECT_TRUE(tw.IsActive());
  Frames(5);
  EXPECT_NEAR(t->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(t->position().y, 2.0f, 1e-4f);
  Frames(5);
  EXPECT_EQ(t->position(), Vector3(2, 4, 0)) << "the last frame lands exactly";
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(Active(), 0);
}

TEST_F(TweenTest, EveryTransformTweenMovesItsOwnProperty) {
  GameObject* parent = engine.world().CreateObject("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  // With the parent at x = 10, a tween that mixed up local and world space would miss the local
  // target (1, 1, 0). The parent also moves during the test, which must not disturb the child's
  // local values.
  t->SetParent(parent->transform(), false);
  Tweens::LocalMove(t, {1, 1, 0}, 0.5f);
  Tweens::Scale(t, 2.0f, 0.5f);
  GameObject* other = engine.world().CreateObject("Other");
  Tweens::Move(other->transform(), {3, 3, 0}, 0.5f);
  Tweens::MoveY(parent->transform(), 5, 0.5f);
  Frames(5);
  EXPECT_EQ(t->localPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(other->transform()->position(), Vector3(3, 3, 0));
  EXPECT_EQ(parent->transform()->position(), Vector3(10, 5, 0)) << "MoveY leaves x alone";
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsCountingWithTheNextFrame) {
  auto* s = go->AddComponent<Starter>();
  Tween tw;
  // This lambda runs during the first frame, so that frame's 0.1 s must not be charged to the new
  // tween. The second frame brings it to 0.1 of 0.2 s, which is 0.5, and the third ends it.
  s->onUpdate = [&] { tw = Tweens::LocalMoveY(t, 1, 0.2f).SetEase(Ease::Linear); };
  Frames(1);
  EXPECT_EQ(t->localPosition().y, 0) << "made in this frame's Update: no time of its own yet";
  Frames(1);
  EXPECT_NEAR(t->localPosition().y, 0.5f, 1e-4f);
  Frames(1);
  EXPECT_EQ(t->localPosition().y, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItEnds) {
  Tweens::LocalMoveY(t, 10, 1.0f).SetDelay(0.25f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(t->localPosition().y, 0) << "still in its delay";
  t->SetLocalPosition({0, 5, 0});  // moved during the delay: the tween starts from here
  Frames(1);  // 0.3 s: 0.05 s past the delay
  EXPECT_NEAR(t->localPosition().y, 5 + 5 * 0.05f, 1e-4f);
  // Twelve frames make 1.2 s, of which 0.95 s lie past the delay: 5 + 5 * 0.95 = 9.75. The
  // thirteenth frame passes the end and must give exactly 10, not overshoot it.
  Frames(9);
  EXPECT_NEAR(t->localPosition().y, 5 + 5 * 0.95f, 1e-4f);
  Frames(1);
  EXPECT_EQ(t->localPosition().y, 10);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  struct Case {
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame of a 1 s tween from 0 to 1
  };
  // With Restart, the frame that lands on a loop boundary already shows the next loop's start, so
  // the fourth value is 0; the final boundary shows the end value, 1. With Yoyo the fourth value
  // is 1, since the next loop starts from there, and two loops finish back at 0.
  const Case cases[] = {
      {3, LoopType::Restart, {.25f, .5f, .75f, 0, .25f, .5f, .75f, 0, .25f, .5f, .75f, 1}},
      {3, LoopType::Yoyo, {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0, .25f, .5f, .75f, 1}},
      {2, LoopType::Yoyo, {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0}},
  };
  for (const Case& c : cases) {
    Engine e;
    GameObject* owner = e.world().CreateObject("Owner");
    auto* fake = owner->AddComponent<FakeGroup>();
    // -1 lies outside the tween's range, so a setter that was never called would show up in the
    // first comparison.
    float value = -1;
    int completions = 0;
    Tween tw = Tweens::Value(fake, 0, 1, 1.0f, [&](float v) { value = v; })
                   .SetEase(Ease::Linear)
                   .SetLoops(c.loops, c.type)
                   .OnComplete([&] { ++completions; });
    for (size_t i = 0; i < c.values.size(); ++i) {
      // Checked before every frame, so a completion reported at the end of an inner loop fails the
      // test; it may come with the last frame only.
      EXPECT_EQ(completions, 0) << "loop count " << c.loops << " frame " << i;
      e.Frame(0.25f);
      EXPECT_NEAR(value, c.values[i], 1e-4f) << "loops " << c.loops << " frame " << i;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.IsActive());
  }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
  Tween tw = Tweens::Scale(t, 1.1f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InBounce);
  // The tenth loop runs backwards, so the scale must lie strictly between 1.0 and 1.1 here.
  Frames(95);  // 9.5 s: halfway back down in the tenth loop
  EXPECT_TRUE(tw.IsActive());
  EXPECT_GT(t->localScale().x, 1.0f);
  EXPECT_LT(t->localScale().x, 1.1f);
  tw.Kill(true);
  EXPECT_NEAR(t->localScale().x, 1.1f, 1e-5f) << "an endless tween completes at its forward end";
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
  engine.clock().timeScale = 0;
  GameObject* other = engine.world().CreateObject("Other");
  Tween game = Tweens::LocalMoveY(t, 1, 0.2f);
  Tween real = Tweens::LocalMoveY(other->transform(), 1, 0.2f).SetRealTime().SetDelay(0.2f);
  // Four frames are 0.4 s of real time: 0.2 s of delay plus 0.2 s of movement. The game-time tween
  // gets none of it and needs its own two frames once the time scale is back at 1.
  Frames(4);
  EXPECT_EQ(t->localPosition().y, 0);
  EXPECT_TRUE(game.IsActive());
  EXPECT_EQ(other->transform()->localPosition().y, 1) << "its delay counts real time too";
  EXPECT_FALSE(real.IsActive());
  engine.clock().timeScale = 1;
  Frames(2);
  EXPECT_EQ(t->localPosition().y, 1);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  auto* fake = go->AddComponent<FakeGroup>();
  int completions = 0;
  Tween move = Tweens::Move(t, {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  Tween fade = Tweens::Fade(fake, 0, 1.0f).OnComplete([&] { ++completions; });
  // The setter does nothing, but the tween is still bound to the component, so it has to die with
  // it like the other two.
  Tween value = Tweens::Value(fake, 0, 1, 1.0f, [](float) {}).OnComplete([&] { ++completions; });
  Frames(2);
  Destroy(go);
  Frames(1);  // freed at the end of this frame
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(value.IsActive());
  move.Kill(true);  // a handle to a dead tween is harmless
  // Two seconds is longer than the three durations, so a tween that had survived would have
  // completed by now and raised the count.
  Frames(20);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Active(), 0);
}

TEST_F(TweenTest, DestroyingOnlyTheFadedComponentEndsItsFade) {
  auto* fake = go->AddComponent<FakeGroup>();
  Tween fade = Tweens::Fade(fake, 0, 1.0f);
  Tween move = Tweens::Move(t, {1, 0, 0}, 1.0f);
  // The fade is bound to the component and the move to the transform, so removing the component
  // may end only the first.
  Destroy(fake);
  Frames(1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(move.IsActive());
}

TEST_F(TweenTest, ATweenOnADeactivatedObjectKeepsRunning) {
  Tween tw = Tweens::LocalMoveY(t, 1, 0.5f);
  Frames(1);
  go->SetActive(false);
  Frames(4);
  EXPECT_EQ(t->localPosition().y, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, FadeReadsTheAlphaWhenItStarts) {
  // A toast: full alpha, fades out over 0.5 s after a 3 s hold.
  auto* fake = go->AddComponent<FakeGroup>();
  // A start value wrongly read at the call would be this 0.4 instead of the 1 set afterwards.
  fake->value = 0.4f;
  bool done = false;
  Tweens::Fade(fake, 0, 0.5f).SetDelay(3).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  fake->value = 1;  // set after the call, as the toast does
  Frames(30);
  EXPECT_FLOAT_EQ(fake->value, 1);
  // 0.3 s into a 0.5 s fade from 1 leaves 1 - 0.6 = 0.4. That it equals the value set at the top
  // is chance: the check after the hold has already shown that the fade starts from 1.
  Frames(3);
  EXPECT_NEAR(fake->value, 0.4f, 1e-4f);
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_EQ(fake->value, 0);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, CompletionCallbacksMayChainAndKill) {
  // The floating-number pattern: scale in, then after a pause rise, then report.
  std::vector<std::string> steps;
  t->SetLocalScale({2.5f, 2.5f, 2.5f});
  Tweens::Scale(t, 1.0f, 0.2f).SetRealTime().OnComplete([&] {
    steps.push_back("scaled");
    float y = t->position().y + 1;
    // Made while tweens are being advanced, so its time begins with the next frame: two frames of
    // delay, then five of movement, nine in all from the start of the test.
    Tweens::MoveY(t, y, 0.5f).SetDelay(0.2f).SetRealTime().OnComplete([&] {
      steps.push_back("rose");
    });
  });
  Frames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"scaled"}));
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(t->position().y, 0) << "the chained tween waits for the next frame";
  Frames(2);
  EXPECT_EQ(t->position().y, 0) << "in its delay";
  Frames(5);
  EXPECT_EQ(t->position().y, 1);
  EXPECT_EQ(steps, (std::vector<std::string>{"scaled", "rose"}));
}

TEST_F(TweenTest, ACallbackMayKillItselfOrATweenNotYetAdvancedThisFrame) {
  GameObject* other = engine.world().CreateObject("Other");
  // Both handles are declared first because the callback refers to them. They may be filled later,
  // since the callback does not run before the frame.
  Tween first, second;
  int completions = 0;
  first = Tweens::LocalMoveY(t, 1, 0.1f).OnComplete([&] {
    ++completions;
    first.Kill(true);  // already complete: no second call
    second.Kill();
  });
  // Created after the first tween and so advanced after it. Killed in between, it must not write
  // even one step to its target.
  second = Tweens::LocalMoveY(other->transform(), 1, 1.0f);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(other->transform()->localPosition().y, 0) << "killed before its turn this frame";
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  int completions = 0;
  Tween tw = Tweens::LocalMoveY(t, 1, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frames(3);
  tw.Kill();
  Frames(3);
  EXPECT_NEAR(t->localPosition().y, 0.3f, 1e-4f) << "left where it was";
  EXPECT_EQ(completions, 0);

  tw = Tweens::LocalMoveY(t, 2, 1.0f).OnComplete([&] { ++completions; });
  Frames(1);
  tw.Kill(true);
  // The second call finds the tween already finished, so the callback count stays at one.
  tw.Kill(true);
  EXPECT_EQ(t->localPosition().y, 2);
  EXPECT_EQ(completions, 1);

  // Completed while still in its delay: start values are read, then the end is applied.
  t->SetLocalPosition({});
  // No frame has run, so the 5 s delay has not passed and the tween has not read its start yet.
  // Killing it must read the start first, or it would have no place to go back to.
  tw = Tweens::LocalMove(t, {4, 0, 0}, 1.0f).SetDelay(5).SetLoops(2, LoopType::Yoyo);
  tw.Kill(true);
  EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0)) << "two yoyo loops end where they began";
}

TEST_F(TweenTest, KillAllTakesAnObjectsComponentsToo) {
  auto* fake = go->AddComponent<FakeGroup>();
  GameObject* other = engine.world().CreateObject("Other");
  Tweens::Move(t, {1, 0, 0}, 1.0f);
  Tweens::Fade(fake, 0, 1.0f);
  Tween kept = Tweens::Move(other->transform(), {1, 0, 0}, 1.0f);
  // Two, because the move targets the transform and the fade targets another component of the same
  // object.
  EXPECT_EQ(Tweens::KillAll(go), 2);
  EXPECT_TRUE(kept.IsActive());
  // A component is accepted as well as an object. With true the tween jumps to its end inside this
  // call, so the position can be checked without a frame.
  EXPECT_EQ(Tweens::KillAll(other->transform(), true), 1);
  EXPECT_EQ(other->transform()->position(), Vector3(1, 0, 0));
  EXPECT_EQ(Active(), 0);
}

TEST_F(TweenTest, RotateTakesTheShortestWayRound) {
  struct Case { float from, to, delta; };
  // Deltas are the signed shortest turns: 350 to 10 is +20, not -340. Whole turns drop out, so 720
  // to 30 is +30.
  const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {-170, 170, -20}, {0, 90, 90},
                        {720, 30, 30}};
  for (const Case& c : cases) {
    Engine e;
    Transform* r = e.world().CreateObject("R")->transform();
    r->SetLocalEulerAngles({0, 0, c.from});
    Tweens::Rotate(r, {0, 0, c.to}, 1.0f).SetEase(Ease::Linear);
    float previous = c.from;
    float unwrapped = c.from;
    for (int i = 0; i < 10; ++i) {
      e.Frame(0.1f);
      float z = r->localEulerAngles().z;
      // Adds up the small turns between frames, so it does not matter how the angle is wrapped
      // when read. The largest step is 9 degrees, far below the 180 at which DeltaAngle could
      // mistake the direction.
      unwrapped += Mathf::DeltaAngle(previous, z);
      previous = z;
      EXPECT_NEAR(unwrapped, c.from + c.delta * 0.1f * static_cast<float>(i + 1), 1e-3f)
          << c.from << " -> " << c.to << " frame " << i;
    }
    EXPECT_EQ(r->localEulerAngles().z, c.to) << "ends exactly on the asked angle";
  }
}

TEST_F(TweenTest, ShakesSwingAndReturnToTheStart) {
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalScale({1, 1, 1});
  Tweens::Shake(t, 1.0f, 0.5f);
  Tweens::ShakeScale(t, 1.0f, 0.2f, 10, 40);
  float farthest = 0;
  float farthestScale = 0;
  // Nine of the ten frames sample the swing. The lower bounds show that it really moves, the upper
  // ones that it stays within its strength, 0.5 for position and 0.2 for scale. The tenth frame
  // must restore the start exactly.
  for (int i = 0; i < 9; ++i) {
    engine.Frame(0.1f);
    Vector3 off = t->localPosition() - Vector3(1, 2, 3);
    EXPECT_EQ(off.z, 0);
    farthest = std::max(farthest, off.magnitude());
    farthestScale = std::max(farthestScale, (t->localScale() - Vector3(1, 1, 1)).magnitude());
  }
  EXPECT_GT(farthest, 0.1f);
  EXPECT_LE(farthest, 0.5f + 1e-4f);
  EXPECT_GT(farthestScale, 0.02f);
  EXPECT_LE(farthestScale, 0.2f + 1e-4f);
  engine.Frame(0.1f);
  EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, TextRevealCountsCodePoints) {
  auto* owner = go->AddComponent<FakeGroup>();
  // Six code points in 13 bytes: 1, 1, 2, 2, 3 and 4 bytes long.
  const std::string text = "Gr\xC3\xB6\xC3\x9F\xE2\x9C\x93\xF0\x9F\x98\x80";
  std::vector<std::string> shown;
  // Six code points over 0.6 s give one more per frame. With the empty string reported first, that
  // makes seven reports, and none of them may cut a character in the middle of its bytes.
  Tweens::TextReveal(owner, text, 0.6f, [&](const std::string& s) { shown.push_back(s); });
  Frames(6);
  const std::vector<std::string> expected = {
      "", "G", "Gr", "Gr\xC3\xB6", "Gr\xC3\xB6\xC3\x9F", "Gr\xC3\xB6\xC3\x9F\xE2\x9C\x93", text};
  EXPECT_EQ(shown, expected);
}

TEST_F(TweenTest, TextRevealOnlyReportsChanges) {
  auto* owner = go->AddComponent<FakeGroup>();
  std::vector<std::string> shown;
  // Four letters are spread over fifteen frames, so in most frames the visible text is unchanged
  // and the callback must stay quiet.
  Tweens::TextReveal(owner, "Save", 1.5f, [&](const std::string& s) { shown.push_back(s); });
  Frames(20);
  EXPECT_EQ(shown, (std::vector<std::string>{"", "S", "Sa", "Sav", "Save"}));
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndWhenItStarts) {
  bool done = false;
  // The second frame reaches 0.2 s, past the delay; value and callback must both come in that
  // frame, without dividing by the zero duration.
  Tweens::LocalMoveY(t, 3, 0).SetDelay(0.15f).OnComplete([&] { done = true; });
  Frames(1);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(t->localPosition().y, 3);
}

TEST(TweenHandleTest, EmptyHandlesAndMissingEnginesDoNothing) {
  Tween empty;
  // Every setter must return something chainable even on an empty handle, so game code need not
  // test the handle before tuning a tween.
  empty.SetDelay(1).SetEase(Ease::InQuad).SetLoops(2).SetRealTime().OnComplete([] {});
  empty.Kill(true);
  EXPECT_FALSE(empty.IsActive());
  EXPECT_FALSE(Tweens::Move(nullptr, {}, 1).IsActive());
  Transform loose;
  EXPECT_FALSE(Tweens::Move(&loose, {1, 0, 0}, 1).IsActive()) << "no engine runs";
}

}  // namespace
}  // namespace wl
