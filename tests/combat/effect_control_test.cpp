// Status effects on a unit: speed modifiers that multiply and divide the walking speed,
// stuns that switch the unit off and on once, expiry on the fixed steps, constant
// modifiers, repeated values, the visual of an effect, unknown names and death.

#include "combat/effect_control.h"

#include <cmath>

#include <gtest/gtest.h>

#include "combat/ai_behavior.h"
#include "combat/ai_state_attack.h"
#include "combat/ai_state_idle.h"
#include "combat/ai_trigger_collider.h"
#include "combat/animation_skeleton.h"
#include "combat/attack_melee.h"
#include "combat/combat_test_kit.h"
#include "combat/nav_agent.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/circle_collider_2d.h"

namespace wl {
namespace {

// Counts its fixed steps and entries, so a test sees whether the AI is switched off and
// whether it is entered again afterwards.
class EffectsProbeState : public AiState {
 public:
  // Goes up only when FixedUpdate really runs, so a count that stands still across many steps
  // shows that the state is switched off.
  int steps = 0;
  // Tells a state that merely resumes from one that is entered anew: after a stun it must still be
  // 1.
  int entries = 0;
  void OnStateEnter(AiState*, AiState*) override { ++entries; }
  static void Describe(TypeBuilder<EffectsProbeState>& t) { t.Base<AiState>(); }

 protected:
  void FixedUpdate() override { ++steps; }
};
WL_REGISTER_COMPONENT(EffectsProbeState);

// Writes the blows the attack state asks for instead of striking.
class EffectsRecordingMelee : public AttackMelee {
 public:
  int tries = 0;
  // Nothing is struck here, so the defender loses no hitpoints to these blows and the fight cannot
  // end by its death halfway through a test.
  void TryAttack(Transform*) override { ++tries; }
};

// A walking enemy with a base speed of 2, the number from which the expected speeds in these tests
// are worked out. The raw pointers are set inside the Build callback and point at components of
// the unit, which belongs to the world and not to the fixture.
struct EffectTest : combattest::CombatTest {
  GameObject* unit = nullptr;
  EffectControl* effects = nullptr;
  NavAgent* nav = nullptr;
  AiBehavior* ai = nullptr;
  EffectsProbeState* state = nullptr;
  // A template owned by the fixture and kept out of the world. Effects attach copies of it, which
  // is why the tests count the name "Sparkle(Clone)".
  std::unique_ptr<GameObject> sparkle = std::make_unique<GameObject>("Sparkle");

