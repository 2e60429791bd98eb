// The authored enemy roster and Map1's waves: every template is complete and consistent
// with the kill statistics, its figure has the animations it names, it dies properly, and
// Map1's waves only use kinds its level manager can restore, in a rising curve.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/spawn_point.h"
#include "combat/ai_behavior.h"
#include "combat/ai_state_patrol.h"
#include "combat/animation_skeleton.h"
#include "combat/damage_taker.h"
#include "combat/heath_bar.h"
#include "combat/sprite_sorting.h"
#include "combat/unit_test_kit.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/engine.h"
#include "platform/core/layer_mask.h"
#include "platform/core/resources.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/price.h"
#include "uikit/delay_to_destroy_on_start.h"

namespace wl {
namespace {

// The macro must be defined by the build as a quoted string, because it is joined to "/content" as
// neighbouring literals.
const std::string kContent = WARDLINE_SOURCE_DIR "/content";

// Sets which bounty range a kind must fall in; see BountyFits.
enum class Role { Swarm, Baseline, Elite, Boss };

// One expected row of the roster. The file is the template's name under templates/enemies, and the
// id must equal the one in the template's DamageTaker, which ties the kind to the kill statistics.
struct Kind {
  const char* file;
  int id;
  bool flying;
  Role role;
  /// Index in the ground or flying pool of the game's content direction.
  int pool;
};

// Ids, roles and pool places after the roster of the game's content direction.
const Kind kRoster[] = {
    {"goblin", 1, false, Role::Swarm, 0},          {"orc_grunt", 2, false, Role::Baseline, 1},
    {"wolf", 3, false, Role::Baseline, 2},         {"bandit", 4, false, Role::Baseline, 3},
    {"skeleton", 5, false, Role::Swarm, 4},        {"shaman", 6, false, Role::Baseline, 5},
    {"armoured_orc", 7, false, Role::Elite, 6},    {"berserker", 8, false, Role::Baseline, 7},
    {"smoke_imp", 9, false, Role::Baseline, 8},    {"hellhound", 10, false, Role::Elite, 9},
    {"swamp_witch", 11, false, Role::Elite, 10},   {"ogre", 12, false, Role::Elite, 11},
    {"dark_knight", 13, false, Role::Elite, 12},   {"necromancer", 14, false, Role::Elite, 13},
    {"golem", 15, false, Role::Elite, 14},         {"assassin", 16, false, Role::Elite, 15},
    {"siege_ram", 17, false, Role::Elite, 16},     {"warlord", 18, false, Role::Boss, 17},
    {"stone_giant", 19, false, Role::Boss, 18},    {"demon_lord", 20, false, Role::Boss, 19},
    {"dread_king", 21, false, Role::Boss, 20},     {"bat", 22, true, Role::Swarm, 0},
    {"harpy", 23, true, Role::Baseline, 1},        {"gargoyle", 24, true, Role::Elite, 2},
    {"wyvern", 25, true, Role::Baseline, 3},       {"fire_drake", 26, true, Role::Elite, 4},
    {"storm_dragon", 27, true, Role::Boss, 5},
};

/// Whether `list` ("res:templates/enemies/<file>" entries) holds only kinds of the ground (or
/// flying) pool, each once, in pool order: the endless stream and the save restore read it so.
::testing::AssertionResult InPoolOrder(const std::vector<std::string>& list, bool flying) {
  // Starts below the first index, so a list may begin with pool place 0.
  int last = -1;
  for (const std::string& entry : list) {
    const Kind* kind = nullptr;
    for (const Kind& k : kRoster)
      if (entry == std::string("res:templates/enemies/") + k.file) kind = &k;
    if (!kind) return ::testing::AssertionFailure() << entry << " is no kind of the roster";
    if (kind->flying != flying) return ::testing::AssertionFailure() << entry << " is in the wrong pool";
    // Equal places fail as well, which is how a kind listed twice is caught. Gaps are fine:
    // goblin, orc_grunt, wolf, armoured_orc, warlord has places 0, 1, 2, 6, 17 and passes.
    if (kind->pool <= last) return ::testing::AssertionFailure() << entry << " breaks the pool order";
    last = kind->pool;
  }
  return ::testing::AssertionSuccess();
}

// The ranges leave gaps on purpose of the check: a bounty of 9, or one from 31 to 99, fits no role
// at all. Only bosses have no upper limit.
bool BountyFits(Role role, int bounty) {
  switch (role) {
    case Role::Swarm: return bounty >= 1 && bounty <= 3;
    case Role::Baseline: return bounty >= 4 && bounty <= 8;
    case Role::Elite: return bounty >= 10 && bounty <= 30;
    case Role::Boss: return bounty >= 100;
  }
  // Reached only by a value that is none of the four roles.
  return false;
}

// Points the engine at the project's own content folder, so the tests read the same files as the
// game.
EngineConfig RealContent() {
  EngineConfig c;
  c.contentDir = kContent;
  return c;
}

struct RosterTest : ::testing::Test {
  Engine engine{RealContent()};
  // Returns the template itself, not a copy in the world, hence const. The tests below read its
  // authored values directly, and only the death test creates units from it.
  const GameObject* Load(const Kind& k) {
    return Resources::LoadTemplate(std::string("templates/enemies/") + k.file);
  }
};

TEST_F(RosterTest, EveryTemplateLoadsWhole) {
  std::set<std::string> names;
  for (const Kind& k : kRoster) {
    SCOPED_TRACE(k.file);
    const GameObject* t = Load(k);
    ASSERT_NE(t, nullptr);
    // insert reports false when the name is already in the set, so two kinds sharing a name fail
    // here even if their files differ.
    EXPECT_TRUE(names.insert(t->name).second) << "template names tell kinds apart in saves";
    // Instantiate adds this suffix to the names of copies, so a template carrying it could be
    // mistaken for one.
    EXPECT_EQ(t->name.find("(Clone)"), std::string::npos);
    EXPECT_EQ(t->tag, k.flying ? "FlyingEnemy" : "Enemy");
    EXPECT_EQ(t->layer, LayerMask::NameToLayer("Enemy"));

    auto* health = t->GetComponent<DamageTaker>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->id, k.id);
    EXPECT_GT(health->hitpoints, 0);
    EXPECT_GE(health->endlessDelayAfterSwamp, 1);
    // Must stop the test here, because the next line and the sorting check below reach through
    // this reference.
    ASSERT_TRUE(health->heathBar);
    EXPECT_TRUE(health->heathBar->healbarred && health->heathBar->healbaryal && health->heathBar->healbarbgm);

    auto* price = t->GetComponent<Price>();
    ASSERT_NE(price, nullptr) << "no bounty, no kill reward";
    EXPECT_TRUE(BountyFits(k.role, price->price)) << "bounty " << price->price;

    auto* nav = t->GetComponent<NavAgent>();
    ASSERT_NE(nav, nullptr);
    EXPECT_GT(nav->speed, 0);

    auto* ai = t->GetComponent<AiBehavior>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->defaultState.get(), t->GetComponent<AiStatePatrol>()) << "enemies start patrolling";

