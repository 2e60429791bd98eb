/*
 * Checks when coroutine routines resume, by letting a Stepper component write a note at its steps
 * and comparing the log after frames of known length. StartRoutine runs a routine up to its first
 * wait at once; later frames resume it according to what it awaits: game time, real time, a fixed
 * step, the next frame or another routine. The tests also cover what ends a routine early, using
 * the scheduler's count to see that nothing is left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {
namespace {

// Runs one routine and notes when each of its steps ran, in game time.
class Stepper : public Component {
 public:
  std::vector<std::string> log;
  void Note(const std::string& what) {
    // Adds 0.5 before the cast to round to whole milliseconds, so 0.01 s is noted as 10 even if
    // the sum falls slightly short.
    log.push_back(what + "@" + std::to_string(static_cast<int>(Time::time() * 1000 + 0.5)));
  }
  Routine GameWait(float s) {
    Note("begin");
    co_await WaitSeconds(s);
    Note("end");
  }
  Routine RealWait(float s) {
    co_await WaitRealSeconds(s);
    log.push_back("real");
  }
  Routine Fixed() {
    co_await WaitFixedStep();
    log.push_back("fixed" + std::to_string(Engine::Current()->clock().fixedStepCount));
  }
  Routine Frames() {
    // Read before the wait, so the logged difference is the number of frames the wait took.
    uint64_t f0 = Time::frameCount();
    co_await NextFrame();
    log.push_back("frame+" + std::to_string(Time::frameCount() - f0));
  }
  Routine Child() {
    co_await WaitSeconds(0.1f);
    log.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    log.push_back("parent");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  }
};

struct RoutineTest : ::testing::Test {
  Engine engine;
  Stepper* s = nullptr;
  void SetUp() override { s = engine.world().CreateObject("S")->AddComponent<Stepper>(); }
};

TEST_F(RoutineTest, GameWaitFollowsTheTimeScale) {
  struct Case { float scale; float wait; int framesNeeded; };
  // 1/60 s frames: at 1.4x a 1 s wait needs ceil(60 / 1.4) = 43 frames.
  const Case cases[] = {{1.0f, 1.0f, 60}, {1.4f, 1.0f, 43}};
  for (const Case& c : cases) {
    // A fresh engine for each case starts game time at zero with its own scale.
    Engine e;
    auto* st = e.world().CreateObject("S")->AddComponent<Stepper>();
    e.clock().timeScale = c.scale;
    st->StartRoutine(st->GameWait(c.wait));
    int frames = 0;
    // Two notes, begin and end, mean the wait is over. The cap of 1000 frames turns a wait that
    // never ends into a failed comparison instead of a hang.
    while (st->log.size() < 2 && frames < 1000) {
      e.Frame(1.0f / 60);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesNeeded) << "scale " << c.scale;
  }
}

TEST_F(RoutineTest, PausedGameTimeHoldsGameWaitsButNotRealWaits) {
  engine.clock().timeScale = 0;
  s->StartRoutine(s->GameWait(0.5f));
  s->StartRoutine(s->RealWait(0.5f));
  engine.Advance(1.0f);
  // Game time stands at 0, so GameWait never reaches its end note, while the real wait of 0.5 s
  // finishes within the second.
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0", "real"}));
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameResumeInTheNextFrame) {
  s->StartRoutine(s->Frames());
  s->StartRoutine(s->GameWait(0));
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0"}));
  engine.Frame(0.01f);
  // Both resume in one frame, in the order they were started. A wait of 0 still takes a frame, so
  // its end is noted at 10 ms.
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0", "frame+1", "end@10"}));
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterTheNextStepOnly) {
  engine.clock().fixedDeltaTime = 0.02f;
  s->StartRoutine(s->Fixed());
  engine.Frame(0.01f);  // no step yet
  EXPECT_TRUE(s->log.empty());
  // The 0.01 s left from the previous frame plus 0.03 s makes two steps of 0.02 s. A logged step
  // count of 1 shows that the routine resumed between them.
  engine.Frame(0.03f);  // two steps: resumes after the first
  EXPECT_EQ(s->log, (std::vector<std::string>{"fixed1"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  s->StartRoutine(s->Parent());
  engine.Advance(0.2f);
  EXPECT_EQ(s->log, (std::vector<std::string>{"child", "parent"}));
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWithDeactivationDestroyAndOnRequest) {
  s->StartRoutine(s->Forever());
  engine.Frame(0.01f);
  ASSERT_EQ(s->log.size(), 1u);
  s->gameObject()->SetActive(false);
  s->gameObject()->SetActive(true);
  engine.Advance(0.1f);
  // Still the one tick from before: reactivating the object does not bring the routine back.
  EXPECT_EQ(s->log.size(), 1u) << "deactivation stops routines for good";

  RoutineHandle h = s->StartRoutine(s->Forever());
  s->StartRoutine(s->Parent());
  s->StopRoutine(h);
  // 0.05 s is shorter than Child's wait of 0.1 s, so Parent is still pending. The count is 1
  // although Parent is waiting on Child: a nested routine is not counted separately.
  engine.Advance(0.05f);
  EXPECT_EQ(s->log.size(), 1u);
  EXPECT_EQ(engine.routines().count(), 1u);
  Destroy(s->gameObject());
  engine.Frame(0.01f);
  EXPECT_EQ(engine.routines().count(), 0u) << "the nested routine goes with its parent";
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  s->StartRoutine(s->Forever());
  s->SetEnabled(false);
  engine.Frame(0.01f);
  EXPECT_EQ(s->log.size(), 1u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectNeverRuns) {
  s->gameObject()->SetActive(false);
  s->StartRoutine(s->GameWait(0));
  // Not even the begin note appears, so the body was never entered.
  EXPECT_TRUE(s->log.empty());
  EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
}  // namespace wl
