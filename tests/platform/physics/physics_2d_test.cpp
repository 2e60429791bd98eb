// Overlap and point queries: which colliders they find, by layer, and in what order.

#include "physics_fixture.h"

#include "platform/core/layer_mask.h"
#include "platform/physics/physics_2d.h"

namespace wl::physics_test {
namespace {

// Keeps the order and the length of the query result, so comparing with a list checks the order
// and catches duplicates as well as missing names. It dereferences each pointer, so the list must
// hold no nulls.
Lines Names(const std::vector<Collider2D*>& found) {
  Lines out;
  for (Collider2D* c : found) out.push_back(c->name());
  return out;
}

// Each test starts from this scene. Results come back in creation order, so a query covering both
// enemies gives Bat before Orc although Orc sits at the origin.
struct QueryTest : PhysicsTest {
  const int enemy = LayerMask::NameToLayer("Enemy");
  const int defender = LayerMask::NameToLayer("Defender");
  QueryTest() {
    // Made out of spatial order so creation order is visible in the results.
    Circle("Bat", {2, 0}, 0.5f, enemy);
    Circle("Knight", {0, 2}, 0.5f, defender);
    Circle("Orc", {0, 0}, 0.5f, enemy);
    Box("Wall", {-3, 0}, {2, 0.5f}, 90);  // x -3.25..-2.75, y -1..1
    // Ghost and Hidden lie exactly where Orc does, so a query that ignored the enabled or active
    // state would show an extra name at the origin.
    Col(Circle("Ghost", {0, 0}, 0.5f, enemy))->SetEnabled(false);
    Circle("Hidden", {0, 0}, 0.5f, enemy)->SetActive(false);
    Circle("Far", {100, 100});
    Step();
  }
};

TEST_F(QueryTest, OverlapCircleAllByPlaceRadiusAndMask) {
  struct Case {
    Vector2 center;
    float radius;
    int mask;
    Lines expected;
  };
  const int enemies = LayerMask::GetMask({"Enemy"});
  // Worked reaches: from (1, 0) both Bat and Orc are 1 away, so radius 0.5 plus their own 0.5 just
  // touches and 0.49 misses. From (-2, 0) the wall's side at x -2.75 is 0.75 away, between the 0.7
  // that misses and the 0.8 that hits. A zero mask or a negative radius finds nothing.
  const std::vector<Case> cases = {
      {{0, 0}, 0.1f, kAllLayers, {"Orc"}},  // not the disabled or inactive ones
      {{1, 0}, 0.5f, kAllLayers, {"Bat", "Orc"}},  // touching edges count
      {{1, 0}, 0.49f, kAllLayers, {}},
      {{0, 1}, 0.6f, enemies, {"Orc"}},
      {{0, 1}, 0.6f, LayerMask::GetMask({"Defender"}), {"Knight"}},
      {{0, 1}, 0.6f, LayerMask::GetMask({"Enemy", "Defender"}), {"Knight", "Orc"}},
      {{-2, 0}, 0.8f, kAllLayers, {"Wall"}},  // the turned box's long side
      {{-2, 0}, 0.7f, kAllLayers, {}},
      {{-3, 0.9f}, 0, kAllLayers, {"Wall"}},
      {{-3, 1.2f}, 0.1f, kAllLayers, {}},
      {{-2, 1.5f}, 0.55f, kAllLayers, {}},  // near the corner, outside the rounded reach
      {{0, 0}, 200, enemies, {"Bat", "Orc"}},
      {{0, 0}, 3, 0, {}},
      {{0, 0}, -1, kAllLayers, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "circle (" << k.center.x << ", " << k.center.y
                                      << ") r " << k.radius << " mask " << k.mask);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(k.center, k.radius, k.mask)), k.expected);
    // The single query must agree with the front of the full list, or give null when that list is
    // empty.
    Collider2D* first = Physics2D::OverlapCircle(k.center, k.radius, k.mask);
    EXPECT_EQ(first ? Lines{first->name()} : Lines{},
              k.expected.empty() ? Lines{} : Lines{k.expected.front()});
  }
}

TEST_F(QueryTest, NonAllocReusesTheCallersVector) {
  // Starts with fifty nulls to show that old contents are replaced, not appended to. The returned
  // count equals the new size, and the reserved capacity survives, so a caller can reuse one
  // vector without allocating again.
  std::vector<Collider2D*> results(50, nullptr);
  results.reserve(64);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({1, 0}, 0.5f, results), 2);
  EXPECT_EQ(Names(results), (Lines{"Bat", "Orc"}));
  EXPECT_GE(results.capacity(), 64u);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({50, 50}, 1, results), 0);
  EXPECT_TRUE(results.empty());
}

// Neither a moved transform nor a new collider needs a step before queries find it, and the old
// place is vacated at the same time.
TEST_F(QueryTest, QueriesSeeMovesMadeSinceTheLastStep) {
  GameObject* orc = engine.world().Find("Orc");
  MoveTo(orc, {50, 50});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({50, 50}, 0.1f)), (Lines{"Orc"}));
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
  Collider2D* made = Col(Circle("Made", {60, 60}));
  EXPECT_EQ(Physics2D::OverlapPoint({60, 60}), made) << "found before any step";
}

// If switching on again counted as a new creation, the last query would give Orc before Bat.
TEST_F(QueryTest, SwitchingOffAndOnKeepsTheColliderItsPlaceInTheOrder) {
  Collider2D* bat = Col(engine.world().Find("Bat"));
  bat->SetEnabled(false);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1, 0}, 0.5f)), (Lines{"Orc"}));
  bat->SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1, 0}, 0.5f)), (Lines{"Bat", "Orc"}));
}

TEST_F(QueryTest, PointQueriesAndTheCollidersOwnTest) {
  // Cover spans x -0.2 to 0.8 and Orc -0.5 to 0.5, so the origin lies in both, -0.5 in Orc alone
  // and 0.7 in Cover alone.
  Circle("Cover", {0.3f, 0}, 0.5f);
  struct Case {
    Vector2 point;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {"Orc", "Cover"}},
      {{-0.5f, 0}, {"Orc"}},  // on the edge
      {{0.7f, 0}, {"Cover"}},
      {{-2.76f, -0.99f}, {"Wall"}},
      {{-2.74f, 0}, {}},
      {{5, 5}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "point (" << k.point.x << ", " << k.point.y << ")");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(k.point)), k.expected);
    Collider2D* first = Physics2D::OverlapPoint(k.point);
    EXPECT_EQ(first ? Lines{first->name()} : Lines{},
              k.expected.empty() ? Lines{} : Lines{k.expected.front()});
  }
  EXPECT_TRUE(Col(engine.world().Find("Orc"))->OverlapPoint({0.4f, 0}));
  // The point (0.6, 0) is inside Cover, but the collider's own test looks at Orc's shape alone.
  EXPECT_FALSE(Col(engine.world().Find("Orc"))->OverlapPoint({0.6f, 0}));
  // Without the mask Orc would come first here, as the table above shows.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Default"}))->name(), "Cover");
}

// A plain TEST, so no fixture builds an engine. The assertion guards that precondition, and the
// three null entries must still be cleared although there is no world to search.
TEST(Physics2DWithoutEngine, FindsNothing) {
  ASSERT_EQ(Engine::Current(), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), nullptr);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  std::vector<Collider2D*> results(3);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, results), 0);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace wl::physics_test
