// The towers' ranged attack: the cooldown, the gem upgrade bonuses, and each tower type's
// firing sequence with its timing, damage rules and effects.

#include "combat/attack_ranged.h"

#include <cmath>

#include <gtest/gtest.h>

#include "battle/ui_manager.h"
#include "combat/aoe_damage.h"
#include "combat/bullet_firer.h"
#include "combat/combat_test_kit.h"
#include "combat/i_bullet.h"
#include "platform/core/time.h"
#include "progress/data_manager.h"
#include "towers/tower.h"

namespace wl {
namespace {

// What every shot of these tests is: it writes down how it was launched.
struct Launch {
  std::string name;
  // This is the damage the shot holds at the moment Fire runs, so a value set later would not show
  // up here.
  int damage;
  std::string target;
  float time;
  Vector2 position;
  float rotation;
};
// The log is one static for the whole process, so it outlives a test. SetUp clears it, and tests
// that loop over cases clear it again at the start of a case.
std::vector<Launch>& Launches() {
  static std::vector<Launch> log;
  return log;
}

// The shot does not move or end itself: a launched clone stays in the world until a test destroys
// it.
class RecordingShot : public Component, public IBullet {
 public:
  int damage = -1;
  void SetDamage(int d) override { damage = d; }
  int GetDamage() const override { return damage; }
  void Fire(Transform* t) override {
    Launches().push_back({gameObject()->name, damage, t ? t->gameObject()->name : "-", Time::time(),
                          Vector2(transform()->position()), transform()->rotation()});
  }
  // Some cases expect a clone to show the template's 99, so they depend on this value being
  // carried over to the copy.
  static void Describe(TypeBuilder<RecordingShot>& t) { t.Field("damage", &RecordingShot::damage); }
};
WL_REGISTER_COMPONENT(RecordingShot);

// Counts Fire calls instead of shooting.
class CountingRanged : public AttackRanged {
 public:
  // Frame numbers rather than seconds, so the spacing can be compared exactly.
  std::vector<uint64_t> fires;
  void Fire(Transform*) override { fires.push_back(Time::frameCount()); }
  static void Describe(TypeBuilder<CountingRanged>& t) { t.Base<AttackRanged>(); }
};
WL_REGISTER_COMPONENT(CountingRanged);

struct RangedTest : combattest::CombatTest {
  // The templates are owned by the fixture and are not created through the engine's world, so
  // searches and loops over the world's objects meet just their clones.
  std::unique_ptr<GameObject> shotTemplate = MakeShot("Shot");
  std::unique_ptr<GameObject> otherTemplate = MakeShot("Other");
  GameObject* tower = nullptr;
  GameObject* weapon = nullptr;
  AttackRanged* attack = nullptr;
  GameObject* target = nullptr;

  void SetUp() override {
    CombatTest::SetUp();
    Launches().clear();
  }
  // Levels points this static at a component inside the current test's engine. Left set, it would
  // dangle once that engine is gone and the next test would read it.
  void TearDown() override { DataManager::instance = nullptr; }

