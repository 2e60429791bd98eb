/*
 * Checks the tower itself: selection with ring, range and slow motion, then building and selling.
 * Input comes as taps on a slot or as click events, and once as pointer presses through the
 * camera. The tests compare the purse, the object in the slot, the time scale and the events
 * recorded on the way. The speed the player chose must come back whenever a ring closes, except
 * during a pause, and a purchase or sale must change the gold and the slot together or not at all.
 */
#include "towers/tower.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "progress/common.h"
#include "towers/defend_point.h"
#include "towers/price.h"
#include "towers/tower_test_kit.h"

namespace wl {
namespace {

using towertest::kFrame;
using towertest::TowerTest;

// The scale has to match a tenth exactly. 1.25 lies between two steps and gets no name, and
// neither does the very next float above 1.2. Values outside the range, zero and negative ones
// give an empty name as well.
TEST(TowerRangeAnimation, OnlyTheTenthStepsFrom06To30HaveAnAnimation) {
  struct Case {
    float scale;
    const char* name;
  };
  const Case cases[] = {{0.6f, "RangeAnimX06"}, {0.7f, "RangeAnimX07"}, {1.0f, "RangeAnimX10"},
                        {1.2f, "RangeAnimX12"}, {2.3f, "RangeAnimX23"}, {3.0f, "RangeAnimX30"},
                        {1.25f, ""},            {0.5f, ""},             {3.1f, ""},
                        {std::nextafter(1.2f, 2.0f), ""},       {0.0f, ""},             {-1.2f, ""}};
  for (const Case& c : cases) EXPECT_EQ(Tower::RangeAnimationName(c.scale), c.name) << c.scale;
}

// --- Selection, ring and slow motion -------------------------------------------------------

TEST_F(TowerTest, ATapOpensTheRingAndSlowsTheGameAfterAFifthOfASecond) {
  // Set before the map starts, so that the chosen speed differs from 1. Restoring a fixed 1 on
  // closing would then be noticed.
  Common::SpeedGame = Common::SpeedGame_Max;
  StartTowers();
  Tower* empty = TowerOn("Place1");
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->actionsShown());
  Tap(empty->gameObject());
  EXPECT_TRUE(empty->actionsShown());
  EXPECT_FLOAT_EQ(Time::timeScale(), Common::SpeedGame_Max) << "full speed for the first 0.2 s";
  // The delay counts game time, which passes faster at this speed, so 0.2 s is divided by it. Two
  // extra frames carry the run safely past the switch.
  Run(0.2f / Common::SpeedGame_Max + 2 * kFrame);
  EXPECT_FLOAT_EQ(Time::timeScale(), Common::SpeedGame_Min);
  Tap(nullptr);
  EXPECT_FALSE(empty->actionsShown());
  EXPECT_FLOAT_EQ(Time::timeScale(), Common::SpeedGame_Max) << "back to the chosen speed";
}

// A slowdown still waiting when the ring closes must be dropped. Running on for a whole second,
// far beyond the 0.2 s delay, would show one that fired late.
TEST_F(TowerTest, OpeningAndClosingWithinTheDelayKeepsTheChosenSpeed) {
  StartTowers();
  Tap(Slot("Place1"));
  Tap(nullptr);
  Run(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// The first ring closes and restores the speed, then the second starts a delay of its own. That is
// why the scale is 1 right after the tap and low again 0.3 s later.
TEST_F(TowerTest, ATapOnAnotherTowerMovesTheRingToIt) {
  StartTowers();
  Tower* first = TowerOn("Place1");
  Tower* second = TowerOn("Place2");
  Tap(first->gameObject());
  Run(0.5f);
  ASSERT_FLOAT_EQ(Time::timeScale(), Common::SpeedGame_Min);
  Tap(second->gameObject());
  EXPECT_FALSE(first->actionsShown());
  EXPECT_TRUE(second->actionsShown());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the first ring restored the speed";
  Run(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale(), Common::SpeedGame_Min) << "the second ring slows again";
}

TEST_F(TowerTest, ARingIconTapClosesTheRingBeforeTheActionRuns) {
  StartTowers();
  Tower* empty = TowerOn("Place1");
  Tap(empty->gameObject());
  EventManager::TriggerEvent("UserUiClick", nullptr, std::nullopt);
  EXPECT_FALSE(empty->actionsShown()) << "a tap on the interface outside any icon";
}

// Arrow1's range is scaled by 1.2, which selects "RangeAnimX12". A second tap on the same tower
// must not close the ring but start the animation over.
TEST_F(TowerTest, TheRangeShowsWithItsAnimationAndATapAgainReplaysIt) {
  StartTowers();
  SetGold(500);
  TapIcon("Place1", "Build1");
  Tower* arrow = TowerOn("Place1");
  ASSERT_EQ(arrow->name(), "Arrow1");
  GameObject* range = arrow->range.get();
  ASSERT_NE(range, nullptr);
  Animator* anim = range->GetComponent<Animator>();
  Tap(arrow->gameObject());
  EXPECT_TRUE(range->activeSelf());
  EXPECT_EQ(anim->currentState(), "RangeAnimX12");
  // After 0.25 s the animation stands a little beyond 0.2 s, even though slow motion sets in on
  // the way. That leaves enough played time for the restart to show as a smaller value.
  Run(0.25f);
  float played = anim->stateTime();
  EXPECT_GT(played, 0.2f);
  Tap(arrow->gameObject());
  EXPECT_TRUE(arrow->actionsShown()) << "the ring stays open";
  EXPECT_LT(anim->stateTime(), played) << "replayed from its start";
  Tap(nullptr);
  EXPECT_FALSE(range->activeSelf());
}

// The range of Arrow2 is still shown, just without a state in its animator. The log check makes
// sure the animator wasn't asked to play a state it doesn't have.
TEST_F(TowerTest, ARangeOffTheTenthStepsShowsWithoutAnimation) {
  StartTowers();
  SetGold(500);
  TapIcon("Place1", "Build1");
  TapIcon("Place1", "Upgrade");
  Tower* arrow = TowerOn("Place1");
  ASSERT_EQ(arrow->name(), "Arrow2");
  LogCapture log;
  Tap(arrow->gameObject());
  EXPECT_TRUE(arrow->range->activeSelf());
  EXPECT_EQ(arrow->range->GetComponent<Animator>()->currentState(), "") << "scale 1.25";
  EXPECT_FALSE(log.Contains("has no state"));
}

// Waits 0.5 s first so that slow motion is already on when the pause begins. After the pause the
// scale must be 1 and not the slow value, since the ring is closed by then.
TEST_F(TowerTest, PausingClosesTheRingAndStaysPaused) {
  StartTowers();
  Tower* empty = TowerOn("Place1");
  Tap(empty->gameObject());
  Run(0.5f);
  hud()->PauseGame(true);
  EXPECT_FALSE(empty->actionsShown());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "closing the ring must not lift the pause";
  hud()->PauseGame(false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  Tap(empty->gameObject());
  // The event carries its state as text, so a "False" reaches the tower too and has to be told
  // apart from "True".
  EventManager::TriggerEvent("GamePaused", nullptr, std::string("False"));
  EXPECT_TRUE(empty->actionsShown()) << "only \"True\" closes the ring";
}

// Goes the whole way from a screen position through the camera to the tower, where other tests
// send the tap directly. Press and release at the same point make it a tap. (-3.2, 0.3) is close
// to Place1 at (-3, 0), while (0, 3.5) hits no tower.
TEST_F(TowerTest, ARealTapOnTheMapOpensTheRingAndATapBesideItClosesIt) {
  StartTowers();
  Tower* empty = TowerOn("Place1");
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  auto tapAt = [&](Vector2 world) {
    Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    hud()->PointerPressed({s.x, s.y});
    hud()->PointerReleased({s.x, s.y});
    engine->Frame(kFrame);
  };
  tapAt({-3.2f, 0.3f});
  EXPECT_TRUE(empty->actionsShown());
  tapAt({0, 3.5f});
  EXPECT_FALSE(empty->actionsShown());
}

// --- Building ------------------------------------------------------------------------------

TEST_F(TowerTest, BuildingWithExactlyEnoughGoldReplacesThePlaceAndLeavesNoGold) {
  StartTowers();
  SetGold(70);
  // Kept just to compare addresses. The object is gone after the build, so it must not be read
  // through this pointer.
  GameObject* empty = Slot("Place1");
  // "TowerSell" is recorded as well, so that the exact event list below also proves that replacing
  // the empty place isn't announced as a sale.
  auto* rec = Record({"TowerBuild", "EffectManager_TextCrit", "TowerSell"});
  TapIcon("Place1", "Build1");
  EXPECT_EQ(hud()->GetGold(), 0);
  GameObject* built = Slot("Place1");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->name, "Arrow1") << "named exactly as the template";
  EXPECT_EQ(built->transform()->position(), (Vector3{-3, 0, 0}));
  EXPECT_NE(built, empty);
  EXPECT_EQ(Place("Place1")->transform()->childCount(), 2) << "the empty place is gone";
  EXPECT_EQ(rec->Events(), (std::vector<std::string>{"TowerBuild", "EffectManager_TextCrit"}));
  EXPECT_EQ(rec->SenderNames("TowerBuild"), std::vector<std::string>{"Arrow1"});
  // The price text comes from the empty place, which does the building, while "TowerBuild" names
  // the new tower.
  EXPECT_EQ(rec->SenderNames("EffectManager_TextCrit"), std::vector<std::string>{"Empty"});
  EXPECT_EQ(rec->entries[1].param, Text("-70"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the ring closed";
}

TEST_F(TowerTest, ANewTowerTakesTheSlotAtOnce) {
  StartTowers();
  SetGold(500);
  Tap(Slot("Place1"));
  // Sent as a raw event, because TapIcon would run frames and hide the state in between.
  EventManager::TriggerEvent("UserUiClick", Icon("Place1", "Build1"), std::nullopt);
  // Same frame: the empty place is still there, but no longer in the saved slot.
  EXPECT_EQ(Slot("Place1")->name, "Arrow1");
  EXPECT_EQ(Place("Place1")->transform()->GetChild(0)->gameObject()->name, "Rally");
}

// One gold short is enough to refuse. No build event and no price text may be sent; what appears
// is the effect at the place, without a parent, and a line in the log.
TEST_F(TowerTest, BuildingShortOfGoldChangesNothingAndShowsTheEffect) {
  StartTowers();
  SetGold(69);
  auto* rec = Record({"TowerBuild", "EffectManager_TextCrit"});
  LogCapture log;
  TapIcon("Place1", "Build1");
  EXPECT_EQ(hud()->GetGold(), 69);
  EXPECT_EQ(Slot("Place1")->name, "Empty");
  EXPECT_TRUE(rec->entries.empty());
  GameObject* effect = GameObject::Find("NoGold(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->position(), (Vector3{-3, 0, 0}));
  EXPECT_EQ(effect->transform()->parent(), nullptr);
  EXPECT_TRUE(log.Contains("Tower: not enough gold for Arrow1 (price 70, gold 69)"));
}

TEST_F(TowerTest, ABuildIconWithoutATemplateDoesNothing) {
  StartTowers();
  Tower* empty = TowerOn("Place1");
  Tap(empty->gameObject());
  // Called directly, past the icon, to reach the case of a missing template. The 100 gold checked
  // below is what the map starts with, as this test sets none.
  empty->BuildTower(nullptr);
  EXPECT_TRUE(empty->actionsShown()) << "not even the ring closes";
  EXPECT_EQ(hud()->GetGold(), 100);
}

// 70 * 12 / 100 is 8.4, cut to 8, so the tower costs 62 and leaves 38. The refund is half of the
// discounted price, 31, and not half of 70.
TEST_F(TowerTest, TheUpgradeDiscountLowersTheBuildPriceAndTheRefund) {
  StartTowers();
  dm()->progress.towerLevels[DataManager::TowerID_ballista_id] = 3;  // 12 % off
  SetGold(100);
  TapIcon("Place1", "Build1");
  EXPECT_EQ(hud()->GetGold(), 100 - 62);
  EXPECT_EQ(TowerOn("Place1")->GetComponent<Price>()->getPrice(), 62);
  TapIcon("Place1", "Sell");
  EXPECT_EQ(hud()->GetGold(), 38 + 31);
}

TEST_F(TowerTest, WithoutAnUpgradeEntryThePriceIsTheBasePrice) {
  StartTowers();
  dm()->progress.towerLevels.erase(DataManager::TowerID_ballista_id);
  // A level for another tower type is present on purpose: it must not lower the arrow tower's
  // price, which takes all of the 70 gold.
  dm()->progress.towerLevels[DataManager::TowerID_cannon_id] = 4;
  SetGold(70);
  TapIcon("Place1", "Build1");
  EXPECT_EQ(hud()->GetGold(), 0);
}

// --- Selling -------------------------------------------------------------------------------

TEST_F(TowerTest, SellingRefundsHalfAndLeavesAnEmptyPlace) {
  struct Case {
    const char* build;
    int price;
    int refund;
    bool animated;
  };
  // Half is a whole number division, so a price of 3 gives back 1. The second row returns 50,
  // enough for the gold label to count up and not jump.
  for (Case c : {Case{"BuildBarracks", 3, 1, false}, Case{"BuildCheap", 100, 50, true}}) {
    SCOPED_TRACE(c.build);
    StartTowers();
    SetGold(c.price);
    TapIcon("Place1", c.build);
    ASSERT_EQ(hud()->GetGold(), 0);
    // Lets the gold label settle at 0 after the purchase, so that the next movement seen comes
    // from the sale alone.
    Run(0.5f);
    auto* rec = Record({"EffectManager_TextCrit", "TowerSell", "TowerBuild"});
    TapIcon("Place1", "Sell");
    EXPECT_EQ(hud()->GetGold(), c.refund);
    // Read straight after the sale: the label already shows a refund of 1, while for 50 it must
    // still be on its way. The final check half a second later expects both to have arrived.
    EXPECT_EQ(LabelText("UI/Gold") == std::to_string(c.refund), !c.animated)
        << "more than 1 gold counts up";
    EXPECT_EQ(Slot("Place1")->name, "Empty");
    EXPECT_EQ(rec->Events(), (std::vector<std::string>{"EffectManager_TextCrit", "TowerSell"}));
    EXPECT_EQ(rec->entries[0].param, Text("+" + std::to_string(c.refund)));
    EXPECT_EQ(rec->SenderNames("TowerSell"), std::vector<std::string>{"-"});
    Run(0.5f);
    EXPECT_EQ(LabelText("UI/Gold"), std::to_string(c.refund));
  }
}

// The squad is entered into the rally point's list by hand. The third knight exists in the world
// but not in the list, so it shows that the sale removes listed defenders and not others.
TEST_F(TowerTest, SellingABarracksTakesItsSquadWithIt) {
  StartTowers();
  SetGold(10);
  TapIcon("Place1", "BuildBarracks");
  auto* point = Place("Place1")->GetComponentInChildren<DefendPoint>();
  ASSERT_NE(point, nullptr);
  GameObject* a = world().CreateObject("Knight A");
  GameObject* b = world().CreateObject("Knight B");
  GameObject* other = world().CreateObject("Knight of another place");
  point->activeDefenders = {{a, point->transform()}, {b, point->transform()}};
  // Refs turn false when their objects are destroyed, which is how the test sees who is gone.
  Ref<GameObject> ra = a, rb = b, rother = other;
  TapIcon("Place1", "Sell");
  engine->Frame(kFrame);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_TRUE(rother);
}

// The tower costs exactly 100, so the purse is at 0 before the sale. Any refund paid in spite of
// the refusal would show.
TEST_F(TowerTest, ASellIconWithoutAnEmptyPlaceSellsNothing) {
  StartTowers();
  SetGold(100);
  TapIcon("Place1", "BuildCheap");
  LogCapture log;
  TapIcon("Place1", "SellNowhere");
  EXPECT_EQ(Slot("Place1")->name, "Cheap") << "the place keeps its tower";
  EXPECT_EQ(hud()->GetGold(), 0);
  EXPECT_TRUE(log.Contains("not sold"));
}

}  // namespace
}  // namespace wl
