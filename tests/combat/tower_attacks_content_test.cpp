// Every shooting tower of the real content fights an enemy of the real content with its own
// firing sequence: bolts, shells that blast, a flame that sets it burning, a spray that
// chills it, a ball that jumps.

#include <gtest/gtest.h>

#include "combat/ai_state_attack.h"
#include "combat/attack_ranged.h"
#include "combat/combat_test_kit.h"
#include "combat/nav_agent.h"
#include "platform/core/resources.h"

namespace wl {
namespace {

// Sets one tower from the content against one enemy. Place puts the pair into the world, Fight
// runs the frames and counts watched objects, and Lost and HasChild read what the fight did to the
// enemy. A test that places several pairs in turn has to destroy the old ones itself.
struct TowerContentTest : ::testing::Test {
  Engine engine{combattest::RealContent()};
  GameObject* tower = nullptr;
  GameObject* enemy = nullptr;
  int seen = 0;  // objects named like the looked-for projectile or effect, over the fight

  void SetUp() override {
    engine.clock().fixedDeltaTime = combattest::kStep;
    testkit::MakeBus(engine);
  }
  void Place(const std::string& towerTemplate, const std::string& enemyTemplate, Vector2 at) {
    const GameObject* t = Resources::LoadTemplate("templates/towers/" + towerTemplate);
    const GameObject* e = Resources::LoadTemplate("templates/enemies/" + enemyTemplate);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(e, nullptr);
    tower = Instantiate(t, Vector3{0, 0, 0}, 0.0f);
    enemy = Instantiate(e, Vector3{at.x, at.y, 0}, 0.0f);
    auto* health = enemy->GetComponent<DamageTaker>();
    // Far more hit points than a few seconds of fire should take, so the enemy outlives the fight
    // and Lost can measure all the damage from a full start.
    health->hitpoints = health->currentHitpoints = 100000;
  }
  void Fight(float seconds, const std::string& watch) {
    for (int i = 0; i < static_cast<int>(seconds / combattest::kStep); ++i) {
      engine.Frame(combattest::kStep);
      // Adds up matches over frames, not distinct objects: one bolt in the air for 10 frames adds
      // 10. That is why the tests only ask whether seen is above zero.
      for (GameObject* go : engine.world().objects()) seen += go->name.find(watch) != std::string::npos;
    }
  }
  int Lost() const {
    auto* h = enemy->GetComponent<DamageTaker>();
    return h->hitpoints - h->currentHitpoints;
  }
  GameObject* Weapon() const { return tower->transform()->Find("RangedAttack")->gameObject(); }
  // Looks at direct children only and matches part of the name, so a suffix on an attached effect
  // doesn't matter.
  bool HasChild(const char* part) const {
    for (Transform* c : enemy->transform()->children())
      if (c->gameObject()->name.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TowerContentTest, BallistaTurnsAndShootsBoltsAtGroundAndAir) {
  for (const char* target : {"goblin", "bat"}) {
    Place("ballista_1", target, {-1.4f, 1.0f});
    Fight(3, "BallistaBolt(Clone)");
    EXPECT_GT(Lost(), 0) << target;
    EXPECT_GT(seen, 0);
    // Measured from the weapon's own position, not the tower's, with a tolerance of 2.0 as the
    // target may have moved since the last turn.
    EXPECT_NEAR(Weapon()->transform()->rotation(), NavAgent::AngleBetweenVector2(
        Vector2(Weapon()->transform()->position()), Vector2(enemy->transform()->position())), 2.0f)
        << "the crossbow points at its target";
    Destroy(tower);
    Destroy(enemy);
    engine.Frame(combattest::kStep);
    // The count runs on across fights, so without this the goblin's bolts would pass the check for
    // the bat.
    seen = 0;
  }
}

TEST_F(TowerContentTest, TopBallistaPunchesWithHeavyBolts) {
  Place("ballista_3", "orc_grunt", {1.5f, -0.8f});
  Fight(3, "BallistaHeavyBolt(Clone)");
  EXPECT_GT(Lost(), 0);
  EXPECT_GT(seen, 0);
}

TEST_F(TowerContentTest, CannonShellsBlastAroundTheTarget) {
  Place("cannon_1", "orc_grunt", {1.2f, -1.0f});
  const GameObject* e = Resources::LoadTemplate("templates/enemies/goblin");
  // Stands about 0.18 from the target, near enough for one blast to reach both.
  GameObject* bystander = Instantiate(e, Vector3{1.35f, -1.1f, 0}, 0.0f);
  bystander->GetComponent<DamageTaker>()->hitpoints = bystander->GetComponent<DamageTaker>()->currentHitpoints = 1000;
  Fight(4, "Explosion(Clone)");
  EXPECT_GT(Lost(), 0);
  EXPECT_GT(seen, 0);
  EXPECT_LT(bystander->GetComponent<DamageTaker>()->currentHitpoints, 1000) << "the splash reaches it";
  EXPECT_FALSE(tower->GetComponentInChildren<AttackRanged>()->isPause) << "the barrel settles";
}

TEST_F(TowerContentTest, FlameSetsItsTargetBurning) {
  Place("fire_1", "goblin", {0.9f, -0.4f});
  Fight(3, "SmartFire");
  EXPECT_GT(Lost(), 0);
  EXPECT_TRUE(HasChild("SmartFire"));
}

TEST_F(TowerContentTest, IceSprayChillsWithoutHurting) {
  Place("ice_1", "orc_grunt", {1.0f, 0.5f});
  // Read before the fight, since the spray changes this same field.
  const float speed = enemy->GetComponent<NavAgent>()->speed;
  Fight(2, "SmartIce");
  EXPECT_TRUE(HasChild("SmartIce"));
  EXPECT_FLOAT_EQ(enemy->GetComponent<NavAgent>()->speed, speed * 0.5f);
  EXPECT_EQ(Lost(), 0);
}

TEST_F(TowerContentTest, LightBallsStrikeAndJump) {
  Place("light_1", "harpy", {-1.2f, 1.2f});
  Fight(4, "SuperBallJump(Clone)");
  auto* attack = tower->GetComponentInChildren<AttackRanged>();
  EXPECT_GT(Lost(), 0);
  // The two checks on Lost work together: a whole multiple of airdamage that is also greater than
  // airdamage means at least two full hits.
  EXPECT_EQ(Lost() % attack->airdamage, 0) << "air damage per hit on a flyer";
  EXPECT_GT(Lost(), attack->airdamage) << "more than one hit";
  EXPECT_GT(seen, 0) << "the ball jumped";
}

TEST_F(TowerContentTest, EveryTierOfEveryShootingTowerFights) {
  // Twelve fights in all. Ice is left out because its spray does no damage, and the watched name
  // is of no account here since seen isn't read.
  for (const char* type : {"ballista", "cannon", "fire", "light"})
    for (int tier = 1; tier <= 3; ++tier) {
      Place(std::string(type) + "_" + std::to_string(tier), "orc_grunt", {1.0f, -0.6f});
      Fight(4, "-");
      EXPECT_GT(Lost(), 0) << type << " " << tier;
      Destroy(tower);
      Destroy(enemy);
      // Shots and effects left over from this fight go too, so that a late hit can't count as
      // damage done by the next tower.
      for (GameObject* go : engine.world().objects())
        if (go->name.find("(Clone)") != std::string::npos) Destroy(go);
      engine.Frame(combattest::kStep);
    }
}

}  // namespace
}  // namespace wl
