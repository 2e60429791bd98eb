/*
 * Checks a marker that shows itself when played, moves along a list of points at an even pace and
 * hides at the end. The fixture sets the points and duration in code, then runs one frame before a
 * test plays it.
 */
#include "battle/spawn_control.h"

#include <gtest/gtest.h>

#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"

namespace wl {
namespace {

struct SpawnControlTest : ::testing::Test {
  Engine engine;
  GameObject* marker = nullptr;
  SpawnControl* control = nullptr;
  void SetUp() override {
    marker = engine.world().CreateObject("Marker");
    control = marker->AddComponent<SpawnControl>();
    // 3 units then 1 unit: three quarters of the time on the first leg.
    control->anim.points = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    control->anim.duration = 2;
    engine.Frame(1.0f / 60);
  }
};

TEST_F(SpawnControlTest, HiddenUntilPlayedThenRunsItsPathAndHidesAgain) {
  EXPECT_FALSE(marker->activeSelf());
  control->Play();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->transform()->position(), (Vector3{0, 0, 0}));
  // The path is 4 units long and takes 2 s, so 0.75 s covers 1.5 units.
  engine.Advance(0.75f);
  EXPECT_NEAR(marker->transform()->position().x, 1.5f, 0.05f) << "even pace along the path";
  // At 1.75 s it has covered 3.5 units: 3 along and 0.5 up.
  engine.Advance(1.0f);
  EXPECT_NEAR(marker->transform()->position().y, 0.5f, 0.05f) << "halfway up the short leg";
  EXPECT_TRUE(marker->activeSelf());
  engine.Advance(0.35f);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(marker->transform()->position(), (Vector3{3, 1, 0}));
}

TEST_F(SpawnControlTest, PlayingAgainRestartsTheRun) {
  control->Play();
  engine.Advance(1.2f);
  control->Play();
  EXPECT_EQ(marker->transform()->position(), (Vector3{0, 0, 0}));
  // Now 2.4 s after the first Play, beyond its 2 s, but only 1.2 s after the second.
  engine.Advance(1.2f);
  EXPECT_TRUE(marker->activeSelf()) << "the first run's end does not hide the second";
}

TEST_F(SpawnControlTest, WithoutAPathPlayDoesNothing) {
  control->anim.points.clear();
  control->Play();
  EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
}  // namespace wl
