// The skill effects of the top-tier towers: the volley at every enemy in reach, the special
// shot at one, the squad heal and the teleport along the road, each acting once and going;
// towers that cannot use a skill say so. And the real top tiers' skill icons each make the
// effect they are drawn for.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/ai_state_patrol.h"
#include "combat/attack_ranged.h"
#include "combat/combat_test_kit.h"
#include "combat/i_bullet.h"
#include "combat/unit_test_kit.h"
#include "platform/core/layer_mask.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/building_place.h"
#include "towers/defend_point.h"
#include "towers/defenders_spawner.h"
#include "towers/flurry_strike_effect.h"
#include "towers/heal_effect.h"
#include "towers/special_strike_effect.h"
#include "towers/teleport_effect.h"
#include "towers/tower_action_skill.h"

namespace wl {
namespace {

// Every skill shot of these tests writes down which template it is and at whom it flies.
std::vector<std::string>& Shots() {
  // One log for all recorders, because the shots that fire are short-lived clones the test never
  // holds. Being static, it outlives a test, so SetUp has to clear it.
  static std::vector<std::string> log;
  return log;
}
// A bullet that doesn't fly: it takes its damage and target through IBullet like a real shot, but
// only notes the call.
class SkillShotRecorder : public Component, public IBullet {
 public:
  int damage = 0;
  void SetDamage(int d) override { damage = d; }
  int GetDamage() const override { return damage; }
  // A clone carries its template's name plus "(Clone)", so the skill shot fired at A is logged as
  // "Skill(Clone)>A" and the tower's own as "Own(Clone)>A". A shot without a target ends in "-".
  void Fire(Transform* t) override {
    Shots().push_back(gameObject()->name + ">" + (t ? t->gameObject()->name : "-"));
  }
  static void Describe(TypeBuilder<SkillShotRecorder>&) {}
};
WL_REGISTER_COMPONENT(SkillShotRecorder);

// Builds a tower and its reach in code and runs one effect at a time on it. MakeTower fills tower,
// attack and reach, and Use hands tower and reach to a new effect, so MakeTower comes first unless
// the test sets the tower itself.
struct TowerSkillTest : combattest::CombatTest {
  // The fixture owns the templates, and attacks and effects are given just the pointer. They are
  // made directly and not by Build, so they don't count as objects of the scene.
  std::unique_ptr<GameObject> ownShot = Shot("Own");
  std::unique_ptr<GameObject> skillShot = Shot("Skill");
  std::unique_ptr<GameObject> fx = std::make_unique<GameObject>("Fx");
  Tower* tower = nullptr;
  AttackRanged* attack = nullptr;
  CircleCollider2D* reach = nullptr;

