// The trait enemies of the roster as authored: each template's trait is wired to its own
// parts and works when the enemy walks a road (the cloud on a hit, the lone dash, the
// summons on the witch's and the demon lord's path, the shaman's heal, the dread king's
// touch, the giant's quake, the ram that no defender holds), and every enemy takes status
// effects.

#include <gtest/gtest.h>

#include "combat/ai_state_attack.h"
#include "combat/ai_state_patrol.h"
#include "combat/cloud_on_damage.h"
#include "combat/damage_taker.h"
#include "combat/effect_control.h"
#include "combat/nav_agent.h"
#include "combat/unit_test_kit.h"
#include "combat/witch_swamp.h"
#include "platform/core/engine.h"
#include "platform/core/layer_mask.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collider_2d.h"

namespace wl {
namespace {

// Runs enemies from the real content along one straight road. Spawn puts an enemy on that road,
// Knight puts a passive defender in its way, and Seconds moves time on in fixed frames. The tests
// then read components, or count objects by name, at moments chosen around each trait's timing.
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
    // Starts where most walkers are spawned and runs on to x 30, which leaves room ahead for the
    // longer tests.
    road = testkit::MakePath(engine, "Road", {{-8, 0}, {30, 0}});
  }
  GameObject* Spawn(const char* file, Vector2 at) {
    const GameObject* t = Resources::LoadTemplate(std::string("templates/enemies/") + file);
    // An ASSERT can't be used in a function that returns a value, so a missing template is
    // reported here and null is returned.
    EXPECT_NE(t, nullptr) << file;
    if (!t) return nullptr;
    GameObject* unit = Instantiate(t, Vector3{at.x, at.y, 0}, 0.0f);
    // Takes the template's plain name, so that Named and GameObject::Find can look the unit up
    // without a clone suffix.
    unit->name = t->name;
    unit->GetComponent<AiStatePatrol>()->path = road;
    return unit;
  }
  void Seconds(float s) {
    // The added 0.5 rounds to the nearest frame: 0.1 s gives 5 frames even if the division comes
    // out just under 5.
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine.Frame(0.02f);
  }
  /// A defender standing at `at`: a body, hit points and status effects, nothing else.
  GameObject* Knight(const std::string& name, Vector2 at, int hp = 1000) {
    GameObject* knight = engine.world().CreateObject(name);
    // Kept inactive while it is put together, so it enters play with its tag, layer, radius and
    // hit points already set.
    knight->SetActive(false);
    knight->tag = "Defender";
    knight->layer = LayerMask::NameToLayer("Defender");
    knight->transform()->SetPosition({at.x, at.y, 0});
    knight->AddComponent<CircleCollider2D>()->radius = 0.2f;
    auto* health = knight->AddComponent<DamageTaker>();
    health->hitpoints = health->currentHitpoints = hp;
    knight->AddComponent<EffectControl>();
    knight->SetActive(true);
    return knight;
  }
  static bool Stunned(GameObject* unit) { return unit->GetComponent<EffectControl>()->HasActiveEffect("Stun"); }
  // Matches the whole name, unlike a search for a part, and counts what is in the world now: an
  // effect that has already gone is not included.
  int Named(const std::string& name) {
    int n = 0;
    for (GameObject* go : engine.world().objects()) n += go && go->name == name;
    return n;
  }
};

