// The trait enemies of the roster as authored: each template's trait is wired to its own
// parts and works when the enemy walks a road (the cloud on a hit, the lone dash, the
// summons on the witch's path, the shaman's heal), and every enemy takes status effects.

#include <gtest/gtest.h>

#include "combat/ai_state_patrol.h"
#include "combat/cloud_on_damage.h"
#include "combat/damage_taker.h"
#include "combat/effect_control.h"
#include "combat/nav_agent.h"
#include "combat/unit_test_kit.h"
#include "combat/witch_swamp.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"

namespace wl {
namespace {

struct TraitContentTest : ::testing::Test {
  Engine engine{[] {
    EngineConfig c;
    c.contentDir = WARDLINE_SOURCE_DIR "/content";
    return c;
  }()};
  Pathway* road = nullptr;

  void SetUp() override {
    engine.clock().fixedDeltaTime = 0.02f;
    testkit::MakeBus(engine);
    road = testkit::MakePath(engine, "Road", {{-8, 0}, {30, 0}});
  }
  GameObject* Spawn(const char* file, Vector2 at) {
    const GameObject* t = Resources::LoadTemplate(std::string("templates/enemies/") + file);
    EXPECT_NE(t, nullptr) << file;
    if (!t) return nullptr;
    GameObject* unit = Instantiate(t, Vector3{at.x, at.y, 0}, 0.0f);
    unit->name = t->name;
    unit->GetComponent<AiStatePatrol>()->path = road;
    return unit;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine.Frame(0.02f);
  }
  int Named(const std::string& name) {
    int n = 0;
    for (GameObject* go : engine.world().objects()) n += go && go->name == name;
    return n;
  }
};

TEST_F(TraitContentTest, EveryEnemyTakesStatusEffects) {
  for (const char* file : {"goblin", "orc_grunt", "wolf", "bandit", "skeleton", "shaman", "armoured_orc", "berserker",
                           "smoke_imp", "hellhound", "swamp_witch", "ogre", "dark_knight", "necromancer", "golem",
                           "assassin", "warlord", "bat", "harpy"}) {
    SCOPED_TRACE(file);
    const GameObject* t = Resources::LoadTemplate(std::string("templates/enemies/") + file);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->GetComponent<EffectControl>(), nullptr) << "slows and stuns find the unit's root";
  }
}

TEST_F(TraitContentTest, TheSmokeImpHidesItselfAndItsFriendsWhenHit) {
  GameObject* imp = Spawn("smoke_imp", {-8, 0});
  GameObject* friend_ = Spawn("orc_grunt", {-7.5f, 0});
  Seconds(0.1f);
  imp->GetComponent<DamageTaker>()->TakeDamage(5);
  Seconds(0.1f);
  EXPECT_FALSE(imp->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(friend_->GetComponent<Collider2D>()->enabled());
  EXPECT_EQ(Named("SmokeCloud(Clone)"), 2);
  EXPECT_EQ(Named("SmokeExhaust(Clone)"), 1);
  Seconds(3.2f);
  EXPECT_TRUE(imp->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(friend_->GetComponent<Collider2D>()->enabled());
  EXPECT_EQ(imp->GetComponent<CloudOnDamage>()->myState, CloudOnDamage::MyState::Cooldown);
}

TEST_F(TraitContentTest, TheBerserkerDashesWhenAloneAndWalksInCompany) {
  GameObject* runner = Spawn("berserker", {-8, 0});
  const float walk = runner->GetComponent<NavAgent>()->speed;
  Seconds(1.4f);
  EXPECT_FLOAT_EQ(runner->GetComponent<NavAgent>()->speed, walk);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(runner->GetComponent<NavAgent>()->speed, walk * 2.5f);
  // A grunt walking just ahead keeps it company from then on.
  Vector3 at = runner->transform()->position();
  Spawn("orc_grunt", {at.x + 0.6f, 0});
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(runner->GetComponent<NavAgent>()->speed, walk);
}

TEST_F(TraitContentTest, SummonersCallTheirKindOntoTheirRoad) {
  struct Case {
    const char *summoner, *called, *flash;
    int calls;  // a standing phase's calls, 2 s apart
  };
  const Case cases[] = {{"swamp_witch", "Goblin", "SummonFlash(Clone)", 2},
                        {"necromancer", "Skeleton", "RaiseDead(Clone)", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summoner);
    GameObject* summoner = Spawn(c.summoner, {-8, 0});
    Seconds(0.2f);
    EXPECT_TRUE(summoner->GetComponent<NavAgent>()->move) << "walks first";
    Seconds(8.1f);
    EXPECT_FALSE(summoner->GetComponent<NavAgent>()->move) << "and stands to summon";
    ASSERT_EQ(Named(c.called), 1);
    GameObject* called = GameObject::Find(c.called);
    ASSERT_NE(called, nullptr);
    EXPECT_EQ(called->GetComponent<AiStatePatrol>()->path.get(), road);
    EXPECT_EQ(Named(c.flash), 1);
    for (int n = 2; n <= c.calls; ++n) {
      Seconds(2);
      EXPECT_EQ(Named(c.called), n);
    }
    Seconds(2);
    EXPECT_TRUE(summoner->GetComponent<NavAgent>()->move);
    EXPECT_GT(called->transform()->position().x, summoner->transform()->position().x) << "the called walk on ahead";
    for (GameObject* go : engine.world().objects())
      if (go && (go == summoner || go->name == c.called)) Destroy(go);
    Seconds(0.1f);
  }
}

TEST_F(TraitContentTest, TheShamanHealsTheHurtAroundIt) {
  Spawn("shaman", {-8, 0});
  GameObject* hurt = Spawn("orc_grunt", {-7.2f, 0});
  GameObject* far = Spawn("orc_grunt", {-3, 0});
  Seconds(0.1f);
  auto* health = hurt->GetComponent<DamageTaker>();
  health->TakeDamage(50);
  far->GetComponent<DamageTaker>()->TakeDamage(50);
  const int after = health->currentHitpoints;
  Seconds(3.1f);
  EXPECT_EQ(health->currentHitpoints, after + 10);
  EXPECT_EQ(far->GetComponent<DamageTaker>()->currentHitpoints, after) << "out of the aura";
}

}  // namespace
}  // namespace wl
