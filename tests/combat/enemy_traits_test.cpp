// Enemy traits on real sensors and colliders: the speed-up of a lone runner, the cloud a
// hurt enemy hides its friends in, and the summoner's walking and standing phases.

#include <gtest/gtest.h>

#include "battle/capture_point.h"
#include "combat/ai_behavior.h"
#include "combat/ai_state_idle.h"
#include "combat/ai_state_patrol.h"
#include "combat/ai_trigger_alone.h"
#include "combat/alone_speed_up.h"
#include "combat/cloud_on_damage.h"
#include "combat/clouded.h"
#include "combat/combat_test_kit.h"
#include "combat/effect_control.h"
#include "combat/witch_swamp.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace wl {
namespace {

// --- Speed-up when alone ---------------------------------------------------------------

struct AloneSpeedUpTest : combattest::CombatTest {
  GameObject* runner = nullptr;
  NavAgent* nav = nullptr;

  // The runner stands still at the origin, so the distance to a friend is set by the test alone.
  // The sensor is a child with a radius of 1, and it reports to the trait through its receivers.
  void SetUp() override {
    CombatTest::SetUp();
    runner = Build("Berserker", nullptr, [&](GameObject* go) {
      go->tag = "Enemy";
      go->AddComponent<CircleCollider2D>()->radius = 0.2f;
      nav = go->AddComponent<NavAgent>();
      nav->speed = 0.5f;
      // Only the speed value is under test. A moving runner would leave its company behind and
      // upset the distances.
      nav->move = false;
      // The host tells the sensor which body is the runner's own.
      auto* ai = go->AddComponent<AiBehavior>();
      ai->defaultState = go->AddComponent<AiStateIdle>();
      go->AddComponent<EffectControl>();
      auto* trait = go->AddComponent<AloneSpeedUp>();
      Build("Alone", go->transform(), [&](GameObject* sensor) {
        sensor->AddComponent<CircleCollider2D>()->radius = 1;
        auto* alone = sensor->AddComponent<AiTriggerAlone>();
        alone->aloneDuration = 1;
        alone->tags = {"Enemy"};
        alone->receivers.emplace_back(trait);
      });
    });
  }
};

// The lone time of 1 s is checked on both sides, at 0.9 s and 1.1 s. The speed then becomes 0.5 *
// (1 + 2) = 1.5. A friend at 5 is outside the sensor, one at 0.5 is inside it.
TEST_F(AloneSpeedUpTest, RunsThreeTimesAsFastOnceAloneAndSlowsAtTheFirstCompany) {
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(nav->speed, 0.5f) << "not alone long enough yet";
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(nav->speed, 1.5f) << "the default speed-up of 2 triples the speed";
  GameObject* friend_ = Enemy("Goblin", {5, 0});
  Step(3);
  EXPECT_FLOAT_EQ(nav->speed, 1.5f);
  friend_->transform()->SetPosition({0.5f, 0, 0});
  Step();  // the contact ends the lone run on this step…
  Step();  // …and the speed drops at the next
  EXPECT_FLOAT_EQ(nav->speed, 0.5f);
  friend_->transform()->SetPosition({5, 0, 0});
  // The lone time is counted afresh once the friend has left, so a full second has to pass again.
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(nav->speed, 1.5f) << "alone again";
}

// The knight stands well inside the sensor, but its tag is not in the sensor's list, so the runner
// still counts as alone.
TEST_F(AloneSpeedUpTest, CompanyOfAnotherTagDoesNotCount) {
  Enemy("Knight", {0.5f, 0}, 10, "Defender");
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(nav->speed, 1.5f);
}

// --- Clouding on a hit ------------------------------------------------------------------

struct CloudTest : combattest::CombatTest {
  // Both templates are owned by the fixture and stay out of the world; the tests count only their
  // copies, by the "(Clone)" names.
  std::unique_ptr<GameObject> cloudTemplate = std::make_unique<GameObject>("Cloud");
  std::unique_ptr<GameObject> exhaust = std::make_unique<GameObject>("Exhaust");
  GameObject* imp = nullptr;
  CloudOnDamage* cloud = nullptr;