    auto* sorting = t->GetComponent<SpriteSorting>();
    ASSERT_NE(sorting, nullptr);
    // Sorting has to move the same bar that the damage code updates, or the bar shown would be
    // drawn at the wrong depth.
    EXPECT_EQ(sorting->heathBar.get(), health->heathBar.get());

    auto* body = t->GetComponent<CircleCollider2D>();
    ASSERT_NE(body, nullptr) << "capture points and towers find enemies by their body";
    EXPECT_TRUE(body->isTrigger);

    // Only the body may sit on the enemy layer: tower skills take every collider there for an enemy.
    for (auto* c : t->GetComponentsInChildren<Collider2D>(true)) {
      if (c->gameObject() != t) {
        EXPECT_NE(c->gameObject()->layer, LayerMask::NameToLayer("Enemy")) << c->gameObject()->name;
      }
    }
  }
  // The message after the check is evaluated only on failure, so front() is never called on an
  // empty list.
  EXPECT_TRUE(engine.resources().errors().empty()) << engine.resources().errors().front();
}

TEST_F(RosterTest, EachFigureHasTheAnimationsItsLinkNames) {
  for (const Kind& k : kRoster) {
    SCOPED_TRACE(k.file);
    const GameObject* t = Load(k);
    ASSERT_NE(t, nullptr);
    auto* link = t->GetComponent<AnimationSkeleton>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->skeletonAnimation);
    std::string error;
    // The link stores the skeleton's path relative to the content folder and without its
    // extension. On failure the loader leaves the reason in error.
    auto data = SkeletonData::LoadFile(kContent + "/" + link->skeletonAnimation->skeletonData + ".json", error);
    ASSERT_TRUE(data) << error;
    // Loops over pointers to the six name fields, so a failure can print the name itself. An empty
    // name means the figure has no such action and is skipped.
    for (const std::string* name : {&link->NameOfActionMove, &link->NameOfActionAttack1, &link->NameOfActionAttack2,
                                    &link->NameOfActionDie1, &link->NameOfActionDie2, &link->NameOfActionStand}) {
      if (!name->empty()) {
        // FindAnimation returns an index, so 0 is a valid find and a missing animation is
        // negative.
        EXPECT_GE(data->FindAnimation(*name), 0) << *name;
      }
    }
    const std::string& skin = link->skeletonAnimation->initialSkin;
    // An empty or "default" skin needs no lookup. Other names are tried on a throwaway instance,
    // since SetSkin tells whether the skin exists.
    if (!skin.empty() && skin != "default") {
      SkeletonInstance probe(data);
      EXPECT_TRUE(probe.SetSkin(skin)) << skin;
    }
    ASSERT_TRUE(link->destroyEffect) << "every death ends in an effect";
    EXPECT_NE(link->destroyEffect->GetComponent<DelayToDestroyOnStart>(), nullptr)
        << "the effect must clean up after itself";
  }
}