TEST_F(TraitContentTest, EveryEnemyTakesStatusEffects) {
  // The list is kept by hand, so a new enemy is covered only once its template is added here. The
  // templates are inspected without being spawned, and the component must be on the root itself.
  for (const char* file : {"goblin", "orc_grunt", "wolf", "bandit", "skeleton", "shaman", "armoured_orc", "berserker",
                           "smoke_imp", "hellhound", "swamp_witch", "ogre", "dark_knight", "necromancer", "golem",
                           "assassin", "siege_ram", "warlord", "stone_giant", "demon_lord", "dread_king", "bat",
                           "harpy", "gargoyle", "wyvern", "fire_drake", "storm_dragon"}) {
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
  // One cloud for each of the two hidden units, but a single exhaust for the whole event.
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
  // The speed must still be the authored one at 1.4 s and 2.5 times that at 1.7 s, so the dash has
  // to begin between the two checks.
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
  // The first call falls before 8.3 s and the others follow 2 s apart. The witch is checked at 8.3
  // and 10.3 s and walks again by 12.3 s; the necromancer, with a third call at 12.3 s, walks by
  // 14.3 s.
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
    // The called unit must have been handed the summoner's own path, as nothing in the test sets
    // it.
    EXPECT_EQ(called->GetComponent<AiStatePatrol>()->path.get(), road);
    EXPECT_EQ(Named(c.flash), 1);
    for (int n = 2; n <= c.calls; ++n) {
      Seconds(2);
      EXPECT_EQ(Named(c.called), n);
    }
    Seconds(2);
    EXPECT_TRUE(summoner->GetComponent<NavAgent>()->move);
    EXPECT_GT(called->transform()->position().x, summoner->transform()->position().x) << "the called walk on ahead";
    // The called units share the world with the next case, so they are cleared along with their
    // summoner before another is spawned.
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
  // Read after the hit instead of worked out, so the test holds however much of the 50 gets
  // through. It serves for the far grunt as well, which comes from the same template and took the
  // same hit.
  const int after = health->currentHitpoints;
  Seconds(3.1f);
  // One pulse of 10 fits into the 3.1 s; a second would show as 20.
  EXPECT_EQ(health->currentHitpoints, after + 10);
  EXPECT_EQ(far->GetComponent<DamageTaker>()->currentHitpoints, after) << "out of the aura";
}

TEST_F(TraitContentTest, TheStoneGiantsSecondBlowStunsTheDefendersAroundIt) {
  GameObject* giant = Spawn("stone_giant", {-3, 0});
  GameObject* first = Knight("First", {0, 0});
  GameObject* beside = Knight("Beside", {0.3f, 0.8f});
  GameObject* far = Knight("Far", {2.5f, 0});
  bool stunnedEarly = false;
  // Runs until the second blow brings 1000 down by way of 960 to 920, or for 1000 frames (20 s) at
  // most. A stun is noted only while the points are above 920, so one that arrives with the second
  // blow isn't taken for an early one.
  for (int i = 0; i < 50 * 20 && first->GetComponent<DamageTaker>()->currentHitpoints > 920; ++i) {
    engine.Frame(0.02f);
    if (first->GetComponent<DamageTaker>()->currentHitpoints > 920) stunnedEarly |= Stunned(first);
  }
  EXPECT_FALSE(stunnedEarly) << "the first blow is a plain one";
  EXPECT_EQ(first->GetComponent<DamageTaker>()->currentHitpoints, 920) << "two blows of 40";
  // A few more frames let the stun and its effects appear after the blow. Beside stands about 0.85
  // from First and is caught, while Far at 2.5 is not.
  Seconds(0.05f);
  EXPECT_TRUE(Stunned(first));
  EXPECT_TRUE(Stunned(beside));
  EXPECT_FALSE(Stunned(far));
  EXPECT_EQ(Named("GroundCrack(Clone)"), 1);
  EXPECT_EQ(Named("StunStars(Clone)"), 2) << "stars over the stunned";
  EXPECT_LT(giant->transform()->position().x, 0) << "it stood to fight";
}

TEST_F(TraitContentTest, TheSiegeRamRollsThroughADefenderAndKnocksItDown) {
  GameObject* ram = Spawn("siege_ram", {-2, 0});
  GameObject* knight = Knight("Knight", {0, 0}, 100);
  bool knocked = false;
  for (int i = 0; i < 50 * 15; ++i) {
    engine.Frame(0.02f);
    // Remembered over the whole run of 750 frames (15 s), because the stun may have worn off by
    // the end.
    knocked |= Stunned(knight);
  }
  EXPECT_TRUE(knocked);
  // 100 - 2 * 18 = 64, so a third knock would fail the test as surely as a missing one.
  EXPECT_EQ(knight->GetComponent<DamageTaker>()->currentHitpoints, 64)
      << "knocks of 18: once at the first touch, again when it got up still in the way";
  EXPECT_GT(ram->transform()->position().x, 1.5f) << "nobody held it";
  EXPECT_EQ(ram->GetComponent<AiStateAttack>(), nullptr);
}

TEST_F(TraitContentTest, TheDreadKingsTouchMendsTheHurtBesideHim) {
  GameObject* king = Spawn("dread_king", {-8, 0});
  GameObject* escort = Spawn("orc_grunt", {-7.7f, 0});
  Seconds(0.1f);
  auto* health = escort->GetComponent<DamageTaker>();
  health->TakeDamage(80);
  Seconds(0.1f);
  EXPECT_EQ(health->currentHitpoints, health->hitpoints - 20) << "60 back at once";
  auto* own = king->GetComponent<DamageTaker>();
  own->TakeDamage(500);
  Seconds(2.1f);
  // 500 lost and 60 mended leaves 440 missing. The wait is longer than for the escort, and only
  // one touch may land on him within it.
  EXPECT_EQ(own->currentHitpoints, own->hitpoints - 440) << "his own body touches him too";
}

TEST_F(TraitContentTest, TheDemonLordCallsSmokeImpsOntoItsRoad) {
  Spawn("demon_lord", {-8, 0});
  // The checks fall at 8.3, 12.3 and 16.3 s: one imp, then two, then still two.
  Seconds(8.3f);
  EXPECT_EQ(Named("SmokeImp"), 1);
  Seconds(4);
  EXPECT_EQ(Named("SmokeImp"), 2) << "two calls a standing phase, 2 s apart";
  Seconds(4);
  EXPECT_EQ(Named("SmokeImp"), 2) << "no third call in the same phase";
}

}  // namespace
}  // namespace wl
