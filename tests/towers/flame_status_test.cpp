// Burning and chilling from a flame's contact: one status per enemy and template, ticks on
// whole seconds of level time, the fire upgrade's extra damage and ticks, and the chill's
// half speed that ends on the recorded speed, and the chill's look in both colour looks.

#include <gtest/gtest.h>

#include "combat/animation_skeleton.h"
#include "combat/bullet_firer.h"
#include "combat/combat_test_kit.h"
#include "combat/effect_control.h"
#include "combat/nav_agent.h"
#include "platform/physics/circle_collider_2d.h"
#include "progress/data_manager.h"
#include "towers/flame_fire_effects.h"
#include "towers/smart_fire.h"
#include "towers/smart_ice.h"
#include "uikit/colour_safe.h"

namespace wl {
namespace {

// Puts a flame on an enemy and watches the status that it leaves. The two status templates belong
// to the fixture, and each flame is handed one of them to give to what it touches.
struct FlameStatusTest : combattest::CombatTest {
  std::unique_ptr<GameObject> burning = std::make_unique<GameObject>("SmartFire");
  std::unique_ptr<GameObject> chilling = std::make_unique<GameObject>("SmartIce");

  void SetUp() override {
    CombatTest::SetUp();
    burning->AddComponent<SmartFire>();
    chilling->AddComponent<SmartIce>();
  }
  void TearDown() override { DataManager::instance = nullptr; }

  // A walker drawn by a skeletal figure, so the chill's tint shows on it.
  SkeletonAnimation* Figure(GameObject* unit) {
    // The skeleton component is pointed at the figure, and the figure's colour is what the tests
    // read.
    auto* figure = unit->AddComponent<SkeletonAnimation>();
    unit->AddComponent<AnimationSkeleton>()->skeletonAnimation = figure;
    return figure;
  }
  // The chill with a snowflake mark, as its template has it (the parent owns its children).
  void GiveChillAMark() {
    GameObject* mark = new GameObject("Mark");
    // The mark starts hidden, so finding it active later shows that the chill has switched it on.
    mark->SetActive(false);
    mark->transform()->SetParent(chilling->transform());
    chilling->GetComponent<SmartIce>()->mark = mark;
  }