  static std::unique_ptr<GameObject> MakeShot(const char* name) {
    auto go = std::make_unique<GameObject>(name);
    // 99 differs from the tower's 10 and 20, so a recorded 99 means that the attack never set the
    // shot's damage.
    go->AddComponent<RecordingShot>()->damage = 99;
    go->AddComponent<SpriteRenderer>();
    return go;
  }
  // Takes a map from tower type to upgrade level. The object stays inactive, so the manager does
  // not wake and the instance is assigned by hand. Call this before MakeTower, because the attack
  // reads its level when it wakes.
  void Levels(std::map<int, int> levels) {
    GameObject* data = engine.world().CreateObject("Data");
    data->SetActive(false);
    auto* manager = data->AddComponent<DataManager>();
    manager->progress.towerLevels = std::move(levels);
    DataManager::instance = manager;
  }
  // A tower of type `id` at the origin whose RangedAttack child gets `fill`.
  template <class A = AttackRanged>
  A* MakeTower(int id, const std::string& towerName,
               const std::type_identity_t<std::function<void(A*)>>& fill = {}) {
    // The weapon is built inside the tower's own fill, after ID is set and while the tower is
    // still inactive. The attack therefore wakes under a complete parent, and towerID and the
    // bonuses can be checked right after this returns, without a step.
    A* made = nullptr;
    tower = Build("Tower", nullptr, [&](GameObject* go) {
      go->AddComponent<Tower>()->ID = id;
      weapon = Build("RangedAttack", go->transform(), [&](GameObject* w) {
        made = w->AddComponent<A>();
        made->towerName = towerName;
        made->arrowPrefab = shotTemplate.get();
        made->damage = 10;
        made->airdamage = 20;
        // The fill runs after the defaults, so it can override them, and before the attack wakes,
        // so the upgrade bonuses are computed from the values it leaves.
        if (fill) fill(made);
      });
    });
    attack = made;
    return made;
  }
  GameObject* Child(GameObject* parent, const std::string& name, Vector2 at) {
    return Build(name, parent->transform(), [&](GameObject* go) {
      go->transform()->SetLocalPosition({at.x, at.y, 0});
    });
  }
};

// A cooldown of 1 s is 50 steps of 0.02 s. Trying on each of 151 steps fires at loop counts 0, 50,
// 100 and 150, and 151 is the smallest number of tries that includes the fourth shot.
TEST_F(RangedTest, OneAttackPerCooldownTheFirstAtOnce) {
  auto* counting = MakeTower<CountingRanged>(1, "Ballista");
  target = Enemy("Orc", {1, 0});
  for (int i = 0; i < 151; ++i) {
    Step();
    counting->TryAttack(target->transform());
  }
  ASSERT_EQ(counting->fires.size(), 4u);
  for (size_t i = 1; i < counting->fires.size(); ++i)
    EXPECT_EQ(counting->fires[i] - counting->fires[i - 1], 50u) << "one second of 0.02 s steps";
}

TEST_F(RangedTest, UpgradeBonusesByTowerTypeAndLevel) {
  struct Case {
    int id, level;
    int damage, airdamage;
    float cooldown;
  };
  // All values start from 10 and a cooldown of 1. Type 1, for example, has the air bonus at level
  // 2, the shorter cooldown at level 4 and the ground bonus at level 5. Type 3 already has its
  // cooldown bonus at level 2 and gets no air bonus. Types 4, 7 and 9 stay unchanged even at level
  // 5.
  const Case cases[] = {
      {1, 5, 12, 12, 0.8f}, {1, 4, 10, 12, 0.8f}, {1, 2, 10, 12, 1}, {1, 1, 10, 10, 1},
      {6, 5, 11, 12, 0.9f}, {6, 4, 10, 12, 0.9f}, {6, 2, 10, 12, 1}, {6, 1, 10, 10, 1},
      {3, 5, 11, 10, 0.8f}, {3, 2, 10, 10, 0.8f}, {3, 1, 10, 10, 1}, {4, 5, 10, 10, 1},
      {7, 5, 10, 10, 1},    {9, 5, 10, 10, 1},
  };
  for (const Case& c : cases) {
    Levels({{c.id, c.level}});
    // The air damage is lowered from the helper's 20 to 10 so that both damage columns start from
    // the same base.
    MakeTower(c.id, "", [](AttackRanged* a) { a->airdamage = 10; });
    EXPECT_EQ(attack->tower_lv, c.level);
    EXPECT_EQ(attack->damage, c.damage) << "type " << c.id << " level " << c.level;
    EXPECT_EQ(attack->airdamage, c.airdamage) << "type " << c.id << " level " << c.level;
    EXPECT_FLOAT_EQ(attack->cooldown, c.cooldown) << "type " << c.id << " level " << c.level;
    Destroy(tower);
    Step();
  }
}

TEST_F(RangedTest, NoLevelNoTowerOrNoGameDataMeansNoBonus) {
  MakeTower(1, "");
  EXPECT_EQ(attack->towerID, 1);
  EXPECT_EQ(attack->tower_lv, 0) << "no game data";
  // The data now exists but holds an entry for type 3 alone, so a lookup for type 1 finds nothing
  // and the level stays 0.
  Levels({{3, 5}});
  MakeTower(1, "");
  EXPECT_EQ(attack->tower_lv, 0) << "no entry for the ballista";
  EXPECT_EQ(attack->damage, 10);
  // This weapon has no parent and so no Tower above it to take an id from; both the id and the
  // level stay 0.
  weapon = Build("Loose", nullptr, [&](GameObject* go) { attack = go->AddComponent<AttackRanged>(); });
  EXPECT_EQ(attack->towerID, 0);
  EXPECT_EQ(attack->tower_lv, 0);
}

TEST_F(RangedTest, PlainShotAfterTheWindUpFromTheFirePoint) {
  // A name that selects no special sequence gives the plain shot. It waits 0.3 s: nothing after 14
  // steps (0.28 s), one launch by 16 steps (0.32 s).
  MakeTower(0, "Anything", [&](AttackRanged* a) { a->fireDelay = 0.3f; });
  GameObject* muzzle = Child(weapon, "Muzzle", {0.5f, 0.25f});
  // The target does not lie in the 30 degree direction from the muzzle, so a launch rotation of 30
  // shows that the plain shot copies the fire point's rotation and does not aim.
  muzzle->transform()->SetLocalRotation(30);
  attack->firePoint = muzzle->transform();
  target = Enemy("Orc", {2, 0});
  attack->Fire(target->transform());
  Seconds(0.28f);
  EXPECT_TRUE(Launches().empty());
  Seconds(0.04f);
  ASSERT_EQ(Launches().size(), 1u);
  const Launch& l = Launches()[0];
  EXPECT_EQ(l.name, "Shot(Clone)");
  EXPECT_EQ(l.damage, 10);
  EXPECT_EQ(l.target, "Orc");
  EXPECT_FLOAT_EQ(l.position.x, 0.5f);
  EXPECT_FLOAT_EQ(l.position.y, 0.25f);
  EXPECT_FLOAT_EQ(l.rotation, 30);
}

TEST_F(RangedTest, CannonRecoilsAndAimsItsShellWithSplashFromItsDamage) {
  struct Case {
    int level;
    float radius;
  };
  // The template's splash radius is 0.5. Level 2 leaves it alone and level 3 widens it to 0.6,
  // while the direct damage stays 10 in both cases.
  for (Case c : {Case{2, 0.5f}, Case{3, 0.6f}}) {
    Launches().clear();
    shotTemplate->AddComponent<AoeDamage>()->radius = 0.5f;
    Levels({{3, c.level}});
    MakeTower(3, "Cannon", [](AttackRanged* a) { a->fireDelay = 0.1f; });
    GameObject* barrel = Child(weapon, "Barrel", {0, 0.3f});
    GameObject* pull = Child(weapon, "BarrelPull", {-0.2f, 0.2f});
    // The muzzle hangs on the barrel, so at rest it sits at (0.3, 0.3) in the world. The target at
    // (0.3, -2.7) is straight below it, which is why the shell's rotation must be exactly -90.
    GameObject* muzzle = Child(barrel, "Muzzle", {0.3f, 0});
    auto* flash = muzzle->AddComponent<ParticleSystem>();
    flash->playOnAwake = false;
    // The parts are assigned after the weapon woke but before its first frame, which is when
    // TopPos is taken from Top.
    attack->Top = barrel;
    attack->Pull = pull;
    attack->firePoint = muzzle->transform();
    attack->shotEffect = flash;
    Step();  // first frame: the barrel's rest position
    EXPECT_FLOAT_EQ(attack->TopPos.y, 0.3f);
    target = Enemy("Orc", {0.3f, -2.7f});
    attack->Fire(target->transform());
    // The shell is due 0.1 + 0.2 = 0.3 s after Fire. After 13 steps (0.26 s) there is none, and
    // after 18 steps (0.36 s) it has left.
    Seconds(0.26f);
    EXPECT_TRUE(Launches().empty()) << "wind-up, then 0.2 s more";
    Seconds(0.1f);
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_TRUE(attack->isPause);
    EXPECT_TRUE(flash->isPlaying());
    EXPECT_FLOAT_EQ(Launches()[0].rotation, -90) << "the shell leaves turned toward the target";
    EXPECT_EQ(Launches()[0].damage, 10);
    GameObject* shell = FindNamed("Shot(Clone)");
    ASSERT_NE(shell, nullptr);
    EXPECT_FLOAT_EQ(shell->GetComponent<AoeDamage>()->aoeDamageRate, 3) << "10 × 32 / 100, truncated";
    EXPECT_FLOAT_EQ(shell->GetComponent<AoeDamage>()->radius, c.radius) << "level " << c.level;
    // Counted from Fire, the barrel is on the pull point at 0.56 s, the pause is over by 0.68 s
    // and the barrel is at rest again by 0.88 s.
    Seconds(0.2f);
    EXPECT_NEAR(barrel->transform()->position().x, -0.2f, 1e-4) << "recoiled onto the pull point";
    Seconds(0.12f);
    EXPECT_FALSE(attack->isPause);
    Seconds(0.2f);
    EXPECT_NEAR(barrel->transform()->position().x, 0, 1e-4) << "back at rest";
    EXPECT_NEAR(barrel->transform()->position().y, 0.3f, 1e-4);
    Destroy(tower);
    // FindNamed returns the first match, so a shell left over from this level would be the one
    // inspected in the next.
    Destroy(shell);
    Destroy(target);
    Step();
  }
}

TEST_F(RangedTest, BallistaLoosesTwoArrowsAndReloadsBothLaunchers) {
  MakeTower(1, "Ballista");
  // The two launchers are firePoint and Pull, at different heights so that a launch position tells
  // which one fired. The "bullet" child of each is the arrow seen lying ready; it is hidden on
  // firing and shown again on reload.
  GameObject* first = Child(weapon, "FirePoint", {0.2f, 0.1f});
  GameObject* second = Child(weapon, "Pull", {0.2f, -0.1f});
  GameObject* loaded1 = Child(first, "bullet", {});
  GameObject* loaded2 = Child(second, "bullet", {});
  attack->firePoint = first->transform();
  attack->Pull = second;
  target = Enemy("Orc", {2, 0});
  attack->Fire(target->transform());
  Step();
  ASSERT_EQ(Launches().size(), 1u);
  EXPECT_FALSE(loaded1->activeSelf());
  EXPECT_TRUE(loaded2->activeSelf());
  EXPECT_FLOAT_EQ(Launches()[0].position.y, 0.1f);
  Seconds(0.16f);
  ASSERT_EQ(Launches().size(), 2u);
  EXPECT_FLOAT_EQ(Launches()[1].position.y, -0.1f) << "the second from the other launcher";
  // The second arrow can leave just on a step, so the 0.15 s gap is allowed an error of slightly
  // more than one 0.02 s step.
  EXPECT_NEAR(Launches()[1].time - Launches()[0].time, 0.15f, 0.021f);
  EXPECT_FALSE(loaded2->activeSelf());
  // The reload is timed from the second arrow, not the first: 0.15 + 0.4 = 0.55 s after the start.
  // At 27 steps (0.54 s) the first launcher is still empty, and at 30 steps (0.60 s) it is loaded.
  Seconds(0.36f);
  EXPECT_FALSE(loaded1->activeSelf()) << "reloading takes 0.4 s";
  Seconds(0.06f);
  EXPECT_TRUE(loaded1->activeSelf());
  EXPECT_FALSE(loaded2->activeSelf());
  Seconds(0.16f);
  EXPECT_TRUE(loaded2->activeSelf()) << "and the second launcher 0.15 s after the first";
}

TEST_F(RangedTest, BallistaArrowDamageByTargetAndMode) {
  struct Case {
    const char* tag;
    bool airMode;
    int damage;
  };
  const Case cases[] = {
      {"Enemy", false, 10},      // ground damage
      {"FlyingEnemy", false, 20},  // air damage
      {"FlyingEnemy", true, 26},   // air-only mode: 20 × 130 / 100
      {"Enemy", true, 99},       // not set: the template's own
      {"Defender", false, 99},
  };
  const Sprite air = Sprite::FromPath("art/projectiles/arrow_air");
  for (const Case& c : cases) {
    Launches().clear();
    MakeTower(1, "Ballista", [&](AttackRanged* a) {
      a->setAirMode(c.airMode);
      a->airBullet = air;
    });
    target = Enemy("Target", {2, 0}, 100, c.tag);
    attack->Fire(target->transform());
    Seconds(0.2f);
    ASSERT_EQ(Launches().size(), 2u);
    // Both arrows of a volley must carry the same damage, so the whole log is checked.
    for (const Launch& l : Launches()) EXPECT_EQ(l.damage, c.damage) << c.tag << " air " << c.airMode;
    GameObject* arrow = FindNamed("Shot(Clone)");
    ASSERT_NE(arrow, nullptr);
    // The sprite follows the mode alone. In air mode the arrow wears the air sprite even against a
    // ground enemy, whose case leaves the damage unset.
    EXPECT_EQ(arrow->GetComponent<SpriteRenderer>()->sprite == air, c.airMode);
    // Recorded shots never end by themselves. Without this, FindNamed would return an arrow of an
    // earlier case, with that case's sprite.
    for (GameObject* go : engine.world().objects())
      if (go->name == "Shot(Clone)") Destroy(go);
    Destroy(tower);
    Destroy(target);
    Step();
  }
}

TEST_F(RangedTest, BallistaWhoseTargetVanishesAfterTheFirstArrowStillReloads) {
  MakeTower(1, "Ballista");
  GameObject* first = Child(weapon, "FirePoint", {});
  GameObject* loaded = Child(first, "bullet", {});
  attack->firePoint = first->transform();
  target = Enemy("Orc", {2, 0});
  attack->Fire(target->transform());
  Step();
  // The first arrow left on the step above and the second is due 0.15 s later, so the target
  // disappears between the two. The second is skipped, but the reload must still run or the
  // launcher would stay empty.
  Destroy(target);
  Seconds(1);
  EXPECT_EQ(Launches().size(), 1u);
  EXPECT_TRUE(loaded->activeSelf());
}

// The jet object carries both the BulletFirer and the core particles; sparks and glow belong to
// its children "Ice" and "Glow".
struct FlameParts {
  GameObject* jet;
  ParticleSystem* core;
  ParticleSystem* sparks;
  ParticleSystem* glow;
};

struct FlameTest : RangedTest {
  // A flame object: its own particles, an "Ice" child's and a "Glow" child's; a BulletFirer.
  FlameParts MakeFlame(const char* towerName) {
    MakeTower(4, towerName, [](AttackRanged* a) { a->fireDelay = 0.1f; });
    FlameParts p{};
    p.jet = Build("Flame", weapon->transform(), [&](GameObject* go) {
      go->AddComponent<BulletFirer>();
      p.core = go->AddComponent<ParticleSystem>();
      p.core->playOnAwake = false;
    });
    p.sparks = Child(p.jet, "Ice", {})->AddComponent<ParticleSystem>();
    p.glow = Child(p.jet, "Glow", {})->AddComponent<ParticleSystem>();
    // The children are already active when their systems are added, so they are stopped by hand.
    // The core is configured before its object wakes and needs just playOnAwake cleared.
    for (ParticleSystem* s : {p.sparks, p.glow}) s->Stop();
    attack->FireFighter = p.jet;
    return p;
  }
};

TEST_F(FlameTest, FlameLightsEveryStoppedSystemAndDiesDownAfterTheLastEnemyLeft) {
  FlameParts p = MakeFlame("FireFighter");
  target = Enemy("Orc", {1, 0});
  attack->Fire(target->transform());
  Step();
  EXPECT_FALSE(p.core->isPlaying()) << "not before the wind-up";
  Seconds(0.1f);
  EXPECT_TRUE(p.core->isPlaying());
  EXPECT_TRUE(p.sparks->isPlaying());
  EXPECT_TRUE(p.glow->isPlaying());
  EXPECT_EQ(p.jet->GetComponent<BulletFirer>()->damage, 10);

  // The second argument is the number of enemies still in range; as long as it is not zero the
  // flame keeps burning.
  attack->LostTarget(target->transform(), 1);
  Seconds(2);
  EXPECT_TRUE(p.core->isPlaying()) << "another enemy is still in range";

  attack->LostTarget(target->transform(), 0);
  Seconds(1.0f);
  // This attack comes 1.0 s into the 1.5 s countdown and does not cancel it: the flame still burns
  // at 1.46 s and is out at 1.52 s.
  attack->Fire(target->transform());  // a new enemy within the 1.5 s
  Seconds(0.46f);
  EXPECT_TRUE(p.core->isPlaying());
  Seconds(0.06f);
  EXPECT_FALSE(p.core->isPlaying()) << "the stop still comes 1.5 s after the exit";
  EXPECT_FALSE(p.glow->isPlaying());
  attack->Fire(target->transform());
  Seconds(0.12f);
  EXPECT_TRUE(p.core->isPlaying()) << "the next attack lights it again";
}

// With this name the attack plays the "Ice" child's system and leaves the jet's own particles and
// the glow dark. The stop has no delay, so it is checked right after LostTarget without a step.
TEST_F(FlameTest, IceGunSpraysOnlyFromItsIceJetsAndStopsThemAtOnce) {
  FlameParts p = MakeFlame("Ice Gun");
  target = Enemy("Orc", {1, 0});
  attack->Fire(target->transform());
  Seconds(0.12f);
  EXPECT_TRUE(p.sparks->isPlaying());
  EXPECT_FALSE(p.core->isPlaying());
  EXPECT_FALSE(p.glow->isPlaying());
  attack->LostTarget(target->transform(), 2);
  EXPECT_TRUE(p.sparks->isPlaying());
  attack->LostTarget(target->transform(), 0);
  EXPECT_FALSE(p.sparks->isPlaying());
}

TEST_F(RangedTest, SuperChargesThenShootsItsBallWithGroundOrAirDamage) {
  struct Case {
    const char* tag;
    int damage;
  };
  // The target's tag selects the damage: 10 for ground, 20 for air. Any other tag, such as
  // "Defender", leaves the template's 99.
  for (Case c : {Case{"Enemy", 10}, Case{"FlyingEnemy", 20}, Case{"Defender", 99}}) {
    Launches().clear();
    MakeTower(6, "Super", [](AttackRanged* a) { a->fireDelay = 0.5f; });
    auto* charge = Child(weapon, "Charge", {})->AddComponent<ParticleSystem>();
    charge->Stop();
    attack->shotEffect = charge;
    target = Enemy("Target", {2, 0}, 100, c.tag);
    attack->Fire(target->transform());
    // No step has run yet, so the charge effect must start inside Fire itself. The ball follows
    // 0.5 s later, between steps 23 and 26, and by then the effect has stopped.
    EXPECT_TRUE(charge->isPlaying()) << "charging from the start";
    Seconds(0.46f);
    EXPECT_TRUE(Launches().empty());
    Seconds(0.06f);
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_FALSE(charge->isPlaying());
    EXPECT_EQ(Launches()[0].damage, c.damage) << c.tag;
    Destroy(tower);
    Destroy(target);
    Step();
  }
}

TEST_F(RangedTest, ATargetGoneDuringTheWindUpGetsNoShot) {
  // One name for each launch sequence that waits before its shot, since each has to check the
  // target again after the wait.
  for (const char* name : {"", "Cannon", "Ballista", "Super"}) {
    Launches().clear();
    MakeTower(1, name, [](AttackRanged* a) { a->fireDelay = 0.2f; });
    target = Enemy("Orc", {2, 0});
    attack->Fire(target->transform());
    Step();
    Destroy(target);
    Seconds(1);
    EXPECT_TRUE(Launches().empty()) << "\"" << name << "\"";
    // The template is still set here, so the missing target alone must prevent the shot; the next
    // call has a target but no template. A single wait covers both.
    attack->Fire(nullptr);
    attack->arrowPrefab = nullptr;
    attack->Fire(Enemy("Other", {2, 0})->transform());
    Seconds(1);
    EXPECT_TRUE(Launches().empty()) << "no target, or no template: nothing";
    Destroy(tower);
    Step();
  }
}

TEST_F(RangedTest, ASequenceKeepsTheTemplateItStartedWith) {
  MakeTower(1, "", [](AttackRanged* a) { a->fireDelay = 0.2f; });
  target = Enemy("Orc", {2, 0});
  attack->arrowPrefab = otherTemplate.get();  // a skill swaps the template for one shot
  attack->Fire(target->transform());
  // The template is put back while the first shot is still in its 0.2 s wind-up. If it were read
  // at launch time, the first clone would be named "Shot(Clone)".
  attack->arrowPrefab = shotTemplate.get();
  // The second argument overrides arrowPrefab for this call. Fire starts its sequence even while
  // another is winding up, since it is TryAttack that keeps the cooldown, so two shots are
  // expected.
  attack->Fire(target->transform(), otherTemplate.get());
  Seconds(0.3f);
  ASSERT_EQ(Launches().size(), 2u);
  EXPECT_EQ(Launches()[0].name, "Other(Clone)");
  EXPECT_EQ(Launches()[1].name, "Other(Clone)");
}

}  // namespace
}  // namespace wl
