/*
 * Checks how requests from several holders combine into one game time scale: a pause beats slow
 * motion, and slow motion beats a chosen speed. Requests are tied to the object that made them, so
 * releasing one holder uncovers what the others still ask for, and a destroyed holder's requests
 * vanish at the end of the frame. The tests read the result through both Time and TimeScale.
 */
#include "platform/core/time_scale.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {
namespace {

struct TimeScaleTest : ::testing::Test {
  Engine engine;
  GameObject* Holder(const char* name) { return engine.world().CreateObject(name); }
};

TEST_F(TimeScaleTest, PauseGoesOverSlowMotionOverSpeed) {
  GameObject* hud = Holder("Hud");
  GameObject* ring = Holder("Ring");
  GameObject* dialog = Holder("Dialog");
  using Step = std::function<void()>;
  struct Case {
    const char* what;
    Step step;
    float scale;
  };
  // The steps share one engine and build on each other, so their order matters. Slow motion
  // replaces the speed rather than multiplying it: 1.4 with 0.3 gives 0.3, not 0.42.
  const Case cases[] = {
      {"nothing held", [] {}, 1},
      {"the chosen speed", [&] { TimeScale::SetSpeed(hud, 1.4f); }, 1.4f},
      {"a ring slows it", [&] { TimeScale::SlowDown(ring, 0.3f); }, 0.3f},
      {"a dialog pauses over the ring", [&] { TimeScale::Pause(dialog); }, 0},
      {"the ring closing does not lift the pause", [&] { TimeScale::EndSlowDown(ring); }, 0},
      {"a second pause of the same holder is one pause", [&] { TimeScale::Pause(dialog); }, 0},
      {"the pause ends: back to the speed", [&] { TimeScale::Unpause(dialog); }, 1.4f},
      {"releasing what is not held changes nothing", [&] { TimeScale::Unpause(dialog); }, 1.4f},
      {"the latest speed wins", [&] { TimeScale::SetSpeed(ring, 1); }, 1},
      {"and the earlier one is back when it goes", [&] { TimeScale::ClearSpeed(ring); }, 1.4f},
      {"two slow motions: the slowest", [&] {
         // Ring's 0.5 must survive the release of dialog's 0.3 in the next case, where it still
         // hides hud's speed of 1.4.
         TimeScale::SlowDown(ring, 0.5f);
         TimeScale::SlowDown(dialog, 0.3f);
       }, 0.3f},
      {"all of a holder at once", [&] { TimeScale::ReleaseAll(dialog); }, 0.5f},
  };
  for (const Case& c : cases) {
    c.step();
    // The clock's scale must follow as soon as a request changes; no frame runs between these
    // steps.
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scale) << c.what;
    EXPECT_FLOAT_EQ(TimeScale::Composed(), c.scale) << c.what;
  }
}

TEST_F(TimeScaleTest, ADestroyedHolderLosesItsRequestsAtTheEndOfTheFrame) {
  GameObject* battle = Holder("Battle");
  GameObject* dialog = Holder("Dialog");
  TimeScale::SetSpeed(battle, 1.4f);
  TimeScale::Pause(dialog);
  Destroy(dialog);
  EXPECT_TRUE(TimeScale::Paused()) << "until the end of the frame";
  engine.Frame(1.0f / 60);
  // Only dialog's pause goes with it; battle's speed, hidden until now, takes effect.
  EXPECT_FALSE(TimeScale::Paused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.4f);
  Destroy(battle);
  engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "a scene left takes its speed with it";
}

TEST_F(TimeScaleTest, APlainObjectCanHoldARequest) {
  // A bare Object outside the world can hold a request too. It is released by hand here, before
  // the local goes out of scope.
  Object question;
  TimeScale::Pause(&question);
  EXPECT_TRUE(TimeScale::Holds(&question, TimeScale::Kind::Pause));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  TimeScale::Unpause(&question);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace wl