  // A flame area at `at` whose shot deals `damage`, giving `status`.
  BulletFirer* Flame(const char* name, Vector2 at, int damage, GameObject* status, float extraTicks = 0) {
    BulletFirer* shot = nullptr;
    Build(name, nullptr, [&](GameObject* go) {
      go->transform()->SetPosition({at.x, at.y, 0});
      go->AddComponent<CircleCollider2D>()->radius = 0.5f;
      shot = go->AddComponent<BulletFirer>();
      shot->damage = damage;
      // The field smartFire takes either status, so the same helper makes fire and ice flames. The
      // effects read damage through the shot, which is why a test can change it on the returned
      // BulletFirer later.
      auto* effects = go->AddComponent<FlameFireEffects>();
      effects->bullet = shot;
      effects->smartFire = status;
      effects->addTimeToStop = extraTicks;
    });
    return shot;
  }
  // An enemy reached through its melee range, as the enemy templates are.
  GameObject* Walker(const char* name, Vector2 at, int hp, float speed = 1) {
    GameObject* unit = Enemy(name, at, hp);
    // With the body's collider off, the enemy can be touched only through the MeleeAttack child.
    // That child is the first one, so a status added later is found with GetChild(1). Adding
    // another child here would shift that index.
    unit->GetComponent<Collider2D>()->SetEnabled(false);
    Build("MeleeAttack", unit->transform(), [](GameObject* go) { go->AddComponent<CircleCollider2D>()->radius = 0.3f; });
    auto* nav = unit->AddComponent<NavAgent>();
    // The walker stands still, so it stays in the flame, while its speed can still be read and
    // changed.
    nav->move = false;
    nav->speed = speed;
    return unit;
  }
  int StatusCount(GameObject* unit, const char* name) {
    int n = 0;
    // Matches part of the name, so a copy with something added to its name is counted too. Only
    // direct children are looked at.
    for (Transform* c : unit->transform()->children()) n += c->gameObject()->name.find(name) != std::string::npos;
    return n;
  }
  void Levels(std::map<int, int> levels) {
    GameObject* data = engine.world().CreateObject("Data");
    data->SetActive(false);
    auto* manager = data->AddComponent<DataManager>();
    manager->progress.towerLevels = std::move(levels);
    DataManager::instance = manager;
  }
};

TEST_F(FlameStatusTest, BurnsOncePerWholeSecondForItsTicks) {
  struct Case {
    int level;
    int perTick;
    int ticks;
  };
  // The totals are 10 × 5 = 50, 13 × 5 = 65 and 13 × 7 = 91. The orc has 1000 hit points so that
  // it outlives the fire, and 12 seconds are longer than seven ticks take.
  for (Case c : {Case{0, 10, 5}, Case{3, 13, 5}, Case{4, 13, 7}}) {
    Levels({{DataManager::TowerID_firefight_id, c.level}});
    GameObject* orc = Walker("Orc", {0, 0}, 1000);
    GameObject* flame = Flame("Flame", {0, 0}, 10, burning.get())->gameObject();
    Step(3);  // touching from the second step: burning from the third
    Destroy(flame);
    Seconds(12);
    EXPECT_EQ(1000 - Hp(orc), c.perTick * c.ticks) << "fire level " << c.level;
    EXPECT_EQ(StatusCount(orc, "SmartFire"), 0) << "burnt out and gone";
    Destroy(orc);
    Step();
  }
}

TEST_F(FlameStatusTest, TicksFallOnWholeSecondsTheFirstAtOnce) {
  GameObject* orc = Walker("Orc", {0, 0}, 1000);
  GameObject* flame = Flame("Flame", {0, 0}, 10, burning.get())->gameObject();
  Step(3);
  Destroy(flame);
  EXPECT_EQ(Hp(orc), 990) << "the first tick at once";
  // The three steps already taken and these 0.9 seconds must together stay below one second of
  // level time, or the second tick would fall too early for the check.
  Seconds(0.9f);
  EXPECT_EQ(Hp(orc), 990);
  Seconds(0.1f);
  EXPECT_EQ(Hp(orc), 980) << "the next on the next whole second";
  Seconds(1);
  EXPECT_EQ(Hp(orc), 970);
}

TEST_F(FlameStatusTest, TwoFlamesKeepOneStatusWhoseDamageFollowsTheShot) {
  GameObject* orc = Walker("Orc", {0, 0}, 1000);
  BulletFirer* a = Flame("FlameA", {0.2f, 0}, 4, burning.get(), 2);
  Step(3);
  SmartFire* fire = orc->transform()->GetChild(1)->GetComponent<SmartFire>();
  ASSERT_NE(fire, nullptr);
  // The base of 5 ticks and the flame's 2 extra make 7, and the first is spent at once, which
  // leaves 6.
  EXPECT_FLOAT_EQ(fire->timeToStop, 5 + 2 - 1) << "2 extra ticks, 1 used";
  Flame("FlameB", {-0.2f, 0}, 4, burning.get());
  Step(3);
  EXPECT_EQ(StatusCount(orc, "SmartFire"), 1);
  // With FlameB gone, only FlameA feeds the status. The new damage of 9 must come through while
  // contact lasts, and the extra 2 is FlameA's own figure, since FlameB carries 0.
  a->damage = 9;
  Destroy(FindNamed("FlameB"));
  Step(2);
  EXPECT_EQ(fire->damage, 9);
  EXPECT_FLOAT_EQ(fire->addtimeToStop, 2);
  EXPECT_FLOAT_EQ(fire->timeToStop, 6) << "its ticks were fixed when it started";
}

TEST_F(FlameStatusTest, OnlyEnemiesReachedThroughAChildBurn) {
  // Each unit fails one condition: this one has the enemy's tag but no child to be touched
  // through, while the ally has the child but the wrong tag. Two seconds would be enough for a
  // burn to show.
  GameObject* body = Enemy("Body", {0, 0}, 100);  // touched on its own body only
  GameObject* ally = Walker("Ally", {0, 0.1f}, 100);
  ally->tag = "Defender";
  Flame("Flame", {0, 0}, 10, burning.get());
  Seconds(2);
  EXPECT_EQ(Hp(body), 100);
  EXPECT_EQ(Hp(ally), 100);
}

TEST_F(FlameStatusTest, ChillHalvesTheSpeedThenGivesTheRecordedSpeedBack) {
  Levels({{DataManager::TowerID_ice_id, 0}});
  GameObject* orc = Walker("Orc", {0, 0}, 100, 0.8f);
  GameObject* spray = Flame("Spray", {0, 0}, 2, chilling.get())->gameObject();
  Step(3);
  Destroy(spray);
  NavAgent* nav = orc->GetComponent<NavAgent>();
  EXPECT_FLOAT_EQ(nav->speed, 0.4f);
  SmartIce* ice = orc->transform()->GetChild(1)->GetComponent<SmartIce>();
  ASSERT_NE(ice, nullptr);
  // For the chill, the shot's damage of 2 is counted as time and not as harm: 5 + 2 = 7 ticks,
  // less the one already used.
  EXPECT_FLOAT_EQ(ice->timeToStop, 5 + 2 - 1) << "the shot's damage is extra ticks";
  // About 5.5 seconds after the spray the chill still holds, and by 6.5 the speed must be back.
  // The status object itself is given until 8 seconds to disappear.
  Seconds(5.5f);
  EXPECT_FLOAT_EQ(nav->speed, 0.4f);
  Seconds(1);
  EXPECT_FLOAT_EQ(nav->speed, 0.8f) << "exactly the recorded speed";
  Seconds(1.5f);
  EXPECT_EQ(StatusCount(orc, "SmartIce"), 0);
}

TEST_F(FlameStatusTest, AChillAndASpeedEffectCombineInEitherOrder) {
  // A berserker's dash (speed ×2.5) starting and ending while chilled, and a chill taken
  // during a dash: each ends on the speed the other leaves.
  for (bool chillFirst : {true, false}) {
    GameObject* orc = Walker("Orc", {0, 0}, 100, 2);
    auto* effects = orc->AddComponent<EffectControl>();
    NavAgent* nav = orc->GetComponent<NavAgent>();
    // The shot's damage is 0, so this chill gets no extra ticks and lasts its base of 5.
    auto chill = [&] {
      GameObject* spray = Flame("Spray", {0, 0}, 0, chilling.get())->gameObject();
      Step(3);
      Destroy(spray);
    };
    if (chillFirst) {
      chill();
      EXPECT_FLOAT_EQ(nav->speed, 1);
      effects->AddEffect("Speed", 1.5f, 2, nullptr);
      Step();
      EXPECT_FLOAT_EQ(nav->speed, 2.5f) << "dashing while chilled";
      Seconds(2.1f);
      EXPECT_FLOAT_EQ(nav->speed, 1) << "the dash ends, still chilled";
    } else {
      // This dash lasts 8 seconds, longer than the chill. The speed goes 2 × 2.5 = 5, is halved to
      // 2.5, returns to 5 when the chill ends and to 2 when the dash ends. Storing one speed and
      // writing it back would lose the other effect.
      effects->AddEffect("Speed", 1.5f, 8, nullptr);
      Step();
      chill();
      EXPECT_FLOAT_EQ(nav->speed, 2.5f) << "chilled while dashing";
    }
    Seconds(5);
    EXPECT_FLOAT_EQ(nav->speed, chillFirst ? 2 : 5) << "the chill ends; chill first: " << chillFirst;
    Seconds(4);
    EXPECT_FLOAT_EQ(nav->speed, 2) << "both over; chill first: " << chillFirst;
    Destroy(orc);
    Step();
  }
}

TEST_F(FlameStatusTest, TheChillsLookFollowsTheColourSafeSwitchAtOnce) {
  GiveChillAMark();
  GameObject* orc = Walker("Orc", {0, 0}, 100, 2);
  SkeletonAnimation* figure = Figure(orc);
  // Three units away is beyond the reach of the spray, whose radius of 0.5 and the walker's 0.3
  // add up to 0.8. This one serves as the untouched comparison.
  GameObject* grunt = Walker("Grunt", {3, 0}, 100, 2);
  SkeletonAnimation* unchilled = Figure(grunt);
  ColourSafe::Set(true);
  GameObject* spray = Flame("Spray", {0, 0}, 0, chilling.get())->gameObject();
  Step(3);
  Destroy(spray);
  SmartIce* ice = orc->transform()->GetChild(1)->GetComponent<SmartIce>();
  ASSERT_NE(ice, nullptr);
  ASSERT_TRUE(ice->mark) << "the copy's mark is its own child";
  EXPECT_EQ(ice->mark->transform()->parent(), ice->transform());
  // The chill's copy goes with its mark when the chill is over: held by handle.
  Ref<GameObject> mark = ice->mark;

  struct Look {
    bool safe;
    bool mark;
  };
  // Switched while chilled, both ways: the tint and the mark change in the same frame.
  for (Look look : {Look{true, true}, Look{false, false}, Look{true, true}}) {
    SCOPED_TRACE(look.safe ? "safe look" : "own look");
    // No step runs after the switch, so the new look has to be applied within Set itself.
    ColourSafe::Set(look.safe);
    EXPECT_EQ(figure->color, ColourSafe::Chill());
    EXPECT_EQ(mark->activeSelf(), look.mark);
    EXPECT_EQ(unchilled->color, Color::White()) << "an enemy that is not chilled keeps its colours";
  }
  ColourSafe::Set(false);
  ColourSafe::Set(true);
  EXPECT_NE(figure->color, Color::White());
  // Six seconds outlast the 5 ticks of a chill without extra time.
  Seconds(6);
  EXPECT_EQ(figure->color, Color::White()) << "the chill is over";
  EXPECT_TRUE(!mark || !mark->activeSelf()) << "no mark shows once the chill is over";
  // Switching both ways once more would show a chill that still answered the switch after its end,
  // since it would tint the figure again.
  ColourSafe::Set(false);
  ColourSafe::Set(true);
  EXPECT_EQ(figure->color, Color::White()) << "a switch after the chill leaves the figure alone";
  EXPECT_TRUE(!mark || !mark->activeSelf());
}

TEST_F(FlameStatusTest, AChillTakenOffALivingUnitGivesItsSpeedBack) {
  GameObject* orc = Walker("Orc", {0, 0}, 100, 2);
  GameObject* spray = Flame("Spray", {0, 0}, 0, chilling.get())->gameObject();
  Step(3);
  Destroy(spray);
  NavAgent* nav = orc->GetComponent<NavAgent>();
  ASSERT_FLOAT_EQ(nav->speed, 1);
  // The status is removed long before its ticks run out, so the speed has to be given back on
  // removal as well as at the normal end.
  Destroy(orc->transform()->GetChild(1)->gameObject());
  Step();
  EXPECT_FLOAT_EQ(nav->speed, 2);
}

}  // namespace
}  // namespace wl