TEST_F(RosterTest, EveryKindDiesWithItsEffectAndIsGoneAfterwards) {
  // The bus and the recorder come before the first unit, so no death event can be missed.
  testkit::MakeBus(engine);
  auto* events = testkit::MakeRecorder(engine, {"UnitKilled", "UnitDie"});
  for (const Kind& k : kRoster) {
    SCOPED_TRACE(k.file);
    GameObject* unit = Instantiate(Load(k), Vector3{0, 0, 0}, 0.0f);
    // Gives the new unit time to start up, which includes hiding its bar and linking its
    // AnimationSkeleton.
    engine.Advance(0.1f);
    auto* health = unit->GetComponent<DamageTaker>();
    ASSERT_TRUE(health->AnimationSkeleton);
    EXPECT_FALSE(health->heathBar->healbarred->gameObject()->activeSelf()) << "the bar starts hidden";
    // Just over half the hit points: 100 takes 51 and leaves 49. The unit is hurt but alive, and
    // the full-strength blow further down is sure to kill it. A kind with fewer than 3 hit points
    // would already die here.
    health->TakeDamage(health->hitpoints / 2 + 1);
    engine.Advance(0.15f);
    EXPECT_TRUE(health->heathBar->healbarred->gameObject()->activeSelf()) << "a hit shows the bar";
    // A Ref turns false once its object is destroyed, so it can be asked after the unit is gone,
    // when the raw pointer must no longer be used.
    Ref<GameObject> ref(unit);
    // Leaves only the events of this kind's death to be counted.
    events->entries.clear();
    health->TakeDamage(health->hitpoints);
    EXPECT_EQ(events->Count("UnitKilled"), 1);
    EXPECT_EQ(unit->GetComponentInChildren<SkeletonAnimation>()->AnimationName(), "die");
    // The name is copied now, while the unit that holds the link still exists.
    const std::string effect = health->AnimationSkeleton->destroyEffect->name + "(Clone)";
    engine.Advance(health->AnimationSkeleton->timeToShowDestroyEffect + 0.05f);
    // Found by name, so an effect left over from an earlier kind could be taken for this one. The
    // check at the end of each round, that the effect is gone, rules that out.
    Ref<GameObject> puff(GameObject::Find(effect));
    EXPECT_TRUE(puff) << "the death effect appears";
    engine.Advance(health->dieDelay + 0.1f);
    EXPECT_FALSE(ref) << "the unit is removed";
    EXPECT_EQ(events->Count("UnitDie"), 1);
    // The time an effect gets to remove itself; a longer one needs this wait raised.
    engine.Advance(3);
    EXPECT_FALSE(puff) << "and so is its effect";
  }
}

