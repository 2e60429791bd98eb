/*
 * Drives a HeathBar inside a real engine: a test hurts, heals, kills or turns the unit, lets
 * frames run, then reads the scale, position and active state of the bar's sprite parts. The
 * fixture wires the bar to its parts and the unit's DamageTaker to the bar before the first frame,
 * so the bar's start-up work is covered too. The bar reacts in ticks of 0.1 s, not at the moment
 * of the hit, so checks after damage come only after Ticks; Step runs plain frames of 0.02 s.
 */
#include "combat/heath_bar.h"

#include <gtest/gtest.h>

#include "combat/damage_taker.h"
#include "combat/unit_test_kit.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/engine.h"

namespace wl {
namespace {

// A unit with a bar of three sprite parts; the red bar is 0.8 wide at full health.
struct HeathBarTest : ::testing::Test {
  Engine engine;
  GameObject* unit = nullptr;
  DamageTaker* health = nullptr;
  HeathBar* bar = nullptr;
  Transform* red = nullptr;
  Transform* yellow = nullptr;
  Transform* back = nullptr;
  void SetUp() override {
    engine.clock().fixedDeltaTime = 0.02f;
    testkit::MakeBus(engine);
    unit = engine.world().CreateObject("Unit");
    GameObject* barObject = engine.world().CreateObject("HealthBar");
    barObject->transform()->SetParent(unit->transform());
    bar = barObject->AddComponent<HeathBar>();
    back = Part(barObject, "Background");
    yellow = Part(barObject, "Yellow");
    red = Part(barObject, "Red");
    // The scale must be in place before the first frame, because the bar keeps the red part's
    // scale as its full-health size, read back later as defaultHealbarScale.
    red->SetLocalScale({0.8f, 0.1f, 1});
    yellow->SetLocalScale({0.8f, 0.1f, 1});
    bar->healbarbgm = back;
    bar->healbaryal = yellow;
    bar->healbarred = red;
    bar->maxTimeShowHealbar = 5;
    health = unit->AddComponent<DamageTaker>();
    health->hitpoints = 10;
    health->currentHitpoints = 10;
    health->heathBar = bar;
    // After this frame the parts are hidden and bar->monster is set, though the fixture never
    // assigns it.
    Step();
  }
  Transform* Part(GameObject* parent, const char* name) {
    GameObject* go = engine.world().CreateObject(name);
    go->transform()->SetParent(parent->transform());
    go->AddComponent<SpriteRenderer>();
    return go->transform();
  }
  bool Shown() const { return red->gameObject()->activeSelf(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
  // Runs until n more bar ticks (0.1 s apart) have surely happened.
  void Ticks(int n) { engine.Advance(0.1f * n + 0.01f, 0.02f); }
};

TEST_F(HeathBarTest, StartsHidden) {
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(yellow->gameObject()->activeSelf());
  EXPECT_FALSE(back->gameObject()->activeSelf());
  EXPECT_EQ(bar->monster.get(), health);
  EXPECT_EQ(bar->defaultHealbarScale, (Vector3{0.8f, 0.1f, 1}));
}

TEST_F(HeathBarTest, AHitShowsTheNewRatioFromTheLeftEnd) {
  // 6 of 10 hit points remain, so the red width becomes 0.8 * 0.6 = 0.48, and the part moves by
  // 0.48 - 0.8 = -0.32 to hold its left end.
  health->TakeDamage(4);
  Ticks(1);
  EXPECT_TRUE(Shown());
  EXPECT_NEAR(red->localScale().x, 0.48f, 1e-6);
  EXPECT_NEAR(red->localPosition().x, 0.48f - 0.8f, 1e-6);
  EXPECT_FLOAT_EQ(red->localScale().y, 0.1f);
  EXPECT_FLOAT_EQ(yellow->localScale().x, 0.8f) << "the lost part shows a moment";
  Ticks(6);
  EXPECT_NEAR(yellow->localScale().x, 0.48f, 1e-6) << "then drains away";
  EXPECT_NEAR(yellow->localPosition().x, 0.48f - 0.8f, 1e-6);
}

TEST_F(HeathBarTest, HidesAgainAfterItsTimeWithoutChange) {
  health->TakeDamage(1);
  Ticks(2);
  EXPECT_TRUE(Shown());
  // About 0.8 s have passed by now, so the limit of 5 set in SetUp counts ticks, not seconds.
  Ticks(6);
  EXPECT_FALSE(Shown());
}

TEST_F(HeathBarTest, AnotherChangeKeepsItUpForTheFullTimeAgain) {
  health->TakeDamage(1);
  Ticks(4);
  health->TakeDamage(1);
  // Eight ticks after the first hit the bar would be gone, as the test above shows; it is still up
  // only because the second hit restarted the count.
  Ticks(4);
  EXPECT_TRUE(Shown());
  Ticks(3);
  EXPECT_FALSE(Shown());
}

TEST_F(HeathBarTest, HidesAtOnceWhenTheUnitDies) {
  // A figure (even an empty one) keeps the dead unit on the field for its death.
  unit->AddComponent<SkeletonAnimation>();
  health->AnimationSkeleton = unit->AddComponent<AnimationSkeleton>();
  health->TakeDamage(1);
  Ticks(1);
  ASSERT_TRUE(Shown());
  health->TakeDamage(100);
  // One tick is far below the limit of 5, so only the death can have hidden the bar.
  Ticks(1);
  EXPECT_FALSE(Shown());
}

TEST_F(HeathBarTest, AHealAtFullHealthShowsTheBarWithoutChangingIt) {
  health->TakeDamage(0);
  Ticks(1);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(red->localScale().x, 0.8f);
  red->SetLocalScale({0.3f, 0.1f, 1});  // a redraw would put it back to 0.8
  health->TakeDamage(-5);
  Ticks(1);
  EXPECT_FLOAT_EQ(red->localScale().x, 0.3f) << "an unchanged ratio starts nothing new";
}

TEST_F(HeathBarTest, LayersAreOrderedBackYellowRed) {
  bar->setOrderSorting(40);
  EXPECT_EQ(back->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 40);
  EXPECT_EQ(yellow->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 41);
  EXPECT_EQ(red->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 42);
}

TEST_F(HeathBarTest, KeepsReadingLeftToRightWhenTheUnitTurns) {
  // A child's world scale includes its parent's, so the bar must mirror its own x to cancel the
  // unit's -1, and undo that when the unit turns back.
  unit->transform()->SetLocalScale({-1, 1, 1});
  Step();
  EXPECT_GT(bar->transform()->lossyScale().x, 0);
  unit->transform()->SetLocalScale({1, 1, 1});
  Step();
  EXPECT_GT(bar->transform()->lossyScale().x, 0);
}

}  // namespace
}  // namespace wl
