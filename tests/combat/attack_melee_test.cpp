// The melee strike: its wind-up, its cooldown, the barracks upgrade of defenders, and a
// victim that died before the blow landed.

#include "combat/attack_melee.h"

#include <gtest/gtest.h>

#include "combat/combat_test_kit.h"
#include "progress/data_manager.h"

namespace wl {
namespace {

struct MeleeTest : combattest::CombatTest {
  AttackMelee* melee = nullptr;
  // The static pointer would outlast the engine that holds the manager, so it is cleared before
  // the next test.
  void TearDown() override { DataManager::instance = nullptr; }
  // Sets `melee` anew on each call, so the fixture refers to the latest fighter. The unit gets its
  // tag before the attack is built, because the upgrade depends on it.
  AttackMelee* MakeFighter(const char* tag, int damage, float fireDelay = 0.3f) {
    Build("Fighter", nullptr, [&](GameObject* unit) {
      unit->tag = tag;
      Build("MeleeAttack", unit->transform(), [&](GameObject* go) {
        melee = go->AddComponent<AttackMelee>();
        melee->damage = damage;
        melee->fireDelay = fireDelay;
      });
    });
    return melee;
  }
};

TEST_F(MeleeTest, StrikesAfterTheWindUp) {
  MakeFighter("Enemy", 6);
  GameObject* foe = Enemy("Knight", {0.3f, 0}, 20, "Defender");
  melee->TryAttack(foe->transform());
  // Just short of the 0.3 s wind-up; the next 0.04 s carry the time past it, and the blow takes 6
  // of 20.
  Seconds(0.28f);
  EXPECT_EQ(Hp(foe), 20);
  Seconds(0.04f);
  EXPECT_EQ(Hp(foe), 14);
}

TEST_F(MeleeTest, OneBlowPerCooldownTheFirstAtOnce) {
  MakeFighter("Enemy", 1, 0);
  GameObject* foe = Enemy("Knight", {0.3f, 0}, 100, "Defender");
  // Steps of 0.02 s put the last attempt, number 151, at 3.00 s; with 150 the fourth blow would be
  // missed.
  for (int i = 0; i < 151; ++i) {
    melee->TryAttack(foe->transform());
    Step();
  }
  EXPECT_EQ(Hp(foe), 96) << "at 0, 1, 2 and 3 s";
}

TEST_F(MeleeTest, AVictimDeadOrGoneBeforeTheBlowTakesNothing) {
  MakeFighter("Enemy", 6);
  GameObject* foe = Enemy("Knight", {0.3f, 0}, 20, "Defender");
  // Fire is called directly, so the cooldown cannot hold back the second blow, which comes only
  // 0.4 s later.
  melee->Fire(foe->transform());
  foe->GetComponent<DamageTaker>()->currentHitpoints = 0;
  Seconds(0.4f);
  // Still 0 and not -6: the blow checks its victim when it lands, not when it starts.
  EXPECT_EQ(Hp(foe), 0);
  GameObject* other = Enemy("Squire", {0.3f, 0}, 20, "Defender");
  melee->Fire(other->transform());
  Destroy(other);
  Seconds(0.4f);  // nothing to hit, nothing breaks
}

TEST_F(MeleeTest, DefendersHitHarderFromBarracksLevelThree) {
  struct Case {
    const char* tag;
    int level;
    int damage;
  };
  // Level 3 raises 10 to 12 and level 2 leaves it alone. The enemy has a higher level still, so
  // its 10 shows that the tag decides too.
  const Case cases[] = {{"Defender", 3, 12}, {"Defender", 2, 10}, {"Enemy", 5, 10}};
  for (const Case& c : cases) {
    GameObject* data = engine.world().CreateObject("Data");
    // Kept inactive so that the manager does not start up by itself; the progress and the instance
    // are set by hand, before the fighter is built and reads them.
    data->SetActive(false);
    auto* manager = data->AddComponent<DataManager>();
    manager->progress.towerLevels = {{DataManager::TowerID_barrack_id, c.level}};
    DataManager::instance = manager;
    MakeFighter(c.tag, 10);
    EXPECT_EQ(melee->damage, c.damage) << c.tag << " level " << c.level;
    // The counter starts full, which is why the first attempt strikes without waiting.
    EXPECT_FLOAT_EQ(melee->cooldownCounter, melee->cooldown) << "ready at once";
  }
}

}  // namespace
}  // namespace wl