// A map's level manager lists, its timing table and its spawn points, from its scene file
// and the part of it written from the map's table.
struct MapContent : RosterTest {
  // Kept by Read because Point builds its template paths from it.
  std::string map;
  // Entries keep their "res:" prefix and the order of the file, which InPoolOrder depends on.
  std::vector<std::string> allowed, allowedFly;
  size_t timeouts = 0;
  void Read(const std::string& name) {
    map = name;
    const nlohmann::json* scene = engine.resources().LoadJson("scenes/" + name);
    ASSERT_NE(scene, nullptr);
    // The scene is const, and reading a missing key from const JSON is not allowed, so a scene
    // file must have an "objects" list.
    ReadObjects((*scene)["objects"]);
  }
  void ReadObjects(const nlohmann::json& objects) {
    for (const auto& o : objects) {
      // An included part is itself a list of objects and is read in place, so its entries join the
      // lists in scene order. Parts may include others, but a circle of includes would never end.
      if (o.contains("include")) {
        const nlohmann::json* part = engine.resources().LoadJson(o["include"].get<std::string>());
        // A failed ASSERT leaves only this call; the callers further up carry on with what has
        // been read so far.
        ASSERT_NE(part, nullptr) << o["include"];
        ReadObjects(*part);
      }
      if (!o.contains("components")) continue;
      for (const auto& c : o["components"]) {
        if (c["type"] == "LevelManager") {
          for (const auto& r : c["allowedEnemies"]) allowed.push_back(r.get<std::string>());
          for (const auto& r : c["allowedFlyEnemies"]) allowedFly.push_back(r.get<std::string>());
        }
        // Stays 0 if no WavesInfo is found, which the tests on the number of timeouts would then
        // report.
        if (c["type"] == "WavesInfo") timeouts = c["wavesTimeouts"].size();
      }
    }
  }
  // Finds the map's spawn point below the named template, inactive objects included. Gives null
  // when the template or the component is missing, so callers check before use.
  const SpawnPoint* Point(const char* path) {
    const GameObject* t = Resources::LoadTemplate("templates/maps/" + map + "/" + path);
    return t ? t->GetComponentInChildren<SpawnPoint>(true) : nullptr;
  }
  static int WaveHitPoints(const SpawnPoint::Wave& w) {
    int sum = 0;
    for (const auto& g : w.enemies) {
      // A group without a kind counts as no threat; CheckPoints is what reports it.
      int hp = g.monster ? g.monster->GetComponent<DamageTaker>()->hitpoints : 0;
      float p = (g.powerMin + g.powerMax) / 2;
      // Power 1 means the plain hit points. Any other power scales them by power * 1.6, worked out
      // as a whole percentage: 100 hit points with powers from 1 to 2 give p = 1.5, so 240 percent
      // and 240 hit points, and three such units add 720.
      if (p != 1) hp = hp * static_cast<int>(p * 1.6f * 100) / 100;
      sum += g.number * hp;
    }
    return sum;
  }
  struct PointCase {
    const char* path;
    bool flying;
  };
  // Every spawn point has a wave for each timeout, and each group names a kind of its own
  // pool that the level manager can restore from a save.
  void CheckPoints(const std::vector<PointCase>& cases) {
    for (const PointCase& c : cases) {
      SCOPED_TRACE(c.path);
      const SpawnPoint* p = Point(c.path);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->isFlyWay, c.flying);
      // Wave i belongs to timeout i, so a list of another length would leave waves without a time
      // or times without a wave.
      EXPECT_EQ(p->waves.size(), timeouts) << "the timer's table and the wave lists match";
      const std::vector<std::string>& kinds = c.flying ? allowedFly : allowed;
      for (const auto& w : p->waves)
        for (const auto& g : w.enemies) {
          // Stops before the lines below reach through the reference.
          ASSERT_TRUE(g.monster) << "every group names its kind";
          EXPECT_EQ(g.monster->CompareTag("FlyingEnemy"), c.flying) << g.monster->name;
          bool restorable = false;
          // substr(4) cuts off "res:". The comparison is by address, so it relies on LoadTemplate
          // handing out the same object for the same name each time.
          for (const std::string& r : kinds) restorable |= Resources::LoadTemplate(r.substr(4)) == g.monster.get();
          EXPECT_TRUE(restorable) << g.monster->name << " could not be restored from a save";
          EXPECT_GT(g.number, 0);
        }
    }
  }
  // The total hit points of each wave over all `paths`, wave by wave.
  std::vector<int> Threat(const std::vector<const char*>& paths) {
    // One slot per timeout, so the waves of different roads add up by index: 300 on Path1 and 120
    // on FlyPath1 in the same wave make 420.
    std::vector<int> threat(timeouts, 0);
    for (const char* path : paths) {
      const SpawnPoint* p = Point(path);
      // A missing point adds nothing here; CheckPoints is the place where it fails.
      if (!p) continue;
      for (size_t i = 0; i < p->waves.size() && i < threat.size(); ++i) threat[i] += WaveHitPoints(p->waves[i]);
    }
    return threat;
  }
};