  void SetUp() override {
    CombatTest::SetUp();
    unit = Build("Orc", nullptr, [&](GameObject* go) {
      go->tag = "Enemy";
      go->AddComponent<CircleCollider2D>()->radius = 0.2f;
      go->AddComponent<DamageTaker>()->hitpoints = 10;
      nav = go->AddComponent<NavAgent>();
      nav->speed = 2;
      // Far off along x, so the short walks in the stun test never reach it and any lack of
      // movement there comes from the stun.
      nav->destination = {100, 0};
      ai = go->AddComponent<AiBehavior>();
      state = go->AddComponent<EffectsProbeState>();
      ai->defaultState = state;
      effects = go->AddComponent<EffectControl>();
    });
    // One step with everything in place before a test body begins, so effects are added to a unit
    // that is already running.
    Step();
  }
  float X() const { return unit->transform()->position().x; }
};

// The speed goes 2 * 0.5 = 1, then 1 * (1 + 1) = 2. After 1.1 s the slow has run out and its
// factor is divided away, 2 / 0.5 = 4. After 2.1 s the other one goes too, 4 / 2 = 2. Undoing by
// division lets modifiers end in another order than they began in.
TEST_F(EffectTest, SpeedModifiersMultiplyAndAreUndoneByDivisionAsEachExpires) {
  effects->AddEffect("Speed", -0.5f, 1, nullptr);
  EXPECT_FLOAT_EQ(nav->speed, 1);
  effects->AddEffect("Speed", 1, 2, nullptr);
  EXPECT_FLOAT_EQ(nav->speed, 2);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(nav->speed, 4) << "the slow ended first: 2 / 0.5";
  EXPECT_TRUE(effects->HasActiveEffect("Speed"));
  Seconds(1);
  EXPECT_FLOAT_EQ(nav->speed, 2) << "back to the speed before any modifier";
  EXPECT_FALSE(effects->HasActiveEffect("Speed"));
  EXPECT_TRUE(effects->effectList.empty());
}

TEST_F(EffectTest, AModifierExpiresAtTheFirstStepAfterItsDuration) {
  effects->AddEffect("Speed", 1, 0.5f, nullptr);
  const float added = Time::time();
  // The speed is checked before each step, while the clock is still at or before the end time. The
  // loop leaves after the first step that goes past it, and that same step must already have
  // restored the speed.
  while (Time::time() <= added + 0.5f) {
    EXPECT_FLOAT_EQ(nav->speed, 4) << "still on at " << Time::time();
    Step();
  }
  EXPECT_FLOAT_EQ(nav->speed, 2) << "gone at the first step past " << added + 0.5f;
}

// Modifiers of one effect are keyed by their value, so a second -0.5 finds the first one in place.
// Were it stacked, the speed would be 0.5; were the time taken over, the unit would still be slow
// after 1.1 s.
TEST_F(EffectTest, ARepeatedModifierValueChangesNothing) {
  effects->AddEffect("Speed", -0.5f, 1, nullptr);
  effects->AddEffect("Speed", -0.5f, 10, nullptr);
  EXPECT_FLOAT_EQ(nav->speed, 1) << "halved once";
  ASSERT_EQ(effects->effectList.size(), 1u);
  EXPECT_EQ(effects->effectList[0].effects.size(), 1u);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(nav->speed, 2) << "the repeat did not prolong it either";
}

// The two stuns have different values, 1 and 2, so they are two modifiers inside one descriptor.
// The later stun joins the first entry and does not move it behind "Speed".
TEST_F(EffectTest, OneDescriptorPerNameInTheOrderTheyBegan) {
  effects->AddEffect("Stun", 1, 1, nullptr);
  effects->AddEffect("Speed", 1, 1, nullptr);
  effects->AddEffect("Stun", 2, 1, nullptr);
  ASSERT_EQ(effects->effectList.size(), 2u);
  EXPECT_EQ(effects->effectList[0].name, "Stun");
  EXPECT_EQ(effects->effectList[0].effects.size(), 2u);
  EXPECT_EQ(effects->effectList[1].name, "Speed");
}

// Counted from the first stun, the modifiers end at 1 s and at 0.5 + 1.5 = 2 s. The check at 1.5 s
// falls between the two, the one at 2.6 s after both.
TEST_F(EffectTest, StunStopsTheWalkAndTheStatesUntilItsLastModifierExpires) {
  Step(5);
  // Taken right before the stun, after a few steps of free walking, so both exact comparisons
  // below measure only the stunned time.
  const int stepsBefore = state->steps;
  const float xBefore = X();
  effects->AddEffect("Stun", 1, 1, nullptr);
  EXPECT_FALSE(ai->enabled());
  EXPECT_FALSE(nav->enabled());
  Seconds(0.5f);
  effects->AddEffect("Stun", 2, 1.5f, nullptr);  // runs to 2 s after the first
  Seconds(1);
  EXPECT_FALSE(ai->enabled()) << "the first modifier expired, the second holds the stun";
  EXPECT_FLOAT_EQ(X(), xBefore);
  EXPECT_EQ(state->steps, stepsBefore);
  Seconds(1.1f);
  EXPECT_TRUE(ai->enabled());
  EXPECT_TRUE(nav->enabled());
  EXPECT_TRUE(state->enabled()) << "the current state carries on";
  EXPECT_EQ(state->entries, 1) << "without being entered again";
  Step(5);
  EXPECT_GT(X(), xBefore);
  EXPECT_GT(state->steps, stepsBefore);
}

// A stun must also silence an attack that is already under way, not only the walk. The fighter is
// built from real idle and attack states, and only the blow itself is replaced by a counter.
TEST_F(EffectTest, StunOfAFightingUnitHoldsItsBlowsAndGivesThemBack) {
  // An enemy fighting a defender at arm's length: its melee sensor sees the defender.
  EffectsRecordingMelee* melee = nullptr;
  GameObject* fighter = Build("Fighter", nullptr, [&](GameObject* go) {
    go->tag = "Enemy";
    auto* host = go->AddComponent<AiBehavior>();
    auto* idle = go->AddComponent<AiStateIdle>();
    auto* attack = go->AddComponent<AiStateAttack>();
    host->defaultState = idle;
    attack->passiveAiState = idle;
    // Both triggers lead from idle to attack, so the fight starts on first contact as well as
    // during a contact that is already going on.
    for (auto trigger : {AiState::Trigger::TriggerEnter, AiState::Trigger::TriggerStay}) {
      AiState::AiTransaction t;
      t.trigger = trigger;
      t.newState = attack;
      idle->specificTransactions.push_back(t);
    }
    go->AddComponent<EffectControl>();
    Build("MeleeAttack", go->transform(), [&](GameObject* range) {
      // The knight stands 0.3 away, inside this radius of 0.5, so it is in reach from the start
      // and nobody has to walk.
      range->AddComponent<CircleCollider2D>()->radius = 0.5f;
      range->AddComponent<AiTriggerCollider>()->tags = {"Defender"};
      melee = range->AddComponent<EffectsRecordingMelee>();
    });
  });
  fighter->transform()->SetPosition({0, 10, 0});
  Enemy("Knight", {0.3f, 10}, 50, "Defender");
  Step(5);
  // Without a blow before the stun, the later check for an unchanged count would pass even if the
  // fighter never fought at all.
  ASSERT_GT(melee->tries, 0);
  fighter->GetComponent<EffectControl>()->AddEffect("Stun", 1, 1, nullptr);
  const int before = melee->tries;
  Seconds(0.9f);
  EXPECT_EQ(melee->tries, before) << "no blow while stunned";
  // This brings the time since the stun to 1.2 s, past its duration of 1 s. The extra steps give
  // the attack state time to ask for a blow.
  Seconds(0.3f);
  Step(2);
  EXPECT_GT(melee->tries, before) << "blows again once the stun is over";
}

// The constant +2 triples the speed, 2 * 3 = 6, and the timed +1 doubles that to 12. Removal only
// marks the modifier: the speed stays 12 until the next step divides by 3 and leaves 4.
TEST_F(EffectTest, ConstantModifiersLastUntilRemovedAndGoAtTheNextStep) {
  effects->AddConstantEffect("Speed", 2, nullptr);
  EXPECT_FLOAT_EQ(nav->speed, 6);
  Seconds(30);
  EXPECT_FLOAT_EQ(nav->speed, 6);
  // Each modifier maps its value to its end time; a constant one holds the marker kConstant in
  // place of a time.
  EXPECT_EQ(effects->effectList[0].effects.at(2), EffectControl::kConstant);
  // Only a constant entry of that value can be removed this way.
  effects->AddEffect("Speed", 1, 5, nullptr);
  // Refused because +1 is there but timed. The next two fail because no modifier has the value 3
  // and because no stun is active.
  EXPECT_FALSE(effects->RemoveConstantEffect("Speed", 1));
  EXPECT_FALSE(effects->RemoveConstantEffect("Speed", 3));
  EXPECT_FALSE(effects->RemoveConstantEffect("Stun", 2));
  EXPECT_TRUE(effects->RemoveConstantEffect("Speed", 2));
  EXPECT_FLOAT_EQ(nav->speed, 12) << "still on until the next step";
  Step();
  EXPECT_FLOAT_EQ(nav->speed, 4);
  EXPECT_TRUE(effects->HasActiveEffect("Speed")) << "the timed +1 goes on";
}

TEST_F(EffectTest, AConstantDurationGivenToAddEffectIsConstantToo) {
  effects->AddEffect("Speed", 2, EffectControl::kConstant, nullptr);
  Seconds(10);
  EXPECT_FLOAT_EQ(nav->speed, 6);
  EXPECT_TRUE(effects->RemoveConstantEffect("Speed", 2));
}

// Unlike RemoveConstantEffect, this takes timed and constant modifiers alike. Here too the return
// value comes at once, while the AI is woken only by the next step.
TEST_F(EffectTest, RemoveEffectsEndsEveryModifierAtTheNextStep) {
  EXPECT_FALSE(effects->RemoveEffects("Stun")) << "nothing to remove";
  effects->AddEffect("Stun", 1, 10, nullptr);
  effects->AddConstantEffect("Stun", 2, nullptr);
  EXPECT_TRUE(effects->RemoveEffects("Stun"));
  EXPECT_FALSE(ai->enabled());
  Step();
  EXPECT_TRUE(ai->enabled());
  EXPECT_FALSE(effects->HasActiveEffect("Stun"));
}

// The visual belongs to the effect, not to a modifier. The stuns end at 1 s and 2 s, so the copy
// is still there at 1.5 s and gone at 2.1 s.
TEST_F(EffectTest, TheFirstModifierAttachesTheVisualAndTheLastTakesItAway) {
  sparkle->transform()->SetLocalPosition({0, 0.5f, 0});
  effects->AddEffect("Stun", 1, 1, sparkle.get());
  effects->AddEffect("Stun", 2, 2, sparkle.get());
  EXPECT_EQ(CountNamed("Sparkle(Clone)"), 1) << "a joining modifier brings no second visual";
  GameObject* fx = effects->effectList[0].fx.get();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform()->parent(), unit->transform());
  EXPECT_FLOAT_EQ(fx->transform()->localPosition().y, 0.5f);
  Seconds(1.5f);
  EXPECT_EQ(CountNamed("Sparkle(Clone)"), 1);
  Seconds(0.6f);
  EXPECT_EQ(CountNamed("Sparkle(Clone)"), 0);
}

TEST_F(EffectTest, UnknownNamesAndHopelessSlowsAreLoggedAndAddNothing) {
  LogCapture log;
  effects->AddEffect("Burn", 1, 1, sparkle.get());
  effects->AddEffect("speed", 1, 1, nullptr);
  EXPECT_TRUE(log.Contains("Unknown effect - Burn"));
  EXPECT_TRUE(log.Contains("Unknown effect - speed")) << "names compare exactly";
  EXPECT_TRUE(effects->effectList.empty());
  EXPECT_EQ(CountNamed("Sparkle(Clone)"), 0);
  // A modifier of -1 would multiply the speed by 0, which no division can undo, and -1.5 would
  // turn it negative. Both must be refused before the speed is touched.
  for (float hopeless : {-1.0f, -1.5f}) {
    effects->AddEffect("Speed", hopeless, 1, nullptr);
    EXPECT_FLOAT_EQ(nav->speed, 2);
  }
  EXPECT_TRUE(effects->effectList.empty());
  EXPECT_TRUE(log.Contains("Speed modifier must be greater than -1"));
}

// Death switches the effect component off, so its fixed step no longer runs and the stun stays
// listed long after its 0.5 s. If it did expire, it would switch the AI of a dead unit back on.
TEST_F(EffectTest, ADeadUnitsEffectsNoLongerExpire) {
  // A figure keeps the corpse in the scene while it plays its death.
  auto* figure = unit->AddComponent<AnimationSkeleton>();
  figure->skeletonAnimation = unit->AddComponent<SkeletonAnimation>();
  unit->GetComponent<DamageTaker>()->AnimationSkeleton = figure;
  effects->AddEffect("Stun", 1, 0.5f, nullptr);
  unit->GetComponent<DamageTaker>()->TakeDamage(10);
  EXPECT_FALSE(effects->enabled());
  Seconds(2);
  EXPECT_TRUE(effects->HasActiveEffect("Stun"));
  EXPECT_FALSE(ai->enabled()) << "the corpse's AI is not woken by the stun's end";
}

TEST_F(EffectTest, TheDumpListsEachEffectWithItsModifiers) {
  effects->AddEffect("Speed", -0.5f, 2, nullptr);
  const ComponentType* type = effects->type();
  ASSERT_NE(type, nullptr);
  // Goes through the field's registered writer, the way a dump reads it. Each modifier comes out
  // as a pair of value and end time.
  Json list = type->info.FindField("effectList")->write(effects);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["name"], "Speed");
  ASSERT_EQ(list[0]["effects"].size(), 1u);
  EXPECT_FLOAT_EQ(list[0]["effects"][0][0].get<float>(), -0.5f);
  // The end is an absolute time, now plus 2, not a remaining duration. The small tolerance allows
  // for float rounding.
  EXPECT_NEAR(list[0]["effects"][0][1].get<float>(), Time::time() + 2, 1e-4);
}

}  // namespace
}  // namespace wl