  // The imp sits at the origin and clouds units tagged "Enemy" within a radius of 1. Its 100
  // hitpoints let it survive the single-point hits that set the cloud off.
  void SetUp() override {
    CombatTest::SetUp();
    cloudTemplate->AddComponent<Clouded>();
    imp = Build("SmokeImp", nullptr, [&](GameObject* go) {
      go->tag = "Enemy";
      go->AddComponent<CircleCollider2D>()->radius = 0.2f;
      auto* health = go->AddComponent<DamageTaker>();
      health->hitpoints = 100;
      health->isTrigger = true;
      cloud = go->AddComponent<CloudOnDamage>();
      cloud->radius = 1;
      cloud->tags = {"Enemy"};
      cloud->cloudPrefab = cloudTemplate->GetComponent<Clouded>();
      cloud->exhaustFX = exhaust.get();
    });
    Step();
  }
  // A cloud hides a unit by switching its collider off, so the collider's state tells whether the
  // unit is hidden.
  static bool Touchable(GameObject* unit) { return unit->GetComponent<Collider2D>()->enabled(); }
  void Hit(int damage = 1) { imp->GetComponent<DamageTaker>()->TakeDamage(damage); }
};

// Near, at 0.8, is inside the radius of 1 and Far, at 3, is outside. The knight is close enough
// but has the wrong tag. Together with the imp itself that makes two clouds.
TEST_F(CloudTest, AHitCloudsTheAcceptedUnitsAroundForItsDuration) {
  GameObject* near = Enemy("Near", {0.8f, 0});
  GameObject* far = Enemy("Far", {3, 0});
  GameObject* knight = Enemy("Knight", {0.5f, 0}, 10, "Defender");
  Step();
  Hit();
  EXPECT_EQ(cloud->myState, CloudOnDamage::MyState::Clouded);
  EXPECT_EQ(CountNamed("Exhaust(Clone)"), 1);
  Step();
  EXPECT_FALSE(Touchable(imp)) << "its own body is among the clouded";
  EXPECT_FALSE(Touchable(near));
  EXPECT_TRUE(Touchable(far));
  EXPECT_TRUE(Touchable(knight)) << "not an accepted tag";
  EXPECT_EQ(CountNamed("Cloud(Clone)"), 2);
  GameObject* sensorFinds = nullptr;
  // The circle of radius 2 around the origin would easily reach Near at 0.8, so only its
  // switched-off collider can keep it out of the result.
  for (Collider2D* c : Physics2D::OverlapCircleAll({0, 0}, 2))
    if (c->gameObject() == near) sensorFinds = near;
  EXPECT_EQ(sensorFinds, nullptr) << "no query finds a clouded unit";
  // The cloud lasts 3 s: it is still on shortly before that time and lifted shortly after,
  // together with its visuals.
  Seconds(2.8f);
  EXPECT_FALSE(Touchable(near));
  Seconds(0.3f);
  EXPECT_TRUE(Touchable(imp));
  EXPECT_TRUE(Touchable(near));
  EXPECT_EQ(CountNamed("Cloud(Clone)"), 0);
  EXPECT_EQ(CountNamed("Exhaust(Clone)"), 0);
}

// The hits fall at 0, 1, 3.5, 7.5 and 8.5 s. The second lands during the cloud, the third and
// fourth during the cooldown, and only the first and last raise a cloud.
TEST_F(CloudTest, HitsDuringTheCloudAndTheCooldownCloudNoMore) {
  LogCapture log;
  Hit();
  Seconds(1);
  Hit();
  EXPECT_EQ(CountNamed("Exhaust(Clone)"), 1);
  Seconds(2.5f);
  EXPECT_EQ(cloud->myState, CloudOnDamage::MyState::Cooldown);
  Hit();
  Seconds(4);
  Hit();
  EXPECT_EQ(CountNamed("Cloud(Clone)"), 0) << "still cooling down 7.5 s after the first hit";
  Seconds(1);
  EXPECT_EQ(cloud->myState, CloudOnDamage::MyState::WaitForDamage);
  Hit();
  EXPECT_EQ(cloud->myState, CloudOnDamage::MyState::Clouded);
  EXPECT_EQ(CountNamed("Exhaust(Clone)"), 1);
  int clouds = 0;
  // Searching backwards from position 0 can match only at the start of the line, so this counts
  // the lines that begin with the text.
  for (const LogLine& line : log.lines()) clouds += line.text.rfind("CloudOnDamage: SmokeImp clouds", 0) == 0;
  EXPECT_EQ(clouds, 2);
}

// The blow takes all 100 hitpoints, so the trait must stay in its waiting state and start no cloud
// for a dying unit.
TEST_F(CloudTest, AKillingBlowCloudsNobody) {
  Hit(100);
  EXPECT_EQ(cloud->myState, CloudOnDamage::MyState::WaitForDamage);
  EXPECT_EQ(CountNamed("Cloud(Clone)"), 0);
}

// When a cloud lifts it switches colliders back on, which must not happen to a corpse. At 3.5 s
// the cloud is over: the living imp can be touched again, the dead neighbour cannot.
TEST_F(CloudTest, AUnitThatDiesUnderTheCloudStaysSwitchedOff) {
  GameObject* near = Enemy("Near", {0.5f, 0}, 10);
  // A figure keeps the corpse in the scene while it plays its death.
  auto* figure = near->AddComponent<AnimationSkeleton>();
  figure->skeletonAnimation = near->AddComponent<SkeletonAnimation>();
  near->GetComponent<DamageTaker>()->AnimationSkeleton = figure;
  Step();
  Hit();
  Step();
  // A kill by a blow that ignores colliders (a projectile already on its way).
  near->GetComponent<DamageTaker>()->TakeDamage(10);
  Seconds(3.5f);
  EXPECT_FALSE(Touchable(near));
  EXPECT_TRUE(Touchable(imp));
}

// The first cloud runs from 0 to 3 s, the second from 2 to 5 s. At 3.5 s one of them is still on,
// so the end of the first must not give the collider back; at 5.5 s both are over.
TEST_F(CloudTest, OverlappingCloudsKeepTheUnitHiddenUntilTheLastLifts) {
  GameObject* near = Enemy("Near", {0.5f, 0});
  Step();
  Hit();
  Seconds(2);
  // A second cloud hung directly on the unit, since the imp itself could not raise another one
  // during its cooldown.
  Build("Puff", near->transform(), [&](GameObject* go) { go->AddComponent<Clouded>()->duration = 3; });
  Seconds(1.5f);
  EXPECT_FALSE(Touchable(near)) << "the first cloud lifted, the second is still on";
  Seconds(2);
  EXPECT_TRUE(Touchable(near));
}

// The keep covers x from 2.5 to 3.5, and the unit is put at 2.9 for a single step. Its collider is
// off at that moment, so the keep cannot rely on an ordinary contact to notice it.
TEST_F(CloudTest, AUnitWalkingThroughTheKeepUnderItsCloudIsStillTaken) {
  Build("Keep", nullptr, [&](GameObject* go) {
    go->transform()->SetPosition({3, 0, 0});
    auto* body = go->AddComponent<CircleCollider2D>();
    body->radius = 0.5f;
    body->isTrigger = true;
    go->AddComponent<CapturePoint>();
  });
  // Held by handle because the keep may destroy the unit during the test; the handle can be tested
  // before it is used again.
  Ref<GameObject> near(Enemy("Near", {0.8f, 0}));
  Step();
  Hit();
  Step();
  ASSERT_FALSE(Touchable(near.get()));
  // Across the keep within the cloud's time, one step inside it, and out beyond (if it is
  // still there: the keep removes what it takes at the end of that step).
  near->transform()->SetPosition({2.9f, 0, 0});
  Step();
  if (near) near->transform()->SetPosition({4.5f, 0, 0});
  Step();
  EXPECT_EQ(CountNamed("Near"), 0) << "taken, not left standing at its road's end";
  EXPECT_EQ(CountNamed("SmokeImp"), 1) << "the imp far from the keep stays";
}

// Tags are compared whole: "FlyingEnemy" is refused although it contains the accepted "Enemy".
TEST_F(CloudTest, TagFilter) {
  EXPECT_FALSE(cloud->IsTagAllowed("FlyingEnemy"));
  cloud->tags.clear();
  EXPECT_TRUE(cloud->IsTagAllowed("FlyingEnemy")) << "an empty list accepts every tag";
}

// --- Summoning --------------------------------------------------------------------------

struct SummonTest : ::testing::Test {
  // Declared first, so the engine is built before the other members and destroyed after them.
  Engine engine{combattest::RealContent()};
  std::unique_ptr<GameObject> imp = std::make_unique<GameObject>("Imp");
  std::unique_ptr<GameObject> flash = std::make_unique<GameObject>("Flash");
  Pathway* path = nullptr;
  GameObject* witch = nullptr;
  WitchSwamp* swamp = nullptr;
  NavAgent* nav = nullptr;
  SkeletonAnimation* player = nullptr;
  LogCapture log;