  void SetUp() override {
    CombatTest::SetUp();
    Shots().clear();
  }
  static std::unique_ptr<GameObject> Shot(const char* name) {
    auto go = std::make_unique<GameObject>(name);
    go->AddComponent<SkillShotRecorder>();
    return go;
  }
  /// A tower at the origin; with `towerName` it has a ranged attack whose circle of radius 1
  /// (its object scaled by `scale`) is the skill's reach.
  void MakeTower(const char* towerName, Vector2 scale = {1, 1}) {
    // With a null name the attack child is left out, and attack and reach keep their values, which
    // are null in a fresh fixture.
    tower = Build("Tower", nullptr, [&](GameObject* go) {
              if (towerName)
                Build("RangedAttack", go->transform(), [&](GameObject* w) {
                  w->transform()->SetLocalScale({scale.x, scale.y, 1});
                  reach = w->AddComponent<CircleCollider2D>();
                  reach->radius = 1;
                  reach->isTrigger = true;
                  attack = w->AddComponent<AttackRanged>();
                  attack->towerName = towerName;
                  attack->arrowPrefab = ownShot.get();
                  attack->fireDelay = 0;
                });
              go->AddComponent<Tower>();
            })->GetComponent<Tower>();
  }
  template <class E>
  E* Use(const std::function<void(E*)>& fill = {}) {
    E* effect = nullptr;
    Build("Effect", nullptr, [&](GameObject* go) {
      // The fields are set while the object is still being built, before the effect first runs.
      // The fill function comes last, so it can add to or replace the tower and reach set here.
      effect = go->AddComponent<E>();
      effect->tower = tower;
      effect->radiusCollider = reach;
      if (fill) fill(effect);
    });
    // The effect removes itself after acting, so this pointer is good only until the next steps.
    return effect;
  }
};

TEST_F(TowerSkillTest, TheVolleyShootsTheSkillShotAtEveryEnemyInReachThenGoes) {
  // The circle's radius of 1 grows to 1.5 by the larger scale. B at 1.4 is therefore inside, Far
  // at 2 is outside, and Ghost at 0.3 is near enough but on another layer.
  MakeTower("Anything", {1, 1.5f});
  Enemy("A", {0.5f, 0});
  Enemy("B", {0, 1.4f});  // in reach by the larger scale only
  Enemy("Far", {2, 0});
  Enemy("Ghost", {0.3f, 0})->layer = LayerMask::NameToLayer("Defender");  // not on the enemy layer
  Step();
  Use<FlurryStrikeEffect>([&](FlurryStrikeEffect* e) { e->bulletPrefab = skillShot.get(); });
  Step(3);
  std::vector<std::string> shots = Shots();
  // Sorted because the order in which the enemies are shot at doesn't matter here.
  std::sort(shots.begin(), shots.end());
  EXPECT_EQ(shots, (std::vector<std::string>{"Skill(Clone)>A", "Skill(Clone)>B"}));
  EXPECT_EQ(attack->arrowPrefab.get(), ownShot.get()) << "the tower's own shot is given back";
  EXPECT_EQ(CountNamed("Effect"), 0);
  // The tower's next own shot is its own again.
  attack->Fire(FindNamed("A")->transform());
  Step(2);
  EXPECT_EQ(Shots().back(), "Own(Clone)>A");
}

// The first effect finds nobody and must neither shoot nor stay. The second has two enemies at the
// same distance of 0.5 and must pick exactly one.
TEST_F(TowerSkillTest, TheSpecialShotTakesOneEnemyAndNoneWhenTheReachIsEmpty) {
  MakeTower("Anything");
  Use<SpecialStrikeEffect>([&](SpecialStrikeEffect* e) { e->bulletPrefab = skillShot.get(); });
  Step(3);
  EXPECT_TRUE(Shots().empty());
  Enemy("A", {0.5f, 0});
  Enemy("B", {-0.5f, 0});
  Step();
  Use<SpecialStrikeEffect>([&](SpecialStrikeEffect* e) { e->bulletPrefab = skillShot.get(); });
  Step(3);
  ASSERT_EQ(Shots().size(), 1u);
  // A search that may match only at position 0 is a test for the beginning of the text. The name
  // after ">" is left open, since A and B are equally good targets.
  EXPECT_EQ(Shots()[0].rfind("Skill(Clone)>", 0), 0u);
  EXPECT_EQ(CountNamed("Effect"), 0);
}

// The attack's towerName selects the jet towers. For them the skill must still let its own bullet
// fly once at the enemy, as the log entry shows.
TEST_F(TowerSkillTest, JetTowersThrowTheSkillShotAsAPlainShot) {
  for (const char* jet : {"FireFighter", "Ice Gun"}) {
    Shots().clear();
    MakeTower(jet);
    Enemy("A", {0.5f, 0});
    Step();
    Use<FlurryStrikeEffect>([&](FlurryStrikeEffect* e) { e->bulletPrefab = skillShot.get(); });
    Step(3);
    EXPECT_EQ(Shots(), std::vector<std::string>{"Skill(Clone)>A"}) << jet;
    // Tower and enemy are cleared away before the next round, or a second tower and a second "A"
    // would stand in the same spot and blur its result.
    Destroy(tower->gameObject());
    Destroy(FindNamed("A"));
    Step();
  }
}

// Without the attack child the effects receive a tower but no reach. Each one logs the message
// once, hence the count of 2, and both must still remove themselves.
TEST_F(TowerSkillTest, StrikesOnATowerWithoutARangedAttackOnlySaySo) {
  MakeTower(nullptr);
  Enemy("A", {0.5f, 0});
  Step();
  LogCapture log;
  Use<FlurryStrikeEffect>();
  Use<SpecialStrikeEffect>();
  Step(2);
  EXPECT_EQ(log.Count("This tower can not use attack skills"), 2);
  EXPECT_TRUE(Shots().empty());
  EXPECT_EQ(CountNamed("Effect"), 0);
}

// Sets up a barracks squad by hand, with one hurt, one unhurt and one fallen member, plus a
// defender outside the squad. Healing goes by the rally point's list, so the stranger stays at 100
// - 30 = 70.
TEST_F(TowerSkillTest, TheHealFillsEveryLivingDefenderOfTheSquad) {
  GameObject* place = Build("Place", nullptr, [](GameObject* go) { go->AddComponent<BuildingPlace>(); });
  DefendPoint* point = Build("Rally", place->transform(), [](GameObject* go) {
                         go->AddComponent<DefendPoint>();
                       })->GetComponent<DefendPoint>();
  tower = Build("Barracks", place->transform(), [](GameObject* go) {
            go->AddComponent<Tower>();
            go->AddComponent<DefendersSpawner>();
          })->GetComponent<Tower>();
  Step();  // the spawner has started (a squad handed to it then would be taken over)
  GameObject* hurt = Enemy("Hurt", {1, 0}, 100, "Defender");
  GameObject* full = Enemy("Full", {2, 0}, 100, "Defender");
  GameObject* dying = Enemy("Dying", {3, 0}, 100, "Defender");
  // The fallen defender may be destroyed before the checks. The Ref then turns false, and its
  // hitpoints are read only if it still exists.
  Ref<GameObject> fallen = dying;
  GameObject* stranger = Enemy("Stranger", {4, 0}, 100, "Defender");
  // The maximum is raised after creation from 100 to 144, so a heal that used the original value
  // would stop short.
  hurt->GetComponent<DamageTaker>()->hitpoints = 144;  // raised by the barracks level
  hurt->GetComponent<DamageTaker>()->TakeDamage(30);
  stranger->GetComponent<DamageTaker>()->TakeDamage(30);
  dying->GetComponent<DamageTaker>()->TakeDamage(100);
  for (GameObject* d : {hurt, full, dying}) point->activeDefenders.emplace_back(d, nullptr);
  Step();
  Use<HealEffect>([&](HealEffect* e) {
    e->healFxPrefab = fx.get();
    e->fxDuration = 0.5f;
  });
  Step();
  EXPECT_EQ(Hp(hurt), 144) << "to its full, raised maximum";
  EXPECT_EQ(Hp(full), 100);
  if (fallen) {
    EXPECT_EQ(Hp(fallen.get()), 0) << "a falling defender stays fallen";
  }
  EXPECT_EQ(Hp(stranger), 70) << "not of this squad";
  // Three defenders are listed but two effects appear: the unhurt one gets one as well, the fallen
  // one doesn't.
  EXPECT_EQ(CountNamed("Fx(Clone)"), 2);
  EXPECT_EQ(hurt->transform()->Find("Fx(Clone)") != nullptr, true) << "shown on the defender";
  Seconds(0.6f);
  EXPECT_EQ(CountNamed("Fx(Clone)"), 0);
  EXPECT_EQ(CountNamed("Effect"), 0);

  LogCapture log;
  // Replaces the barracks by a plain tower that has no building place above it and no spawner, so
  // the heal has no squad to work on and only logs.
  MakeTower("Anything");
  Use<HealEffect>();
  Step();
  EXPECT_EQ(log.Count("This tower can not use heal skills"), 1);
}

// Moves an enemy forward, backward and past the end of an 8 unit road with a corner at the origin.
// Position, depth and the next waypoint must fit together afterwards, or the enemy would walk off
// in the wrong direction.
TEST_F(TowerSkillTest, TheTeleportMovesTheFirstEnemyInReachAlongItsRoad) {
  Pathway* road = testkit::MakePath(engine, "Road", {{-4, 0}, {0, 0}, {0, 4}});
  MakeTower("Anything");
  // Widened from 1 to 2 so that the start at (0, 1) lies well inside and not on the edge of the
  // circle.
  reach->radius = 2;
  struct Case {
    float offset;
    Vector2 from, to;
    const char* next;
  };
  // From (-0.5, 0) an offset of 1.5 spends 0.5 on reaching the corner and 1 going up, to (0, 1).
  // From (0, 1) an offset of -3 goes 1 back to the corner and 2 to the left, to (-2, 0). An offset
  // of 20 from there has just 3 units of road left and stops at (0, 4).
  for (Case c : {Case{1.5f, {-0.5f, 0}, {0, 1}, "W2"}, Case{-3, {0, 1}, {-2, 0}, "W1"},
                 Case{20, {0, 1}, {0, 4}, ""}}) {
    GameObject* orc = Enemy("Orc", c.from);
    orc->transform()->SetPosition({c.from.x, c.from.y, 2});
    auto* patrol = orc->AddComponent<AiStatePatrol>();
    patrol->path = road;
    // A start above the corner lies on the second leg and heads for W2, any other on the first leg
    // and heads for W1.
    patrol->destination = c.from.y > 0 ? road->transform()->Find("W2")->GetComponent<Waypoint>()
                                       : road->transform()->Find("W1")->GetComponent<Waypoint>();
    Step();
    Use<TeleportEffect>([&](TeleportEffect* e) {
      e->teleportOffset = c.offset;
      e->fxPrefab = fx.get();
      e->fxDuration = 0.5f;
    });
    Step();
    Vector3 at = orc->transform()->position();
    EXPECT_NEAR(at.x, c.to.x, 1e-4f) << "offset " << c.offset;
    EXPECT_NEAR(at.y, c.to.y, 1e-4f) << "offset " << c.offset;
    EXPECT_FLOAT_EQ(at.z, 2) << "keeps its depth";
    // At the road's end the walk is over: no waypoint left to head for.
    EXPECT_EQ(patrol->destination ? patrol->destination->gameObject()->name : "", c.next) << "offset " << c.offset;
    EXPECT_EQ(CountNamed("Fx(Clone)"), 2) << "where it vanished and where it appears";
    Seconds(0.6f);
    // Removed so that the next row's enemy is the only one in reach, and so that the last effect,
    // after the loop, finds nobody.
    Destroy(orc);
    Step();
  }
  // Nobody in reach: nothing happens, and the effect still goes.
  Use<TeleportEffect>([&](TeleportEffect* e) { e->fxPrefab = fx.get(); });
  Step();
  EXPECT_EQ(CountNamed("Fx(Clone)"), 0);
  EXPECT_EQ(CountNamed("Effect"), 0);
}

// The real top tiers: each skill icon makes its tower's effect, handed the tower and a reach.
struct TowerSkillContentTest : ::testing::Test {
  // Runs on the game's own content, unlike the tests above, which build their towers in code.
  Engine engine{combattest::RealContent()};
};

// Turns a type into a plain function, so that the table below can hold one expected effect type
// per row. A subclass of E passes too.
template <class E>
bool Is(const TowerSkillEffect* e) {
  return dynamic_cast<const E*>(e) != nullptr;
}

// Looks only at the loaded templates and builds no tower. The chain is tower, its "Ring/Skill"
// child, the icon's effect prefab and the effect on it, with a fatal check after each link because
// the next one reads through it.
TEST_F(TowerSkillContentTest, EachTopTierSkillIconMakesItsEffect) {
  struct Case {
    const char* tower;
    bool (*is)(const TowerSkillEffect*);
  };
  for (Case c : {Case{"ballista_3", Is<FlurryStrikeEffect>}, Case{"cannon_3", Is<SpecialStrikeEffect>},
                 Case{"fire_3", Is<FlurryStrikeEffect>}, Case{"ice_3", Is<FlurryStrikeEffect>},
                 Case{"barracks_3", Is<HealEffect>}, Case{"light_3", Is<TeleportEffect>}}) {
    const GameObject* made = Resources::LoadTemplate(std::string("templates/towers/") + c.tower);
    ASSERT_NE(made, nullptr) << c.tower;
    const Transform* icon = made->transform()->Find("Ring/Skill");
    ASSERT_NE(icon, nullptr) << c.tower;
    const TowerActionSkill* skill = icon->gameObject()->GetComponent<TowerActionSkill>();
    ASSERT_NE(skill, nullptr) << c.tower;
    ASSERT_TRUE(skill->effectPrefab) << c.tower;
    const TowerSkillEffect* effect = skill->effectPrefab->GetComponent<TowerSkillEffect>();
    ASSERT_NE(effect, nullptr) << c.tower;
    EXPECT_TRUE(c.is(effect)) << c.tower;
    // A strike without a bullet would have nothing to shoot, so the two strike types are also
    // checked for one.
    if (const auto* strike = dynamic_cast<const FlurryStrikeEffect*>(effect)) {
      EXPECT_TRUE(strike->bulletPrefab) << c.tower;
    }
    if (const auto* strike = dynamic_cast<const SpecialStrikeEffect*>(effect)) {
      EXPECT_TRUE(strike->bulletPrefab) << c.tower;
    }
  }
}

}  // namespace
}  // namespace wl
