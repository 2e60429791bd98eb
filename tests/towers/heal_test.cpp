// The healing features of units: the aura that heals every hurt friend around on a
// cooldown, and the touch heal that heals one unit in its trigger per cooldown.

#include <gtest/gtest.h>

#include "combat/combat_test_kit.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/aoe_heal.h"
#include "towers/heal.h"

namespace wl {
namespace {

struct HealTest : combattest::CombatTest {
  // A template the auras copy. The copies are named "Glow(Clone)", and that is the name the tests
  // count.
  std::unique_ptr<GameObject> glow = std::make_unique<GameObject>("Glow");

  // The unit must have a DamageTaker; there is no null check.
  static void Hurt(GameObject* unit, int damage) { unit->GetComponent<DamageTaker>()->TakeDamage(damage); }

  // A shaman at the origin with an aura of radius 1 (times `scale`) healing 5 every 3 s.
  AoeHeal* Shaman(float scale = 1, const std::vector<std::string>& tags = {"Enemy"}) {
    AoeHeal* aura = nullptr;
    Build("Shaman", nullptr, [&](GameObject* go) {
      go->tag = "Enemy";
      go->AddComponent<CircleCollider2D>()->radius = 0.2f;
      go->AddComponent<DamageTaker>()->hitpoints = 50;
      // The aura sits on a child with its own collider, so `scale` stretches the reach and leaves
      // the shaman's 0.2 body as it is.
      Build("HealAura", go->transform(), [&](GameObject* child) {
        child->transform()->SetLocalScale({scale, scale, 1});
        auto* reach = child->AddComponent<CircleCollider2D>();
        reach->radius = 1;
        aura = child->AddComponent<AoeHeal>();
        aura->radius = reach;
        aura->healAmount = 5;
        aura->cooldown = 3;
        aura->tags = tags;
        aura->healVisualPrefab = glow.get();
        aura->healVisualDuration = 0.5f;
      });
    });
    return aura;
  }
};

TEST_F(HealTest, TheAuraHealsEveryHurtFriendInReachAtOnceThenOnItsCooldown) {
  GameObject* near = Enemy("Near", {0.7f, 0}, 100);
  GameObject* full = Enemy("Full", {-0.7f, 0}, 100);
  GameObject* far = Enemy("Far", {2.5f, 0}, 100);
  GameObject* knight = Enemy("Knight", {0, 0.6f}, 100, "Defender");
  for (GameObject* u : {near, far, knight}) Hurt(u, 20);
  Step();
  // Started before the shaman is built, so that the line of its first heal is caught.
  LogCapture log;
  AoeHeal* aura = Shaman();
  Step();
  EXPECT_EQ(Hp(near), 85) << "the first heal comes at the first step";
  EXPECT_EQ(Hp(full), 100);
  EXPECT_EQ(Hp(far), 80) << "out of reach";
  EXPECT_EQ(Hp(knight), 80) << "not a friend";
  EXPECT_FALSE(aura->radius->enabled()) << "the reach is never a trigger";
  EXPECT_EQ(CountNamed("Glow(Clone)"), 1);
  EXPECT_TRUE(log.Contains("AoeHeal: Shaman heals 1"));
  // Just short of the 3 s cooldown, so no second heal yet, but well past the 0.5 s of the visual.
  Seconds(2.9f);
  EXPECT_EQ(Hp(near), 85);
  EXPECT_EQ(CountNamed("Glow(Clone)"), 0) << "the visual lasts its own time";
  Seconds(0.2f);
  EXPECT_EQ(Hp(near), 90);
  // About 9.2 s have now passed since the first heal, so those at 6 s and 9 s have come as well:
  // 90, 95, 100.
  Seconds(6.1f);
  EXPECT_EQ(Hp(near), 100) << "never above full";
}

TEST_F(HealTest, TheReachGrowsWithTheAurasScale) {
  // 1.6 lies beyond the plain radius of 1 but within 1 * 2 = 2.
  GameObject* far = Enemy("Far", {1.6f, 0}, 100);
  Hurt(far, 20);
  Shaman(2);
  Step();
  EXPECT_EQ(Hp(far), 85);
}

TEST_F(HealTest, ADeadShamanHealsNoMore) {
  GameObject* near = Enemy("Near", {0.5f, 0}, 100);
  Hurt(near, 50);
  AoeHeal* aura = Shaman();
  Step();
  ASSERT_EQ(Hp(near), 55);
  // Dying with a figure would leave the body lying for a while; the aura object stays here.
  aura->transform()->parent()->gameObject()->GetComponent<DamageTaker>()->die = true;
  // Past the 3 s cooldown, when a living shaman would have healed the unit to 60.
  Seconds(3.1f);
  EXPECT_EQ(Hp(near), 55);
}

TEST_F(HealTest, AnAuraThatHealedNobodyLeavesTheAnimatorAlone) {
  AoeHeal* aura = Shaman();
  auto* animator = aura->gameObject()->AddComponent<Animator>();
  Animator::Clip special;
  special.name = "Special";
  animator->clips.push_back(special);
  Animator::Transition toSpecial;
  toSpecial.from = "*";
  // The one transition into Special needs this trigger, so the state tells whether the aura fired
  // it.
  toSpecial.trigger = "special";
  toSpecial.to = "Special";
  animator->transitions.push_back(toSpecial);
  // The shaman stands alone and unhurt, so the aura finds nobody to heal in these steps.
  Step(2);
  EXPECT_FALSE(animator->IsInState("Special"));
  GameObject* near = Enemy("Near", {0.5f, 0}, 100);
  Hurt(near, 10);
  // Long enough for a heal even if the idle try has started a new cooldown. One heal of 5 takes
  // the unit from 90 to 95.
  Seconds(3.1f);
  ASSERT_EQ(Hp(near), 95);
  EXPECT_TRUE(animator->IsInState("Special"));
}

TEST_F(HealTest, TheTouchHealMendsOneUnitPerCooldown) {
  Heal* touch = nullptr;
  Build("Medic", nullptr, [&](GameObject* go) {
    go->AddComponent<CircleCollider2D>()->radius = 1;
    touch = go->AddComponent<Heal>();
    touch->healAmount = 4;
    touch->cooldown = 2;
    touch->tags = {"Enemy"};
  });
  GameObject* a = Enemy("A", {0.5f, 0}, 100);
  GameObject* b = Enemy("B", {-0.5f, 0}, 100);
  // Inside the trigger and hurt like the others, so its tag alone keeps it from being healed.
  GameObject* knight = Enemy("Knight", {0, 0.5f}, 100, "Defender");
  for (GameObject* u : {a, b, knight}) Hurt(u, 20);
  Step(3);
  // The sum is checked because it does not matter which unit is touched first: 80 + 80 + 4 = 164.
  // Healing both at once would give 168 already here.
  EXPECT_EQ(Hp(a) + Hp(b), 164) << "one of the two, at once: the heal starts ready";
  // Passes the 2 s cooldown once, so exactly one more heal of 4 is due, on either unit.
  Seconds(2.1f);
  EXPECT_EQ(Hp(a) + Hp(b), 168);
  EXPECT_EQ(Hp(knight), 80);
  EXPECT_TRUE(touch->IsTagAllowed("Enemy"));
  EXPECT_FALSE(touch->IsTagAllowed("Defender"));
}

}  // namespace
}  // namespace wl