  // The witch is switched off while she is put together, so her components find their fields and
  // each other already set when she wakes. The figure is her child and carries the animation
  // player that the tests read.
  void SetUp() override {
    engine.clock().fixedDeltaTime = combattest::kStep;
    testkit::MakeBus(engine);
    imp->AddComponent<AiStatePatrol>();
    path = testkit::MakePath(engine, "Road", {{0, 0}, {40, 0}});
    witch = engine.world().CreateObject("SwampWitch");
    witch->SetActive(false);
    witch->tag = "Enemy";
    auto* health = witch->AddComponent<DamageTaker>();
    health->hitpoints = 10;
    nav = witch->AddComponent<NavAgent>();
    nav->speed = 0.5f;
    auto* skeleton = witch->AddComponent<AnimationSkeleton>();
    skeleton->NameOfActionAttack1 = "attack";
    skeleton->NameOfActionAttack2 = "";
    skeleton->NameOfActionDie1 = "die";
    skeleton->NameOfActionDie2 = "";
    auto* ai = witch->AddComponent<AiBehavior>();
    auto* patrol = witch->AddComponent<AiStatePatrol>();
    patrol->path = path;
    ai->defaultState = patrol;
    swamp = witch->AddComponent<WitchSwamp>();  // after the AI, as on the templates
    swamp->navAgent = nav;
    swamp->damgeTaker = health;
    swamp->AnimationSkeleton = skeleton;
    swamp->Swapm = imp.get();
    swamp->Effect = flash.get();
    GameObject* figure = engine.world().CreateObject("Figure");
    figure->transform()->SetParent(witch->transform());
    player = figure->AddComponent<SkeletonAnimation>();
    player->skeletonData = "skeletons/orc_grunt";
    player->initialAnimation = "move";
    witch->SetActive(true);
  }
  // Takes a point on the level clock, not a duration: Until(8.1f) after Until(7.9f) runs just 0.2
  // s more, and a time already past runs nothing.
  void Until(float levelTime) {
    while (Time::timeSinceLevelLoad() < levelTime) engine.Frame(combattest::kStep);
  }
  // Summoned units are named "Imp" without the "(Clone)" ending that the flashes keep. The
  // template has the same name but is not in the world, so it is not counted. The list can hold
  // empty slots, hence the null check.
  int Summoned() const {
    int n = 0;
    for (GameObject* go : const_cast<Engine&>(engine).world().objects()) n += go && go->name == "Imp";
    return n;
  }
  int Flashes() const {
    int n = 0;
    for (GameObject* go : const_cast<Engine&>(engine).world().objects()) n += go && go->name == "Flash(Clone)";
    return n;
  }
};

// She walks until 8 s, summons at 8 s and 10 s and walks on at 12 s. Another 8 s of walking puts
// the third summon at 20 s. Each change is checked 0.1 s before or after it is due.
TEST_F(SummonTest, WalksEightSecondsThenSummonsTwoTwoSecondsApartAndWalksOn) {
  Until(0.1f);
  EXPECT_TRUE(nav->move) << "the first frame starts the walk";
  EXPECT_EQ(player->AnimationName(), "move");
  Until(7.9f);
  EXPECT_EQ(Summoned(), 0);
  EXPECT_TRUE(nav->move);
  Until(8.1f);
  EXPECT_FALSE(nav->move) << "standing to summon";
  EXPECT_EQ(Summoned(), 1);
  EXPECT_EQ(Flashes(), 1);
  EXPECT_EQ(player->AnimationName(), "attack");
  Until(9.9f);
  EXPECT_EQ(Summoned(), 1);
  Until(10.1f);
  EXPECT_EQ(Summoned(), 2);
  EXPECT_FALSE(nav->move);
  Until(12.1f);
  EXPECT_TRUE(nav->move) << "walks again 2 s after the second summon";
  EXPECT_EQ(player->AnimationName(), "move");
  EXPECT_EQ(Summoned(), 2);
  Until(19.9f);
  EXPECT_EQ(Summoned(), 2);
  Until(20.1f);
  EXPECT_EQ(Summoned(), 3);
  EXPECT_TRUE(log.Contains("WitchSwamp: SwampWitch summons Imp"));
}

// The witch stands still while summoning, so at 8.1 s she is still where the imp appeared and the
// positions can be compared directly. Eight seconds at 0.5 make about 4 units; 3.5 leaves room for
// the start.
TEST_F(SummonTest, SummonsStartWhereTheWitchStandsOnHerPath) {
  Until(8.1f);
  GameObject* summoned = nullptr;
  for (GameObject* go : engine.world().objects())
    if (go && go->name == "Imp") summoned = go;
  ASSERT_NE(summoned, nullptr);
  EXPECT_EQ(summoned->GetComponent<AiStatePatrol>()->path.get(), path);
  const Vector3 at = witch->transform()->position();
  EXPECT_GT(at.x, 3.5f) << "she walked about 8 s at 0.5";
  EXPECT_FLOAT_EQ(summoned->transform()->position().x, at.x);
  EXPECT_FLOAT_EQ(summoned->transform()->position().y, at.y);
}

// Left alone, she would have summoned at 8, 10, 20 and 22 s, four in all by 30 s. The event comes
// while she stands, so her movement stays off as well.
TEST_F(SummonTest, StopSwampUnitEndsSummoningForGood) {
  Until(8.1f);
  ASSERT_EQ(Summoned(), 1);
  EventManager::TriggerEvent("StopSwampUnit", nullptr, std::string(""));
  EXPECT_FALSE(swamp->canSwampUnit);
  Until(30);
  EXPECT_EQ(Summoned(), 1);
  EXPECT_FALSE(nav->move) << "no phase changes either";
}

// The blow takes all 10 hitpoints between the first summon and the second, due at 10 s. At 10.5 s
// that moment has passed with no new imp, and the death animation is still the one playing.
TEST_F(SummonTest, AWitchKilledWhileStandingSummonsNoMore) {
  Until(8.1f);
  ASSERT_EQ(Summoned(), 1);
  witch->GetComponent<DamageTaker>()->TakeDamage(10);
  Until(10.5f);
  EXPECT_EQ(Summoned(), 1);
  EXPECT_EQ(player->AnimationName(), "die") << "the death is not overplayed by a summoning pose";
}

}  // namespace
}  // namespace wl
