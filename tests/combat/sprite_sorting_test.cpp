/*
 * Checks how SpriteSorting turns a unit's height into draw order: the authored sortingOrder minus
 * the whole part of y times 100, so a lower y gives a higher order. Each test builds a unit in
 * code, with its drawn children and their starting orders in place before the sorting component
 * goes on. One frame then runs the first sort, and the orders are read back from the renderers.
 * Later tests move the unit, or call UpdateSortingOrder directly, to see when a new height is
 * taken up and when it is ignored.
 */
#include "combat/sprite_sorting.h"

#include <gtest/gtest.h>

#include "combat/animation_skeleton.h"
#include "combat/damage_taker.h"
#include "combat/unit_test_kit.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/engine.h"

namespace wl {
namespace {

struct SortingTest : ::testing::Test {
  Engine engine;
  void SetUp() override {
    engine.clock().fixedDeltaTime = 0.02f;
    testkit::MakeBus(engine);
  }
  GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = engine.world().CreateObject(name);
    go->transform()->SetParent(parent->transform());
    return go;
  }
  // The order given here is the base that the first sort starts from, so it has to be set before
  // Step runs.
  template <class R>
  R* Drawn(GameObject* parent, const char* name, int order) {
    auto* r = Child(parent, name)->AddComponent<R>();
    r->sortingOrder = order;
    return r;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
};

TEST_F(SortingTest, ASkeletalUnitSortsItsFigureAndPutsItsBarJustAbove) {
  GameObject* unit = engine.world().CreateObject("Orc");
  unit->transform()->SetPosition({0, 1.234f, 0});
  auto* figure = Drawn<SkeletonAnimation>(unit, "Figure", 5);
  unit->AddComponent<AnimationSkeleton>();
  GameObject* barObject = Child(unit, "HealthBar");
  auto* bar = barObject->AddComponent<HeathBar>();
  bar->healbarbgm = Drawn<SpriteRenderer>(barObject, "Back", 0)->transform();
  bar->healbaryal = Drawn<SpriteRenderer>(barObject, "Yellow", 0)->transform();
  bar->healbarred = Drawn<SpriteRenderer>(barObject, "Red", 0)->transform();
  auto* sorting = unit->AddComponent<SpriteSorting>();
  sorting->heathBar = bar;
  Step();
  // The sorter finds the figure by itself and keeps its authored 5 apart from the height: y 1.234
  // gives 123, so the figure is drawn at 5 - 123 = -118. The bar's back shares that order and the
  // red part sits two above it, whatever orders the bar's parts had before.
  EXPECT_EQ(sorting->MeshRenderer.get(), figure);
  EXPECT_EQ(sorting->sortingOrder, 5);
  EXPECT_EQ(figure->sortingOrder, 5 - 123);
  EXPECT_EQ(bar->healbarbgm->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, -118);
  EXPECT_EQ(bar->healbarred->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, -116);
}

TEST_F(SortingTest, HeightTruncatesTowardZero) {
  struct Case {
    float y;
    int order;
  };
  // Small heights on both sides of zero tell truncation from rounding down: -0.019 becomes -1.9
  // and then -1, so base 1 gives 2, where rounding down would give 3. At y 2 the result is 1 - 200
  // = -199.
  const Case cases[] = {{0.019f, 1 - 1}, {-0.019f, 1 + 1}, {-0.5f, 51}, {2.0f, -199}};
  for (const Case& c : cases) {
    GameObject* unit = engine.world().CreateObject("Unit");
    unit->transform()->SetPosition({0, c.y, 0});
    auto* figure = Drawn<SkeletonAnimation>(unit, "Figure", 1);
    unit->AddComponent<AnimationSkeleton>();
    unit->AddComponent<SpriteSorting>();
    Step();
    EXPECT_EQ(figure->sortingOrder, c.order) << "y " << c.y;
  }
}

TEST_F(SortingTest, WithoutAFigureSpritesKeepTheirSpreadAndEffectsDrawAboveThem) {
  GameObject* unit = engine.world().CreateObject("Tower");
  unit->transform()->SetPosition({0, 0.5f, 0});
  auto* top = Drawn<SpriteRenderer>(unit, "Top", 3);
  auto* base = Drawn<SpriteRenderer>(unit, "Base", -2);
  auto* smoke = Drawn<ParticleSystem>(unit, "Smoke", 0);
  auto* sparks = Drawn<ParticleSystem>(unit, "Sparks", 0);
  unit->AddComponent<SpriteSorting>();
  Step();
  // Both sprites move by the same 50, to -47 and -52, so their distance of 5 survives. With no
  // sprite above zero the effects count up from 1, one order each.
  EXPECT_EQ(top->sortingOrder, 3 - 50);
  EXPECT_EQ(base->sortingOrder, -2 - 50);
  EXPECT_EQ(smoke->sortingOrder, 1) << "all sprites negative: effects start at 1";
  EXPECT_EQ(sparks->sortingOrder, 2);
}

TEST_F(SortingTest, EffectsGoAboveTheHighestSprite) {
  GameObject* unit = engine.world().CreateObject("Camp");
  unit->transform()->SetPosition({0, -0.3f, 0});
  Drawn<SpriteRenderer>(unit, "Tent", 4);
  auto* fire = Drawn<ParticleSystem>(unit, "Fire", 0);
  unit->AddComponent<SpriteSorting>();
  Step();
  // A negative height raises the order: the tent goes from 4 to 34, and the fire takes the next
  // one, 35.
  EXPECT_EQ(fire->sortingOrder, 4 + 30 + 1);
}

TEST_F(SortingTest, MovingUnitsAreResortedEveryOneToTwoSecondsStaticOnesOnce) {
  GameObject* mover = engine.world().CreateObject("Mover");
  auto* moving = Drawn<SkeletonAnimation>(mover, "Figure", 0);
  mover->AddComponent<AnimationSkeleton>();
  mover->AddComponent<SpriteSorting>();
  GameObject* rock = engine.world().CreateObject("Rock");
  auto* still = Drawn<SkeletonAnimation>(rock, "Figure", 0);
  rock->AddComponent<AnimationSkeleton>();
  rock->AddComponent<SpriteSorting>()->isStatic = true;
  Step();
  ASSERT_EQ(moving->sortingOrder, 0);
  mover->transform()->SetPosition({0, 1, 0});
  rock->transform()->SetPosition({0, 1, 0});
  // The first sort was at y 0. The move must go unnoticed at 1.5 s and be picked up by 2.1 s,
  // which gives 0 - 100.
  engine.Advance(1.5f, 0.02f);
  EXPECT_EQ(moving->sortingOrder, 0) << "not yet due";
  engine.Advance(0.6f, 0.02f);
  EXPECT_EQ(moving->sortingOrder, -100);
  EXPECT_EQ(still->sortingOrder, 0) << "static objects are sorted once";
}

TEST_F(SortingTest, ADyingEnemyKeepsItsOrder) {
  GameObject* enemy = engine.world().CreateObject("Orc");
  enemy->tag = "Enemy";
  auto* figure = Drawn<SkeletonAnimation>(enemy, "Figure", 0);
  enemy->AddComponent<AnimationSkeleton>();
  auto* health = enemy->AddComponent<DamageTaker>();
  auto* sorting = enemy->AddComponent<SpriteSorting>();
  Step();
  health->currentHitpoints = 0;
  enemy->transform()->SetPosition({0, 3, 0});
  // Called directly, so the result doesn't depend on when the next timed sort is due.
  sorting->UpdateSortingOrder();
  EXPECT_EQ(figure->sortingOrder, 0);
  enemy->tag = "Defender";  // only enemies are skipped
  sorting->UpdateSortingOrder();
  EXPECT_EQ(figure->sortingOrder, -300);
}

TEST_F(SortingTest, AnEnemyWithoutHealthIsNeverSorted) {
  GameObject* enemy = engine.world().CreateObject("Ghost");
  enemy->tag = "FlyingEnemy";
  enemy->transform()->SetPosition({0, 1, 0});
  auto* figure = Drawn<SkeletonAnimation>(enemy, "Figure", 7);
  enemy->AddComponent<AnimationSkeleton>();
  enemy->AddComponent<SpriteSorting>();
  Step();
  // Without a DamageTaker the enemy keeps its authored 7; a sort at y 1 would have made it -93.
  EXPECT_EQ(figure->sortingOrder, 7);
}

}  // namespace
}  // namespace wl
