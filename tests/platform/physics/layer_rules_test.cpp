// Layer rules: pairs of layers whose colliders never touch. No contacts or reports between
// them, queries unchanged, rules changed while touching take effect at the next step, and
// the game's rules read from content with their faults named.

#include "physics_fixture.h"

#include "platform/core/layer_mask.h"
#include "platform/core/log.h"
#include "platform/physics/physics_2d.h"

namespace wl::physics_test {
namespace {

constexpr int kEnemy = 1, kProjectile = 4, kSensor = 5;

TEST_F(PhysicsTest, IgnoredLayersNeverTouchButQueriesStillFindThem) {
  Physics2D::IgnoreLayerCollision(kEnemy, kSensor, false);  // whatever content/ says
  Physics2D::IgnoreLayerCollision(kEnemy, kEnemy);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kEnemy, kEnemy));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kEnemy, kSensor));
  Circle("A", {0, 0}, 0.5f, kEnemy);
  Circle("B", {0.5f, 0}, 0.5f, kEnemy);
  Circle("Range", {0, 0.5f}, 0.5f, kSensor);
  Step(2);
  EXPECT_EQ(Take(), (Lines{"A.Enter(Range)", "Range.Enter(A)", "B.Enter(Range)", "Range.Enter(B)",
                           "A.Stay(Range)", "Range.Stay(A)", "B.Stay(Range)", "Range.Stay(B)"}))
      << "A and B overlap but never touch";
  EXPECT_EQ(physics->touchingPairCount(), 2);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.25f, -0.2f}, 0.1f).size(), 2u) << "A and B";
}

TEST_F(PhysicsTest, ARuleChangedWhileTouchingEndsOrStartsThePairAtTheNextStep) {
  physics->IgnoreLayerCollision(kSensor, kProjectile, false);  // whatever content/ says
  Circle("Shot", {0, 0}, 0.5f, kProjectile);
  Circle("Range", {0.5f, 0}, 0.5f, kSensor);
  Step(2);
  Take();
  physics->IgnoreLayerCollision(kSensor, kProjectile);
  EXPECT_TRUE(physics->GetIgnoreLayerCollision(kProjectile, kSensor)) << "both ways";
  Step();
  EXPECT_EQ(Take(), (Lines{"Shot.Exit(Range)", "Range.Exit(Shot)"}));
  Step();
  EXPECT_TRUE(Take().empty());
  physics->IgnoreLayerCollision(kProjectile, kSensor, false);
  Step();
  EXPECT_EQ(Take(), (Lines{"Shot.Enter(Range)", "Range.Enter(Shot)"}));
}

TEST_F(PhysicsTest, LayersOutsideTheTableAlwaysTouch) {
  physics->IgnoreLayerCollision(40, 40);
  physics->IgnoreLayerCollision(-1, 0);
  EXPECT_FALSE(physics->GetIgnoreLayerCollision(40, 40));
  Circle("A", {0, 0}, 0.5f, 40);
  Circle("B", {0.5f, 0}, 0.5f, 40);
  Step();
  EXPECT_EQ(Take(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTest, ALayerThatTouchesNothingIsStillFoundWhereItIsNow) {
  const int ui = LayerMask::NameToLayer("UI");
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) physics->IgnoreLayerCollision(ui, layer);
  GameObject* tap = Circle("Tap", {0, 0}, 0.3f, ui);
  Circle("Unit", {0, 0}, 0.3f, 0);
  Step(2);
  EXPECT_TRUE(Take().empty()) << "no reports either way";
  // Moved after the step (as a unit walks between steps): a tap finds it at its new place.
  tap->transform()->SetPosition(Vector2{3, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, LayerMask::GetMask({"UI"})), tap->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"UI"})), nullptr);
  // Let back into contacts, it is placed again by the step and touches.
  physics->IgnoreLayerCollision(ui, 0, false);
  tap->transform()->SetPosition(Vector2{0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"Tap.Enter(Unit)", "Unit.Enter(Tap)"}));
}

TEST(PhysicsLayerRules, TheGamesRulesComeFromContentWithTheirFaultsNamed) {
  LogCapture logs;
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures/physics_rules";
  Engine engine(config);
  auto* physics = engine.GetSystem<PhysicsWorld>();
  EXPECT_TRUE(physics->GetIgnoreLayerCollision(kEnemy, kProjectile));
  EXPECT_FALSE(physics->GetIgnoreLayerCollision(kEnemy, kEnemy));
  EXPECT_TRUE(logs.Contains("physics2d.json: unknown key \"gravity\""));
  EXPECT_TRUE(logs.Contains("physics2d.json: /ignoreCollisions/1: unknown layer \"Nowhere\""));
  EXPECT_TRUE(logs.Contains("physics2d.json: /ignoreCollisions/2: expected a pair of layer names"));
  EXPECT_TRUE(logs.Contains("physics2d.json: /ignoreCollisions/3: expected a pair of layer names"));
  const int ui = LayerMask::NameToLayer("UI");
  for (int layer : {0, kEnemy, ui, 31}) EXPECT_TRUE(physics->GetIgnoreLayerCollision(ui, layer)) << layer;

  Engine plain;  // no rules file: everything touches
  EXPECT_FALSE(plain.GetSystem<PhysicsWorld>()->GetIgnoreLayerCollision(kEnemy, kProjectile));
}

}  // namespace
}  // namespace wl::physics_test