struct Map1Test : MapContent {
  // Runs after the engine has started with the real content, which Read needs to load the scene.
  void SetUp() override { Read("Map1"); }
};

TEST_F(Map1Test, TheEnemyListsFollowThePoolOrderOfTheRoster) {
  EXPECT_TRUE(InPoolOrder(allowed, false));
  EXPECT_TRUE(InPoolOrder(allowedFly, true));
  EXPECT_EQ(allowed.size(), 5u) << "the meadow's own kinds: goblin, grunt, wolf, armoured orc, warlord";
  EXPECT_EQ(allowedFly.size(), 2u);
}

TEST_F(Map1Test, BothSpawnPointsHaveAWaveForEveryTimeoutOfTheirOwnKinds) {
  // Checked first because CheckPoints compares every wave list with this number.
  ASSERT_EQ(timeouts, 12u);
  CheckPoints({{"Path1", false}, {"FlyPath1", true}});
}

TEST_F(Map1Test, TheThreatRisesFromWaveToWave) {
  std::vector<int> threat = Threat({"Path1", "FlyPath1"});
  // A wave may be up to 15 percent weaker than the one before, so after 1000 hit points 850 still
  // pass. This leaves room for a short breather within the rise.
  for (size_t i = 1; i < threat.size(); ++i)
    EXPECT_GE(threat[i], threat[i - 1] * 85 / 100) << "wave " << i + 1 << " after " << i;
  EXPECT_GE(threat.back(), threat.front() * 10) << "the final wave is a climax";
  // The small dip allowed above does not apply to the end: the last wave must be strictly stronger
  // than the one before it.
  EXPECT_GT(threat.back(), threat[threat.size() - 2]);
}

// Map2, the forest: two roads and a flyers' line, and the waves that bring every trait.
struct Map2Test : MapContent {
  void SetUp() override { Read("Map2"); }
  // The first wave (1-based) in which a kind appears on any of the map's points; 0 for none.
  int FirstWaveOf(const std::string& kind) {
    // Groups refer to their kind by template, so the kind is loaded once and compared by address.
    const GameObject* t = Resources::LoadTemplate("templates/enemies/" + kind);
    int first = 0;
    for (const char* path : {"Path1", "Path2", "FlyPath1"}) {
      const SpawnPoint* p = Point(path);
      if (!p) continue;
      // The smallest wave number over all points wins, whatever their order: wave 6 on Path1 and
      // wave 4 on Path2 give 4. Index 0 counts as wave 1, which keeps 0 free for "not found".
      for (size_t i = 0; i < p->waves.size(); ++i)
        for (const auto& g : p->waves[i].enemies)
          if (g.monster.get() == t && (first == 0 || static_cast<int>(i) + 1 < first)) first = static_cast<int>(i) + 1;
    }
    return first;
  }
};

