// Blows that knock defenders down: the slam that stuns the defenders around where every
// n-th blow fell, and the ram that no defender holds, knocking down one defender per
// cooldown as it walks on.

#include <gtest/gtest.h>

#include "combat/aoe_effect.h"
#include "combat/attack_slam.h"
#include "combat/combat_test_kit.h"
#include "combat/effect_control.h"
#include "combat/trample.h"
#include "platform/physics/circle_collider_2d.h"

namespace wl {
namespace {

// Base for both groups below: it adds units that can be stunned and a way to ask whether they are.
struct KnockdownTest : combattest::CombatTest {
  /// A unit that takes stuns (hit points, a body, status effects) tagged `tag`.
  GameObject* Fighter(const std::string& name, Vector2 at, const std::string& tag = "Defender", int hp = 100) {
    GameObject* go = Enemy(name, at, hp, tag);
    go->AddComponent<EffectControl>();
    return go;
  }
  // Only for units made by Fighter, since the EffectControl is used without a null check.
  static bool Stunned(GameObject* unit) { return unit->GetComponent<EffectControl>()->HasActiveEffect("Stun"); }
};

// --- The slam ---------------------------------------------------------------------------

struct SlamTest : KnockdownTest {
  // A template kept outside the world. The slam holds a plain pointer to it and spawns copies,
  // which is why the test looks for "Quake(Clone)".
  std::unique_ptr<GameObject> quake = std::make_unique<GameObject>("Quake");
  AttackSlam* slam = nullptr;

  void SetUp() override {
    KnockdownTest::SetUp();
    auto* stun = quake->AddComponent<AoeEffect>();
    stun->effectName = "Stun";
    stun->duration = 2;
    stun->radius = 1;
    stun->tags = {"Defender"};
    Build("Giant", nullptr, [&](GameObject* giant) {
      giant->tag = "Enemy";
      Build("MeleeAttack", giant->transform(), [&](GameObject* go) {
        slam = go->AddComponent<AttackSlam>();
        slam->damage = 5;
        slam->cooldown = 1;
        slam->slam = quake.get();
        // Blows 2, 4, 6 and so on bring the quake; the others only do their 5 damage.
        slam->slamEvery = 2;
      });
    });
  }
};

TEST_F(SlamTest, EverySecondBlowStunsTheDefendersAroundWhereItFell) {
  GameObject* target = Fighter("Target", {0.4f, 0});
  // The quake is centred on the target at x = 0.4 with radius 1. Beside stands at distance 1.0,
  // Far at 1.6 and so outside, and Ally only 0.2 away but with a tag the quake does not accept.
  GameObject* beside = Fighter("Beside", {1.4f, 0});   // 1 from the target: its body is in reach
  GameObject* far = Fighter("Far", {2.0f, 0});
  GameObject* ally = Fighter("Ally", {0.6f, 0}, "Enemy");
  slam->Fire(target->transform());
  Step(2);
  EXPECT_EQ(Hp(target), 95);
  EXPECT_FALSE(Stunned(target)) << "the first blow is a plain one";
  slam->Fire(target->transform());
  Step(2);
  EXPECT_EQ(Hp(target), 90);
  EXPECT_EQ(slam->blowsLanded, 2);
  EXPECT_TRUE(Stunned(target));
  EXPECT_TRUE(Stunned(beside));
  EXPECT_FALSE(Stunned(far));
  EXPECT_FALSE(Stunned(ally)) << "only the tags the quake accepts";
  EXPECT_EQ(CountNamed("Quake(Clone)"), 0) << "the quake is gone in the frame it shook";
  // Just longer than the stun's 2 seconds.
  Seconds(2.1f);
  EXPECT_FALSE(Stunned(target)) << "the stun runs out";
}

TEST_F(SlamTest, ABlowThatMissesCountsForNothing) {
  GameObject* target = Fighter("Target", {0.4f, 0});
  // The target has no hit points left when the blow comes, so the blow must neither count nor
  // shake the ground.
  target->GetComponent<DamageTaker>()->currentHitpoints = 0;
  // With a slam on every blow, a single wrongly counted blow would show up as a stun at once.
  slam->slamEvery = 1;
  slam->Fire(target->transform());
  Step(2);
  EXPECT_EQ(slam->blowsLanded, 0);
  EXPECT_FALSE(Stunned(target));
}

// --- The ram ----------------------------------------------------------------------------

struct RamTest : KnockdownTest {
  GameObject* ram = nullptr;
  Trample* trample = nullptr;

