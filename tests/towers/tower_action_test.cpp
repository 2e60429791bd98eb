/*
 * Checks the icons of a tower's ring: build and upgrade, sell, skill with its cooldown, rally
 * point move and ballista mode. A test starts the tower map, sets the gold and taps a place to
 * open its ring. It then sends "UserUiClick" with an icon's object as sender, or goes through
 * TapIcon. Results are read from the object now in the slot, the purse, the icon's own fields and
 * the effects found in the world. Time matters throughout: an open ring brings slow motion, so
 * waits are measured in level or game time, or the time scale is put back by hand.
 */
#include "towers/tower_action.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "combat/ai_trigger_collider.h"
#include "combat/attack_ranged.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/balista_action.h"
#include "towers/defend_point.h"
#include "towers/tower_action_build.h"
#include "towers/tower_action_sell.h"
#include "towers/tower_action_skill.h"
#include "towers/tower_skill_effect.h"
#include "towers/tower_test_kit.h"
#include "uikit/colour_safe.h"

namespace wl {
namespace {

using towertest::kFrame;
using towertest::TowerTest;
using TowerActionTest = TowerTest;

// Passes a missing icon on as null, so a wrong icon name shows up as a null result here and not as
// a call on a null object.
TowerActionBuild* BuildIcon(GameObject* icon) {
  return icon ? icon->GetComponent<TowerActionBuild>() : nullptr;
}

// The discount is worked out in whole numbers: 70 * 4 / 100 is 2.8, cut to 2, so the price is 68
// and not 67. The purse holds 1000 so that gold can't be the reason why the second icon is
// disabled.
TEST_F(TowerActionTest, BuildIconsShowTheDiscountedPriceAndOnlyAllowedTemplatesAreUsable) {
  StartTowers();
  dm()->progress.towerLevels[DataManager::TowerID_ballista_id] = 1;  // 4 % off
  SetGold(1000);
  Tap(Slot("Place1"));
  TowerActionBuild* arrow = BuildIcon(Icon("Place1", "Build1"));
  TowerActionBuild* notAllowed = BuildIcon(Icon("Place1", "BuildNA"));
  EXPECT_EQ(arrow->price, 68) << "70 - 70 * 4 / 100";
  EXPECT_EQ(arrow->priceTxt->text, "68");
  EXPECT_TRUE(arrow->enabledIcon->activeSelf());
  EXPECT_FALSE(arrow->disabledIcon->activeSelf());
  EXPECT_FALSE(notAllowed->enabledIcon->activeSelf()) << "not in the level's allowed towers";
  EXPECT_TRUE(notAllowed->disabledIcon->activeSelf());

  EventManager::TriggerEvent("UserUiClick", notAllowed->gameObject(), std::nullopt);
  engine->Frame(kFrame);
  EXPECT_EQ(Slot("Place1")->name, "Empty") << "a disabled icon ignores taps, whatever the gold";
  EXPECT_EQ(hud()->GetGold(), 1000);
}

// Gold starts at 69, one short of the base price of 70, and then rises to exactly 70, so the test
// also fixes that a purse equal to the price counts as enough.
TEST_F(TowerActionTest, TheLabelTurnsYellowWithinASecondOnceTheGoldIsThere) {
  StartTowers();
  SetGold(69);
  Tap(Slot("Place1"));
  Label* label = BuildIcon(Icon("Place1", "Build1"))->priceTxt.get();
  EXPECT_EQ(label->color, ColourSafe::PriceShort());
  // The ring's slow motion slows level time too: a second of it, not of real time.
  SetGold(70);
  // The loop ends on whichever comes first, the new colour or one second of level time. The two
  // checks after it tell these apart: the colour must have changed, and no later than the limit.
  float changed = Time::timeSinceLevelLoad();
  while (Time::timeSinceLevelLoad() < changed + 1.0f && label->color == ColourSafe::PriceShort())
    engine->Frame(kFrame);
  EXPECT_EQ(label->color, ColourSafe::PriceAffordable());
  EXPECT_LE(Time::timeSinceLevelLoad(), changed + 1.0f);
}

// Walks one open ring through both looks and both sides of the price. The rows build on each
// other, since look and gold carry over: row three changes both, and row four takes away one gold
// with the look unchanged.
TEST_F(TowerActionTest, TheColourSafeLookRecoloursTheOpenRingAtOnceAndCrossesAShortPrice) {
  StartTowers();
  SetGold(69);
  Tap(Slot("Place1"));
  TowerActionBuild* arrow = BuildIcon(Icon("Place1", "Build1"));
  ASSERT_TRUE(arrow->shortMark);
  struct Case {
    bool safe;
    int gold;
    bool arrowShort;
  };
  // The ring stays open: a switch shows in the same frame, the gold within the next second.
  for (Case c : {Case{true, 69, true}, Case{false, 69, true}, Case{true, 70, false}, Case{true, 69, true}}) {
    SCOPED_TRACE(::testing::Message() << (c.safe ? "safe look" : "own look") << ", gold " << c.gold);
    // Gold changes only when the row asks for another amount, and a full second of level time then
    // lets the label follow it. This wait comes before the switch of look, so that no frame runs
    // between the switch and the checks.
    if (c.gold != hud()->GetGold()) {
      SetGold(c.gold);
      const float changed = Time::timeSinceLevelLoad();
      while (Time::timeSinceLevelLoad() < changed + 1.0f) engine->Frame(kFrame);
    }
    ColourSafe::Set(c.safe);
    // The expected colour is asked for after the switch, so it is the one of the look now in
    // force. With no frame in between, a label that waited for its next update would fail here.
    EXPECT_EQ(arrow->priceTxt->color, c.arrowShort ? ColourSafe::PriceShort() : ColourSafe::PriceAffordable());
    EXPECT_EQ(arrow->shortMark->activeSelf(), c.safe && c.arrowShort)
        << "the cross: only in the safe look, only while the purse is short";
  }
}

// The purse of 180 pays for both steps exactly: 70 for Arrow1 leaves 110, and the upgrade takes
// the rest. A final 0 therefore proves that both prices were charged once.
TEST_F(TowerActionTest, TheBuildIconOfABuiltTowerUpgradesIt) {
  StartTowers();
  SetGold(180);
  TapIcon("Place1", "Build1");
  TapIcon("Place1", "Upgrade");
  EXPECT_EQ(Slot("Place1")->name, "Arrow2");
  EXPECT_EQ(hud()->GetGold(), 0);
}

// The label shows 35, half of 70. At upgrade level 3 the price becomes 70 - 70 * 12 / 100 = 62, so
// the sale pays 31 while the label still says 35. The 30 in the sum is what was left of 100 gold
// after building.
TEST_F(TowerActionTest, TheSellLabelIsFixedWhenTheRingFirstOpens) {
  StartTowers();
  SetGold(100);
  TapIcon("Place1", "Build1");
  Tap(Slot("Place1"));
  auto* sell = Icon("Place1", "Sell")->GetComponent<TowerActionSell>();
  EXPECT_EQ(sell->priceSell->text, "35");
  // Closes the ring, so that the next tap is a true reopening and gives the label a chance to be
  // written again.
  Tap(nullptr);
  dm()->progress.towerLevels[DataManager::TowerID_ballista_id] = 3;
  Tap(Slot("Place1"));
  EXPECT_EQ(sell->priceSell->text, "35") << "not updated by later discounts";
  EventManager::TriggerEvent("UserUiClick", sell->gameObject(), std::nullopt);
  EXPECT_EQ(hud()->GetGold(), 30 + 31) << "the refund is half of the price at sale time";
}

// The 100 gold would also pay for the arrow tower at 70, so an icon that answered another icon's
// tap could build. The barracks costs 3, which leaves 97 if just the tapped icon acted.
TEST_F(TowerActionTest, IconsOnlyAnswerTapsOnThemselves) {
  StartTowers();
  SetGold(100);
  Tap(Slot("Place1"));
  EventManager::TriggerEvent("UserUiClick", Icon("Place1", "BuildBarracks"), std::nullopt);
  engine->Frame(kFrame);
  EXPECT_EQ(Slot("Place1")->name, "Barracks") << "only the tapped icon built";
  EXPECT_EQ(Slot("Place2")->name, "Empty");
  EXPECT_EQ(hud()->GetGold(), 97);
}

// --- Cooldown and skills -------------------------------------------------------------------

class SkillTest : public TowerTest {
 protected:
  // The skill icon of the Arrow2 on Place1, looked up once in SetUp. It belongs to that tower's
  // ring, so it is valid only while this tower stands.
  TowerActionSkill* skill = nullptr;
  // Builds Arrow1, upgrades it with the remaining 110 gold and leaves the ring open, so a test can
  // tap the skill at once.
  void SetUp() override {
    TowerTest::SetUp();
    StartTowers();
    SetGold(180);
    TapIcon("Place1", "Build1");
    TapIcon("Place1", "Upgrade");
    Tap(Slot("Place1"));
    skill = Icon("Place1", "Skill")->GetComponent<TowerActionSkill>();
  }
  std::string Seconds() { return skill->cooldownText->text; }
};

// Follows one cooldown of 10 s from the tap to its end. The tap closes the ring, so it is opened
// again to read the icon, and the time scale is set to 1 after each opening to keep slow motion
// out of the count.
TEST_F(SkillTest, ASkillCoolsDownOnGameTimeAndCountsTheSecondsUp) {
  Tap(nullptr);
  Tap(Slot("Place1"));
  Time::SetTimeScale(1);  // no slow motion for this count
  EventManager::TriggerEvent("UserUiClick", skill->gameObject(), std::nullopt);
  Tap(Slot("Place1"));
  Time::SetTimeScale(1);
  // The start is kept for two uses: all later waits are measured from it, and it must still be the
  // same after the ignored tap.
  float start = skill->cooldownStartTime;
  EXPECT_EQ(skill->myState, TowerActionCooldown::MyState::Cooldown);
  EXPECT_FALSE(skill->enabledIcon->activeSelf());
  EXPECT_TRUE(skill->cooldownIcon->activeSelf());
  EXPECT_EQ(Seconds(), "10");

  // A tap while cooling down is ignored.
  engine->Frame(kFrame);
  // The check for no effect needs the first tap's effect to be gone already, so that anything
  // found could come from this second tap alone.
  EventManager::TriggerEvent("UserUiClick", skill->gameObject(), std::nullopt);
  EXPECT_TRUE(FindObjectsOfType<TowerSkillEffect>().empty());
  Tap(Slot("Place1"));
  Time::SetTimeScale(1);
  // An unchanged start shows that the ignored tap didn't restart the cooldown either.
  EXPECT_FLOAT_EQ(skill->cooldownStartTime, start);

  // The open ring would slow the game again, so the scale is reset after each frame. At 9.5 s half
  // a second remains, and the label must read "1" because the remainder is rounded up.
  while (Time::time() < start + 9.5f) {
    engine->Frame(kFrame);
    Time::SetTimeScale(1);
  }
  EXPECT_EQ(Seconds(), "1");
  while (Time::time() < start + 10.0f) {
    engine->Frame(kFrame);
    Time::SetTimeScale(1);
  }
  // One more frame past the 10 s mark lets the icon notice that its time is over before its state
  // is read.
  engine->Frame(kFrame);
  EXPECT_EQ(skill->myState, TowerActionCooldown::MyState::Active);
  EXPECT_TRUE(skill->enabledIcon->activeSelf());
  EXPECT_FALSE(skill->cooldownIcon->activeSelf());
  EXPECT_FALSE(skill->cooldownText->gameObject()->activeSelf());
}

// After 6.2 s with the ring closed, 3.8 s remain, which rounds up to "4". A cooldown that stood
// still while its icon was hidden would still show a number near 10. The second wait goes to 11 s,
// past the end, so the icon must be ready on the first look.
TEST_F(SkillTest, TheCooldownRunsOnWhileTheRingIsClosed) {
  EventManager::TriggerEvent("UserUiClick", skill->gameObject(), std::nullopt);
  engine->Frame(kFrame);
  float start = skill->cooldownStartTime;
  while (Time::time() < start + 6.2f) engine->Frame(kFrame);  // ring closed: time scale 1
  Tap(Slot("Place1"));
  EXPECT_EQ(Seconds(), "4") << "the first frame with the ring open shows the true remainder";
  Tap(nullptr);
  while (Time::time() < start + 11) engine->Frame(kFrame);
  Tap(Slot("Place1"));
  EXPECT_EQ(skill->myState, TowerActionCooldown::MyState::Active);
}

// The effect is looked for right after the tap with no frame in between, since it removes itself
// soon after it has acted. Its missing parent shows that it isn't attached to the tower or the
// ring.
TEST_F(SkillTest, ASkillHandsItsEffectTheTowerAndTheReachOfItsRangedAttack) {
  Tower* tower = TowerOn("Place1");
  std::vector<TowerSkillEffect*> made;
  EventManager::TriggerEvent("UserUiClick", skill->gameObject(), std::nullopt);
  for (TowerSkillEffect* e : FindObjectsOfType<TowerSkillEffect>()) made.push_back(e);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->tower.get(), tower);
  ASSERT_TRUE(made[0]->radiusCollider);
  EXPECT_EQ(made[0]->radiusCollider->gameObject()->name, "RangedAttack");
  EXPECT_EQ(made[0]->gameObject()->transform()->parent(), nullptr);
  engine->Frame(kFrame);
  engine->Frame(kFrame);
  EXPECT_TRUE(FindObjectsOfType<TowerSkillEffect>().empty()) << "it acts once and goes";
}

// Covers the two fallbacks in turn: first the collider on the range indicator, then, with the
// indicator taken away, no collider at all. The effect must be made and handed its tower in both
// cases.
TEST_F(TowerActionTest, WithoutARangedAttackTheSkillReachIsTheRangeIndicatorOrNothing) {
  StartTowers();
  SetGold(10);
  TapIcon("Place1", "BuildBarracks");
  Tower* barracks = TowerOn("Place1");
  GameObject* go = world().CreateObject("SkillIcon");
  go->transform()->SetParent(barracks->actions->transform());
  auto* icon = go->AddComponent<TowerActionSkill>();
  icon->tower = barracks;  // made outside the ring, so it woke before it had a tower above it
  // Templates are handed out as const while the field takes a plain pointer, hence the cast. The
  // test itself writes nothing through it.
  icon->effectPrefab = const_cast<GameObject*>(Resources::LoadTemplate("templates/towers/skill"));
  engine->Frame(kFrame);
  icon->Clicked();
  auto effects = FindObjectsOfType<TowerSkillEffect>();
  ASSERT_EQ(effects.size(), 1u);
  ASSERT_TRUE(effects[0]->radiusCollider);
  EXPECT_EQ(effects[0]->radiusCollider->gameObject(), barracks->range.get());
  EXPECT_FALSE(effects[0]->radiusCollider->enabled()) << "a reach, not a trigger";

  barracks->range = nullptr;
  engine->Frame(kFrame);
  // The first click started the cooldown, which would make the icon ignore the second one. Ending
  // it by hand saves waiting it out.
  icon->StopCooldown();
  icon->Clicked();
  effects = FindObjectsOfType<TowerSkillEffect>();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FALSE(effects[0]->radiusCollider) << "no reach to hand over";
  EXPECT_EQ(effects[0]->tower.get(), barracks);
}

// --- Rally point move ----------------------------------------------------------------------

TEST_F(TowerActionTest, MoveShowsTheFlagAndRangeUntilAnInterfaceTapCancelsIt) {
  StartTowers();
  SetGold(10);
  TapIcon("Place2", "BuildBarracks");
  Tower* barracks = TowerOn("Place2");
  auto* point = Place("Place2")->GetComponentInChildren<DefendPoint>();
  TapIcon("Place2", "Move");
  EXPECT_FALSE(barracks->actionsShown());
  EXPECT_TRUE(barracks->range->activeSelf()) << "the range stays while the player chooses";
  EXPECT_EQ(point->myState, DefendPoint::MyState::Active);
  ASSERT_TRUE(point->activeDefendFlag);
  // Held as a Ref because the flag is destroyed later in the test: a Ref then reads as false,
  // where a raw pointer would dangle.
  Ref<GameObject> flag = point->activeDefendFlag;
  EXPECT_EQ(flag->transform()->position(), point->transform()->position());

  // A click event without a sender stands for a tap on the interface outside any icon. It must end
  // the choice of a rally point and hide the range together with the flag.
  EventManager::TriggerEvent("UserUiClick", nullptr, std::nullopt);
  engine->Frame(kFrame);
  EXPECT_EQ(point->myState, DefendPoint::MyState::Inactive);
  EXPECT_FALSE(flag) << "the flag is removed";
  EXPECT_FALSE(barracks->range->activeSelf());
}

// --- Ballista mode -------------------------------------------------------------------------

class BallistaModeTest : public SkillTest {
 protected:
  BalistaAction* mode() { return Icon("Place1", "Mode")->GetComponent<BalistaAction>(); }
  AiTriggerCollider* sensor() { return TowerOn("Place1")->gameObject()->GetComponentInChildren<AiTriggerCollider>(); }
  // Opens the ring only when it is closed. SetUp leaves it open for the first switch, while the
  // icon tap closes it, so the second switch has to open it again.
  void TapMode() {
    if (!TowerOn("Place1")->actionsShown()) Tap(Slot("Place1"));
    EventManager::TriggerEvent("UserUiClick", mode()->gameObject(), std::nullopt);
    engine->Frame(kFrame);
  }
};

// Switches there and back on the same tower. The icon shows the mode a tap would lead to, so
// airObj is hidden while air mode is on and allObj takes its place.
TEST_F(BallistaModeTest, TwoSwitchesGoToAirOnlyAndBackWithEnemyListedOnce) {
  LogCapture log;
  BalistaAction* m = mode();
  ASSERT_TRUE(m->attackRanged);
  TapMode();
  EXPECT_TRUE(m->attackRanged->isAirMode);
  EXPECT_FALSE(m->airObj->activeSelf());
  EXPECT_TRUE(m->allObj->activeSelf());
  EXPECT_EQ(sensor()->tags, std::vector<std::string>{"FlyingEnemy"});
  EXPECT_EQ(m->arrow1->sprite.path(), "art/red_square");
  EXPECT_EQ(m->arrow2->sprite.path(), "art/red_square");
  EXPECT_TRUE(log.Contains("Switch to Air Defender"));
  EXPECT_TRUE(sensor()->getCol()->enabled()) << "the sensor is on again";

  TapMode();
  EXPECT_FALSE(m->attackRanged->isAirMode);
  EXPECT_TRUE(m->airObj->activeSelf());
  EXPECT_FALSE(m->allObj->activeSelf());
  // Counted and not just looked for: a switch back that added "Enemy" to a list already holding it
  // would still find the tag but leave it there twice.
  EXPECT_EQ(std::count(sensor()->tags.begin(), sensor()->tags.end(), "Enemy"), 1);
  EXPECT_EQ(m->arrow1->sprite.path(), "art/blue_square");
  EXPECT_TRUE(log.Contains("Switch to Ground & Air Mode"));
}

}  // namespace
}  // namespace wl
