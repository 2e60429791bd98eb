// The forest map as authored: it opens from the loading scene like every map, its two roads
// meet and end at the keep, the flyers' line crosses the gate, every building place stands
// beside a road with its rally point on it, and the first wave walks both roads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/capture_point.h"
#include "battle/flow_test_kit.h"
#include "battle/spawn_point.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/defend_point.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

using Line = std::vector<Vector2>;

// Measures the authored paths as plain geometry. The fixture opens Map2 and copies its spawn
// points' waypoints into polylines, keeping roads apart from the flyers' line. The layout tests
// compare the keep, the places and their rally points with these through DistanceTo, or through
// ToRoad, which takes the nearest road and ignores the flyers. A polyline of fewer than two points
// has no segment and yields 1e9, which fails the upper limits.
float DistanceTo(Vector2 p, const Line& line) {
  float best = 1e9f;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Vector2 a = line[i], d = line[i + 1] - line[i];
    // Where p projects along the segment, held to 0..1 so that a point beyond an end is measured
    // to that end: for (0,0) to (4,0), p = (6,0) gives 24/16 = 1.5, cut to 1, a distance of 2.
    float t = std::clamp(((p - a).x * d.x + (p - a).y * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
    Vector2 q = a + d * t;
    best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
  }
  return best;
}

class Map2Scene : public flowtest::FlowTest {
 protected:
  std::vector<Line> roads;
  Line flyers;

  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();
    OpenMenu();
    PlayerPrefs::SetString("LoadingGamePlay", "Map2");
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("LoadingGamePlay");
    // Gives the loading scene time to hand over, since the spawn points gathered next must be
    // Map2's.
    Run(1.3f);
    for (SpawnPoint* s : FindObjectsOfType<SpawnPoint>()) {
      Line line;
      for (Waypoint* w : s->path->Waypoints()) line.push_back(Vector2(w->transform()->position()));
      if (s->isFlyWay) flyers = line;
      else roads.push_back(line);
    }
  }
  float ToRoad(Vector2 p) const {
    float best = 1e9f;
    for (const Line& r : roads) best = std::min(best, DistanceTo(p, r));
    return best;
  }
};

TEST_F(Map2Scene, OpensThroughTheLoadingSceneWithItsInterfaceAndPurse) {
  EXPECT_EQ(world().activeScene()->name, "Map2");
  ASSERT_NE(level(), nullptr);
  EXPECT_NE(UIControl::instane.get(), nullptr) << "the battle interface is loaded on top";
  ASSERT_NE(hud(), nullptr);
  EXPECT_EQ(hud()->GetGold(), 300);
  EXPECT_EQ(roads.size(), 2u) << "two forest roads";
  EXPECT_GE(flyers.size(), 2u);
}

TEST_F(Map2Scene, BothRoadsAndTheFlyersEndAtTheKeep) {
  CapturePoint* keep = FindObjectOfType<CapturePoint>();
  ASSERT_NE(keep, nullptr);
  auto* gate = keep->GetComponent<CircleCollider2D>();
  Vector2 at(keep->transform()->position());
  ASSERT_EQ(roads.size(), 2u);
  for (const Line& r : roads) {
    EXPECT_LT(DistanceTo(at, r), gate->radius * 0.5f) << "the keep stands on the road";
    // Only x is compared, so both roads have to leave on the keep's right: a gate at x = 6 with
    // radius 1 needs a last waypoint beyond 7.
    EXPECT_GT(r.back().x, at.x + gate->radius) << "the road runs through the gate, not short of it";
  }
  EXPECT_LT(DistanceTo(at, flyers), gate->radius * 0.5f) << "flyers cross the gate";
  // The two roads share their last stretch from the clearing on.
  size_t shared = 0;
  // Counts equal waypoints backwards from the ends: A B C D and X C D share 2. The shorter road
  // bounds the count, which keeps the unsigned index from wrapping below zero.
  while (shared < std::min(roads[0].size(), roads[1].size()) &&
         roads[0][roads[0].size() - 1 - shared] == roads[1][roads[1].size() - 1 - shared])
    ++shared;
  EXPECT_GE(shared, 4u);
  EXPECT_GT(std::abs(roads[0].front().y - roads[1].front().y), 4) << "and start far apart";
}

TEST_F(Map2Scene, BuildingPlacesStandBesideARoadWithTheirRallyPointOnIt) {
  std::vector<GameObject*> places;
  // A prefix match at position 0; the parent test drops children whose names also begin with
  // "Place".
  for (GameObject* go : world().objects())
    if (go && go->name.rfind("Place", 0) == 0 && !go->transform()->parent()) places.push_back(go);
  ASSERT_GE(places.size(), 10u);
  for (GameObject* p : places) {
    SCOPED_TRACE(p->name);
    Vector2 at(p->transform()->position());
    EXPECT_GE(ToRoad(at), 1.1f) << "clear of the road";
    EXPECT_LE(ToRoad(at), 2.8f) << "close enough for a tower to reach it";
    EXPECT_LT(std::abs(at.x), 9.4f);
    EXPECT_LT(std::abs(at.y), 4.4f) << "clear of the screen edge and the HUD";
    for (GameObject* q : places)
      if (q != p) {
        EXPECT_GE((Vector2(q->transform()->position()) - at).magnitude(), 1.6f) << q->name;
      }
    DefendPoint* rally = p->GetComponentInChildren<DefendPoint>(true);
    ASSERT_NE(rally, nullptr);
    EXPECT_LT(ToRoad(Vector2(rally->transform()->position())), 0.05f) << "defenders stand on the road";
  }
}

TEST_F(Map2Scene, TheFirstWaveWalksBothRoads) {
  Run(30);
  int north = 0, south = 0;
  // Counts the goblins present now, not all that were spawned; one at y = 0 exactly goes to the
  // south.
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Enemy"))
    (go->transform()->position().y > 0 ? north : south) += go->name == "Goblin";
  EXPECT_GT(north, 0);
  EXPECT_GT(south, 0);
}

}  // namespace
}  // namespace wl