TEST_F(Map2Test, TheEnemyListsFollowThePoolOrderAndHoldEveryTraitKind) {
  EXPECT_TRUE(InPoolOrder(allowed, false));
  EXPECT_TRUE(InPoolOrder(allowedFly, true));
  for (const char* kind : {"shaman", "berserker", "smoke_imp", "swamp_witch", "goblin"}) {
    // The whole entry must match, prefix included, as the lists hold it in that form.
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), std::string("res:templates/enemies/") + kind), allowed.end())
        << kind << (std::string(kind) == "goblin" ? " (the witch's summons)" : "");
  }
}

TEST_F(Map2Test, EverySpawnPointHasAWaveForEveryTimeoutOfItsOwnKinds) {
  // A range instead of a fixed number, so the map can gain or lose a few waves; CheckPoints then
  // holds the spawn points to the actual count.
  EXPECT_GE(timeouts, 12u);
  EXPECT_LE(timeouts, 15u);
  CheckPoints({{"Path1", false}, {"Path2", false}, {"FlyPath1", true}});
}

TEST_F(Map2Test, TheTraitsArriveOneByOneInTheLaterWaves) {
  const int imp = FirstWaveOf("smoke_imp"), berserker = FirstWaveOf("berserker");
  const int shaman = FirstWaveOf("shaman"), witch = FirstWaveOf("swamp_witch");
  for (int first : {imp, berserker, shaman, witch}) {
    // A kind that never appears has first wave 0 and fails here. With 12 timeouts the allowed
    // window is waves 4 to 10.
    EXPECT_GE(first, 4) << "the first waves teach the two roads first";
    EXPECT_LE(first, static_cast<int>(timeouts) - 2) << "and every trait is met before the end";
  }
  // Strictly later each time, so no two traits may make their first appearance in the same wave.
  EXPECT_LT(imp, berserker);
  EXPECT_LT(berserker, shaman);
  EXPECT_LT(shaman, witch);
  // The final wave brings them all together.
  const SpawnPoint* north = Point("Path1");
  const SpawnPoint* south = Point("Path2");
  // Both points are used without further checks below, so the test must end here if either is
  // missing.
  ASSERT_TRUE(north && south);
  std::set<std::string> last;
  // The flyers' point is left out because all four trait kinds walk. It is enough that each one
  // comes down either road.
  for (const SpawnPoint* p : {north, south})
    for (const auto& g : p->waves.back().enemies) last.insert(g.monster->name);
  // These are the names inside the templates, not the file names used above, so SmokeImp stands
  // for smoke_imp.
  for (const char* name : {"Shaman", "Berserker", "SmokeImp", "SwampWitch"}) EXPECT_TRUE(last.count(name)) << name;
}

TEST_F(Map2Test, BothRoadsCarryEveryWaveAndTheThreatRises) {
  for (const char* path : {"Path1", "Path2"}) {
    SCOPED_TRACE(path);
    const SpawnPoint* p = Point(path);
    ASSERT_NE(p, nullptr);
    // The summed threat below cannot show an empty road, since the other road would make up for
    // it, so each road is checked alone first.
    for (const auto& w : p->waves) EXPECT_FALSE(w.enemies.empty()) << "both roads are busy in every wave";
  }
  std::vector<int> threat = Threat({"Path1", "Path2", "FlyPath1"});
  for (size_t i = 1; i < threat.size(); ++i)
    EXPECT_GE(threat[i], threat[i - 1] * 85 / 100) << "wave " << i + 1 << " after " << i;
  // A first wave of 400 hit points asks for at least 4000 in the last one, over both roads and the
  // flyers' line together.
  EXPECT_GE(threat.back(), threat.front() * 10) << "the final wave is a climax";
  EXPECT_GT(threat.back(), threat[threat.size() - 2]);
}

}  // namespace
}  // namespace wl