  void SetUp() override {
    KnockdownTest::SetUp();
    ram = Build("Ram", nullptr, [&](GameObject* go) {
      go->tag = "Enemy";
      go->AddComponent<DamageTaker>()->hitpoints = 50;
      Build("Front", go->transform(), [&](GameObject* front) {
        auto* reach = front->AddComponent<CircleCollider2D>();
        reach->radius = 0.3f;
        // The front is a trigger, so it notices defenders without being stopped by them.
        reach->isTrigger = true;
        trample = front->AddComponent<Trample>();
        trample->damage = 7;
        // The stun lasts twice the cooldown, so a second knock comes due while the first victim is
        // still down. The test below depends on this ratio.
        trample->stunDuration = 1;
        trample->cooldown = 0.5f;
        trample->tags = {"Defender"};
      });
    });
  }
};

TEST_F(RamTest, KnocksDownOneDefenderPerCooldownAndPassesOverTheFallen) {
  // Both defenders stand 0.3 from the ram's centre, on opposite sides, so both are in reach from
  // the start.
  GameObject* first = Fighter("First", {0.3f, 0});
  GameObject* second = Fighter("Second", {-0.3f, 0});
  Step(2);
  // Which of the two is hit first is not fixed, so the test finds out and names them by the
  // result.
  const bool firstDown = Stunned(first);
  EXPECT_NE(firstDown, Stunned(second)) << "one knock per cooldown";
  GameObject* down = firstDown ? first : second;
  GameObject* standing = firstDown ? second : first;
  EXPECT_EQ(Hp(down), 93);
  EXPECT_EQ(Hp(standing), 100);
  Seconds(0.55f);
  EXPECT_TRUE(Stunned(standing)) << "the next knock takes the one still standing";
  EXPECT_EQ(Hp(standing), 93);
  EXPECT_EQ(Hp(down), 93) << "the fallen one is passed over";
  // About 1.15 s after the first knock: the first victim's 1 s stun is over and it takes another 7
  // (93 to 86), while the second, knocked down about 0.5 s later, is still stunned.
  Seconds(0.6f);
  EXPECT_EQ(Hp(down), 86) << "up again after its second, and knocked down again";
  EXPECT_EQ(Hp(standing), 93) << "still down";
}

TEST_F(RamTest, KnocksOnlyLivingUnitsOfItsTagsAndNothingOnceDead) {
  struct Case {
    const char* name;
    const char* tag;
    bool dead;
    bool ramDead;
    bool knocked;
  };
  // The first row is the one that must be knocked down; each other row changes a single condition,
  // the tag, the victim's death or the ram's.
  const Case cases[] = {{"Defender", "Defender", false, false, true},
                        {"Enemy", "Enemy", false, false, false},
                        {"Corpse", "Defender", true, false, false},
                        {"AfterTheRamFell", "Defender", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every case, so a dead ram never carries over into another row.
    ram->GetComponent<DamageTaker>()->die = c.ramDead;
    // Starts each case with the cooldown already run out. Otherwise a row that expects no knock
    // could pass merely because the ram was still recovering from the row before.
    trample->cooldownCounter = trample->cooldown;
    GameObject* unit = Fighter(c.name, {0.2f, 0}, c.tag);
    if (c.dead) unit->GetComponent<DamageTaker>()->currentHitpoints = 0;
    Step(2);
    EXPECT_EQ(Stunned(unit), c.knocked);
    // The unit must be gone before the next case, or it could take the one knock the cooldown
    // allows.
    Destroy(unit);
    Step();
  }
}

}  // namespace
}  // namespace wl
