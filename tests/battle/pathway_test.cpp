/*
 * Runs the path queries against a three-waypoint L-shaped road that the fixture builds anew for
 * each test. SetUp records the waypoint list once, and the tests compare results as indices into
 * that list, so a failure names a waypoint number instead of a pointer. Tests that need another
 * shape build a second path in the same engine. The table-driven tests put each row in a scoped
 * trace, which tells which row failed.
 */
#include "battle/pathway.h"

#include <gtest/gtest.h>

#include <optional>

#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"

namespace wl {
namespace {

// An L-shaped road: 3 units right, then 4 up (total 7), plus a child that is not a waypoint.
struct PathwayTest : ::testing::Test {
  Engine engine;
  Pathway* path = nullptr;
  std::vector<Waypoint*> w;
  void SetUp() override {
    path = testkit::MakePath(engine, "Path1", {{0, 0}, {3, 0}, {3, 4}});
    GameObject* spawn = engine.world().CreateObject("Spawn");
    spawn->transform()->SetParent(path->transform());
    spawn->transform()->SetSiblingIndex(1);  // between waypoints: must not count
    // Read only after Spawn has been inserted as the second child, so the recorded list shows
    // whether that child was skipped.
    w = path->Waypoints();
  }
  // Gives -1 both for null and for a waypoint that is not in the recorded list, which lets the
  // tables write "none" as -1.
  int IndexOf(const Waypoint* p) const {
    for (size_t i = 0; i < w.size(); ++i)
      if (w[i] == p) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(PathwayTest, WaypointsAreTheChildrenWithAWaypointInChildOrder) {
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0]->name(), "W0");
  EXPECT_EQ(w[1]->name(), "W1");
  EXPECT_EQ(w[2]->name(), "W2");
}

TEST_F(PathwayTest, NextAndPreviousWrapOnlyWhenLooping) {
  struct Case {
    int current;
    bool loop;
    int next;      // -1: none
    int previous;  // -1: none
  };
  const Case cases[] = {
      {0, false, 1, -1}, {0, true, 1, 2},  {1, false, 2, 0},
      {1, true, 2, 0},   {2, false, -1, 1}, {2, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("current W" + std::to_string(c.current) + (c.loop ? " loop" : ""));
    // Looping changes only the two ends: after W2 comes W0 and before W0 comes W2, while W1 has
    // the same neighbours in both modes.
    EXPECT_EQ(IndexOf(path->GetNextWaypoint(w[c.current], c.loop)), c.next);
    EXPECT_EQ(IndexOf(path->GetPreviousWaypoint(w[c.current], c.loop)), c.previous);
  }
}

TEST_F(PathwayTest, AWaypointOfAnotherPathHasNoNeighboursAndNoDistance) {
  Pathway* other = testkit::MakePath(engine, "Other", {{5, 5}, {6, 6}});
  Waypoint* foreign = other->Waypoints()[0];
  // With looping on, each of this path's own waypoints has both neighbours, so a null here comes
  // from the waypoint being foreign.
  EXPECT_EQ(path->GetNextWaypoint(foreign, true), nullptr);
  EXPECT_EQ(path->GetPreviousWaypoint(foreign, true), nullptr);
  EXPECT_EQ(path->GetPathDistance(foreign), 0);
  EXPECT_EQ(path->GetNextWaypoint(nullptr, true), nullptr);
}

TEST_F(PathwayTest, PathDistanceIsThePlanarLengthToTheEnd) {
  // If depth counted, each leg touching W1 would grow, the first from 3 to about 9.5. The expected
  // 7 is still 3 + 4.
  w[1]->transform()->SetPosition({3, 0, 9});  // depth does not count
  EXPECT_FLOAT_EQ(path->GetPathDistance(w[0]), 7);
  EXPECT_FLOAT_EQ(path->GetPathDistance(w[1]), 4);
  EXPECT_FLOAT_EQ(path->GetPathDistance(w[2]), 0);
}

TEST_F(PathwayTest, NearestWaypointHeadsOnOncePastIt) {
  struct Case {
    Vector3 position;
    int expected;
    const char* why;
  };
  const Case cases[] = {
      {{-1, 0}, 0, "before the start: the first waypoint"},
      {{0.2f, 0.1f}, 1, "just past W0 on the first leg: W1, not back to W0"},
      {{2.5f, 0}, 1, "nearest is W1 and W1 is still ahead"},
      {{3, 0.5f}, 2, "just past W1: head for W2"},
      {{3, 5}, 2, "beyond the end: the last waypoint"},
      {{1.5f, 0}, 1, "halfway along the first leg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A point is past its nearest waypoint when it lies closer to the following one than that
    // waypoint does. At (0.2, 0.1) W1 is about 2.8 away against a leg of 3, so the answer is W1.
    // At (-1, 0) it is 4 away, so W0 stays.
    EXPECT_EQ(IndexOf(path->GetNearestWaypoint(c.position)), c.expected);
  }
}

TEST_F(PathwayTest, NearestWaypointOfAnEmptyPathIsNone) {
  Pathway* empty = testkit::MakePath(engine, "Empty", {});
  EXPECT_EQ(empty->GetNearestWaypoint({0, 0, 0}), nullptr);
}

TEST_F(PathwayTest, NearestWaypointFirstWinsATie) {
  Pathway* line = testkit::MakePath(engine, "Line", {{0, 0}, {2, 0}});
  // (1, 5) is as far from W0 as from W1 and not past W0 (W1 is farther from it than W0 is).
  EXPECT_EQ(line->GetNearestWaypoint({1, 5, 0}), line->Waypoints()[0]);
}

TEST_F(PathwayTest, OffsetPositionWalksAlongThePath) {
  struct Case {
    int next;
    Vector3 position;
    float offset;
    Vector3 expected;
    int expectedNext;
    const char* why;
  };
  const Case cases[] = {
      {1, {1, 0, 0}, 1, {2, 0, 0}, 1, "forward within a leg"},
      {1, {1, 0, 0}, 3, {3, 1, 0}, 2, "forward round the corner"},
      {1, {1, 0, 0}, 2, {3, 0, 0}, 1, "exactly onto a waypoint does not pass it"},
      {1, {1, 0, 0}, 50, {3, 4, 0}, 2, "past the end stops on the last waypoint"},
      {2, {3, 3, 0}, -1, {3, 2, 0}, 2, "backward within a leg"},
      {2, {3, 3, 0}, -4, {2, 0, 0}, 1, "backward round the corner heads for the passed one"},
      {2, {3, 3, 0}, -50, {0, 0, 0}, 0, "backward past the start stops on the first"},
      {0, {-1, 0, 0}, -1, {-1, 0, 0}, 0, "no waypoint before the first: unchanged"},
      {1, {1, 0, 0}, 0, {1, 0, 0}, 1, "no offset"},
      {1, {1, 0, 7}, 1, {2, 0, 7}, 1, "depth is kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A local copy, because the call moves this pointer to the waypoint the new position heads
    // for. From (1, 0) an offset of 3 uses 2 units to reach W1 and 1 on the next leg, giving (3,
    // 1) and W2. From (3, 3) an offset of -4 uses 3 back to W1 and 1 beyond it, giving (2, 0) and
    // W1.
    Waypoint* next = w[c.next];
    Vector3 got = path->GetOffsetPosition(next, c.position, c.offset);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5);
    EXPECT_NEAR(got.y, c.expected.y, 1e-5);
    EXPECT_NEAR(got.z, c.expected.z, 1e-5);
    EXPECT_EQ(IndexOf(next), c.expectedNext);
  }
}

TEST_F(PathwayTest, OffsetPositionWithoutNextIsUnchanged) {
  Waypoint* next = nullptr;
  Vector3 got = path->GetOffsetPosition(next, {1, 2, 0}, 3);
  EXPECT_EQ(got, (Vector3{1, 2, 0}));
  EXPECT_EQ(next, nullptr);
}

}  // namespace
}  // namespace wl
