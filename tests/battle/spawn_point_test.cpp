/*
 * Exercises enemy spawning on a small fixture map, from the wave signal on the event bus to the
 * enemies on the road, their saving and their restoring. Open sets the mode, loads the scene,
 * attaches an event recorder and runs the first frame, in which restores and the first endless
 * step take place. Tests then replace the waves or enemy pools, trigger a wave and advance time in
 * fixed frames. Saved data goes to a temporary folder, and anything to be restored must be written
 * before Open.
 */
#include "battle/spawn_point.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "battle/enemy_save.h"
#include "battle/level_manager.h"
#include "combat/ai_state_patrol.h"
#include "combat/animation_skeleton.h"
#include "combat/damage_taker.h"
#include "combat/nav_agent.h"
#include "combat/unit_test_kit.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/content_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

constexpr float kFrame = 1.0f / 60;

// The fixture map "SpawnMap": a ground path Path1 (-6,0) → (0,0) → (0,4) with its spawn
// point "Spawn", and a flying path FlyPath1 with its own.
class SpawnTest : public test::TempFolderTest {
 protected:
  // Held by pointer because the configuration needs the temporary folder from the base SetUp, and
  // because TearDown has to end the engine before that folder is cleaned up.
  std::unique_ptr<Engine> engine;
  // This pointer and the two below are null until Open fills them, so a test calls Open before it
  // touches them.
  SpawnPoint* ground = nullptr;
  SpawnPoint* fly = nullptr;
  testkit::EventRecorder* events = nullptr;

  void SetUp() override {
    TempFolderTest::SetUp();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
  }
  void TearDown() override {
    // GiveLevelManager sets this static to an object of the current world. Left in place, it would
    // point into a destroyed engine during the next test.
    LevelManager::instance = nullptr;
    engine.reset();
    TempFolderTest::TearDown();
  }
  /// Loads the map in the given mode; `beforeStart` runs before the first frame.
  void Open(bool endless, const std::function<void()>& beforeStart = {}) {
    // The mode is stored before the scene loads, so the spawn points find it when they start.
    PlayerPrefs::SetInt("EndlessMode", endless ? 1 : 0);
    ASSERT_TRUE(engine->world().LoadSceneNow("SpawnMap", LoadSceneMode::Single));
    ground = GameObject::Find("Path1/Spawn")->GetComponent<SpawnPoint>();
    fly = GameObject::Find("FlyPath1/Spawn")->GetComponent<SpawnPoint>();
    // The recorder exists before the first frame, so events sent during that frame are recorded
    // too.
    events = testkit::MakeRecorder(*engine, {"StartWave", "SaveWave", "FinishWave",
                                             "FinishWaveNewEnemy", "UnitDie"});
    // The scene's objects exist here but have not had a frame yet, which is the moment to supply
    // what a restore will look up.
    if (beforeStart) beforeStart();
    engine->Frame(kFrame);
  }
  static GameObject* Template(const char* name) {
    return const_cast<GameObject*>(Resources::LoadTemplate(std::string("templates/spawn/") + name));
  }
  // A null kind leaves the group without a monster, which makes the spawn point draw from its
  // pool. The speed spread is set to 0 so that walking distances can be predicted; tests of the
  // spread set it themselves.
  static SpawnPoint::Enemies Group(const char* kind, int number, float spawnDelay = 0.5f,
                                   float delayNext = 1) {
    SpawnPoint::Enemies g;
    g.monster = kind ? Template(kind) : nullptr;
    g.number = number;
    g.unitSpawnDelay = spawnDelay;
    g.delayNext = delayNext;
    g.speedRandomizer = 0;
    return g;
  }
  static SpawnPoint::Wave Wave(float delay, std::vector<SpawnPoint::Enemies> groups) {
    SpawnPoint::Wave w;
    w.delayBeforeWave = delay;
    w.enemies = std::move(groups);
    return w;
  }
  // The wave index travels as text on the bus, so every spawn point listening hears the same
  // signal, not just the ground one.
  void StartWave(int index) {
    EventManager::TriggerEvent("WaveStart", nullptr, Text(std::to_string(index)), std::nullopt);
  }
  void Run(float seconds) { engine->Advance(seconds, kFrame); }
  static std::vector<std::string> Names(const SpawnPoint* p) {
    std::vector<std::string> out;
    // An entry whose object no longer exists is listed as "<gone>" instead of being dropped, so
    // the names keep the positions of the list.
    for (const auto& e : p->activeEnemies) out.push_back(e ? e->name : "<gone>");
    return out;
  }
  static DamageTaker* Health(const Ref<GameObject>& e) { return e->GetComponent<DamageTaker>(); }
};

TEST_F(SpawnTest, FindsItsPathwayOnItsParentAndReadsTheMode) {
  Open(false);
  EXPECT_EQ(ground->path->name(), "Path1");
  EXPECT_EQ(ground->Mode, 0);
  EXPECT_EQ(ground->SaveKey(), "Path1");
  EXPECT_EQ(SpawnPoint::SaveFileName(), "SpawnMap.kvf");
}

TEST_F(SpawnTest, ACampaignWaveReleasesItsGroupsInOrderWithTheirDelays) {
  Open(false);
  // The grunts are due at 1.0 s and 1.5 s. The pause of 0.5 s also follows the last of them, and
  // delayNext adds 1 s, so the runner is due at 3.0 s.
  ground->waves = {Wave(1, {Group("grunt", 2, 0.5f, 1), Group("runner", 1)})};
  StartWave(0);
  Run(0.95f);
  EXPECT_TRUE(ground->activeEnemies.empty()) << "waits delayBeforeWave first";
  Run(0.1f);  // t = 1.05
  EXPECT_EQ(Names(ground), (std::vector<std::string>{"Grunt"}));
  Run(0.5f);  // t = 1.55
  EXPECT_EQ(Names(ground), (std::vector<std::string>{"Grunt", "Grunt"}));
  Run(1.4f);  // t = 2.95: 0.5 after the second grunt, then delayNext 1
  EXPECT_EQ(ground->activeEnemies.size(), 2u);
  Run(0.1f);  // t = 3.05
  EXPECT_EQ(Names(ground), (std::vector<std::string>{"Grunt", "Grunt", "Runner"}));
}

TEST_F(SpawnTest, SpawnedEnemiesStartAtThePointAndWalkItsPathway) {
  Open(false);
  ground->waves = {Wave(0, {Group("grunt", 1)})};
  StartWave(0);
  // Three frames are enough for a wave without a delay to release its first enemy, and too few for
  // it to walk any real distance.
  Run(0.05f);
  ASSERT_EQ(ground->activeEnemies.size(), 1u);
  GameObject* grunt = ground->activeEnemies[0].get();
  auto* patrol = grunt->GetComponent<AiStatePatrol>();
  EXPECT_EQ(patrol->path.get(), ground->path.get());
  Run(1);
  EXPECT_NEAR(grunt->transform()->position().x, -5, 0.05f) << "walked about a unit toward W1";
  EXPECT_EQ(patrol->destination->name(), "W1");
}

TEST_F(SpawnTest, StartWaveAndSaveWaveComeBeforeTheFirstEnemyAndFinishWaveOnTheLast) {
  Open(false);
  ground->waves = {Wave(0, {Group("grunt", 1)}), Wave(0, {Group("runner", 2)})};
  StartWave(0);
  // No frame has run since the trigger, so both events were sent from inside it, while the first
  // enemy needs a later frame. This order keeps the new wave's enemies out of the save.
  EXPECT_EQ(events->Events(), (std::vector<std::string>{"StartWave", "SaveWave"}));
  EXPECT_TRUE(ground->activeEnemies.empty());
  // Wave 0 has run out by now, but another wave follows it, so the point is not finished.
  Run(3);
  EXPECT_FALSE(ground->finished);
  events->entries.clear();
  StartWave(1);
  EXPECT_EQ(events->Events(), (std::vector<std::string>{"StartWave", "SaveWave", "FinishWave"}));
  // The first runner is out at once and the second is due 0.5 s later, so exactly one event is
  // expected here.
  Run(0.1f);
  EXPECT_EQ(events->Count("FinishWaveNewEnemy"), 1) << "one per enemy of the last wave";
  Run(2);
  EXPECT_EQ(events->Count("FinishWaveNewEnemy"), 2);
  EXPECT_TRUE(ground->finished);
}

TEST_F(SpawnTest, AWaveEmptyAtThisPointStartsNothingButTheLastStillFinishes) {
  Open(false);
  ground->waves = {Wave(0, {Group("grunt", 1)}), Wave(0, {})};
  // Index 1 is the last wave and has no groups here. Other code waiting for the end of the waves
  // still needs FinishWave, although there is nothing to start or save.
  StartWave(1);
  EXPECT_EQ(events->Events(), (std::vector<std::string>{"FinishWave"}));
  Run(2);
  EXPECT_TRUE(ground->activeEnemies.empty());
}

TEST_F(SpawnTest, AWaveIndexOutsideTheListOrNotANumberIsIgnored) {
  Open(false);
  ground->waves = {Wave(0, {Group("grunt", 1)})};
  // Three kinds of bad signal: an index beyond a list of one wave, text that is not a number, and
  // no text. None may send an event or release an enemy.
  StartWave(4);
  EventManager::TriggerEvent("WaveStart", nullptr, Text("x"), std::nullopt);
  EventManager::TriggerEvent("WaveStart", nullptr, std::nullopt, std::nullopt);
  Run(1);
  EXPECT_TRUE(events->entries.empty());
  EXPECT_TRUE(ground->activeEnemies.empty());
}

TEST_F(SpawnTest, GroupsWithoutMonsterDrawFromTheGroundPool) {
  Open(false);
  ground->waves = {Wave(0, {Group(nullptr, 40, 0)})};
  StartWave(0);
  Run(2);
  std::map<std::string, int> kinds;
  for (const std::string& n : Names(ground)) ++kinds[n];
  EXPECT_EQ(kinds.size(), 2u);
  // If both kinds are equally likely, 40 draws give about 20 of each, so a bound of 5 leaves
  // plenty of room for chance.
  EXPECT_GT(kinds["Grunt"], 5);
  EXPECT_GT(kinds["Runner"], 5);
}

TEST_F(SpawnTest, NoTemplateAnywhereLogsAndEndsTheWave) {
  Open(false);
  // With the pool empty, a group without a monster has nothing to draw from.
  ground->randomEnemiesList.clear();
  ground->waves = {Wave(0, {Group(nullptr, 3), Group("grunt", 1)})};
  LogCapture log;
  StartWave(0);
  Run(3);
  // The group asks for three enemies, yet the message comes once, because the first failure ends
  // the whole wave.
  EXPECT_EQ(log.Count("No enemy to spawn: specify enemies in the level manager or in the spawn point"), 1);
  EXPECT_TRUE(ground->activeEnemies.empty()) << "the later group does not run either";
}

TEST_F(SpawnTest, PowerScalesSizeAndHitPoints) {
  struct Case {
    float power;
    int hitpoints;
    float scale;
  };
  // Apart from powers 0 and 1, the hit points fit 160 times the power: 1.5 gives 240, 0.5 gives 80
  // and 2 gives 320. Powers 0 and 1 both leave the grunt with its 100 hit points and normal size.
  const Case cases[] = {{1, 100, 1}, {1.5f, 240, 1.5f}, {0, 100, 1}, {0.5f, 80, 0.5f}, {2, 320, 2}};
  Open(false);
  for (const Case& c : cases) {
    SpawnPoint::Enemies g = Group("grunt", 1);
    // Equal bounds leave the random draw one possible value.
    g.powerMin = g.powerMax = c.power;
    // Empties the list so that entry 0 is the enemy of this case and not of the previous one.
    ground->activeEnemies.clear();
    ground->waves = {Wave(0, {g})};
    StartWave(0);
    Run(0.05f);
    ASSERT_EQ(ground->activeEnemies.size(), 1u);
    const Ref<GameObject>& e = ground->activeEnemies[0];
    EXPECT_EQ(Health(e)->hitpoints, c.hitpoints) << "power " << c.power;
    EXPECT_EQ(Health(e)->currentHitpoints, c.hitpoints) << "power " << c.power;
    EXPECT_FLOAT_EQ(e->transform()->localScale().y, c.scale) << "power " << c.power;
  }
}

TEST_F(SpawnTest, SpeedIsDrawnWithinTheGroupsSpread) {
  Open(false);
  SpawnPoint::Enemies g = Group("grunt", 30, 0);
  g.speedRandomizer = 0.2f;
  ground->waves = {Wave(0, {g})};
  StartWave(0);
  Run(1);
  float low = 10, high = 0;
  for (const auto& e : ground->activeEnemies) {
    float s = e->GetComponent<NavAgent>()->speed;
    low = std::min(low, s);
    high = std::max(high, s);
  }
  // The grunt's own speed is 1, and a spread of 0.2 only adds to it, so the draws lie between 1.0
  // and 1.2.
  EXPECT_GE(low, 1.0f);
  EXPECT_LE(high, 1.2f);
  EXPECT_GT(high - low, 0.05f) << "spread, not one value";
}

TEST_F(SpawnTest, DeadEnemiesAreForgotten) {
  Open(false);
  ground->waves = {Wave(0, {Group("runner", 2, 0)})};
  StartWave(0);
  Run(0.1f);
  ASSERT_EQ(ground->activeEnemies.size(), 2u);
  Health(ground->activeEnemies[0])->TakeDamage(1000);  // no figure: removed at once
  Run(0.05f);
  EXPECT_EQ(ground->activeEnemies.size(), 1u);
}

TEST_F(SpawnTest, TheEndOfTheBattleStopsSpawningAndFreezesTheField) {
  Open(false);
  ground->waves = {Wave(0, {Group("grunt", 5, 0.5f)})};
  StartWave(0);
  Run(0.7f);
  // Of the five grunts, those due at 0 s and 0.5 s are out. Without the stop, the other three
  // would appear during the 3 s run below.
  ASSERT_EQ(ground->activeEnemies.size(), 2u);
  EventManager::TriggerEvent("StopSwampUnit", nullptr, Text(""), std::nullopt);
  Vector3 before = ground->activeEnemies[0]->transform()->position();
  Run(3);
  EXPECT_EQ(ground->activeEnemies.size(), 2u) << "no more spawns";
  EXPECT_FALSE(ground->activeEnemies[0]->GetComponent<NavAgent>()->move);
  EXPECT_EQ(ground->activeEnemies[0]->transform()->position(), before);
  auto* player = ground->activeEnemies[0]->GetComponentInChildren<SkeletonAnimation>();
  EXPECT_EQ(player->AnimationName(), "attack1") << "the attack animation plays";
}

TEST_F(SpawnTest, SavingWritesTheLivingEnemiesUnderTheParentsName) {
  Open(false);
  ground->waves = {Wave(0, {Group("grunt", 2, 0)}), Wave(0, {Group("runner", 1)})};
  StartWave(0);
  Run(0.1f);
  // Leaves 100 - 37 = 63 hit points, so the saved number can be told apart from a full grunt's.
  Health(ground->activeEnemies[1])->TakeDamage(37);
  GameObject* plain = engine->world().CreateObject("Crate");  // an active object without health
  ground->activeEnemies.emplace_back(plain);
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt, std::nullopt);
  Json saved = Saves::Load<Json>("Path1", "SpawnMap.kvf", Json());
  ASSERT_TRUE(saved.is_array()) << saved.dump();
  ASSERT_EQ(saved.size(), 3u);
  EnemySave second = saved[1].get<EnemySave>();
  EXPECT_EQ(second.name, "Grunt");
  EXPECT_EQ(second.currentHitpiont, 63);
  EXPECT_EQ(second.pos, ground->activeEnemies[1]->transform()->position());
  // The crate still takes up a slot, so the entries of the saved array line up with the list of
  // active enemies.
  EXPECT_TRUE(saved[2].is_null()) << "an empty slot for an object without health";
  EXPECT_FALSE(Saves::KeyExists("FlyPath1", "SpawnMap.kvf")) << "the flying point has none";
}

TEST_F(SpawnTest, AStartedCampaignWaveSavesThroughTheBus) {
  Open(false);
  ground->waves = {Wave(0, {Group("grunt", 1)}), Wave(0, {Group("runner", 1)})};
  StartWave(0);
  Run(0.5f);
  StartWave(1);  // saved before wave 1's first enemy: only the grunt
  Json saved = Saves::Load<Json>("Path1", "SpawnMap.kvf", Json());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["name"], "Grunt");
}

TEST_F(SpawnTest, APointWithoutLivingEnemiesDeletesItsKey) {
  Open(false);
  // Puts an old entry in the file first, so the test sees it being removed and not merely never
  // written.
  Saves::Save("Path1", Json::array({EnemySave("Grunt", {1, 0, 0}, 5)}), "SpawnMap.kvf");
  Saves::Save("goldAmount", 30, "SpawnMap.kvf");
  ground->activeEnemies.clear();
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt, std::nullopt);
  EXPECT_FALSE(Saves::KeyExists("Path1", "SpawnMap.kvf"));
  EXPECT_TRUE(Saves::KeyExists("goldAmount", "SpawnMap.kvf")) << "the rest of the file stays";
}

TEST_F(SpawnTest, EndlessModeNeverWritesTheMapsSave) {
  Open(true);
  ground->waves = {Wave(0, {Group("grunt", 1)})};
  StartWave(0);
  Run(1);
  EXPECT_EQ(events->Count("SaveWave"), 0);
  // Sent by hand, because an endless wave does not send it. The point itself must also refuse to
  // write in this mode.
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt, std::nullopt);
  EXPECT_FALSE(Saves::FileExists("SpawnMap.kvf"));
}

// The level manager of the map, as restores read it: its lists only (its own start is
// not wanted here).
void GiveLevelManager(Engine& engine) {
  GameObject* go = engine.world().CreateObject("LevelManager");
  // Switched off before the component is added, so that the manager's own start does not run.
  go->SetActive(false);
  auto* level = go->AddComponent<LevelManager>();
  level->allowedEnemies = {const_cast<GameObject*>(Resources::LoadTemplate("templates/spawn/grunt")),
                           const_cast<GameObject*>(Resources::LoadTemplate("templates/spawn/runner"))};
  level->allowedFlyEnemies = {const_cast<GameObject*>(Resources::LoadTemplate("templates/spawn/bat"))};
  // Set by hand for the restore to find; TearDown clears it again.
  LevelManager::instance = level;
}

TEST_F(SpawnTest, ACampaignRestoresItsSavedEnemiesWithTheirHitPointsAndPositions) {
  Saves::Save("Path1",
              Json::array({EnemySave("Grunt(Clone)", {-3, 0.2f, 0}, 42),
                           EnemySave("Runner", {-1, 0, 0}, 0),      // dead: skipped
                           EnemySave("Dragon", {-2, 0, 0}, 10),     // not on this map: skipped
                           nullptr,                                 // an empty slot
                           EnemySave("Runner(Clone)(Clone)", {-4, 0, 0}, 7)}),
              "SpawnMap.kvf");
  Saves::Save("FlyPath1", Json::array({EnemySave("Bat", {0, -4, 0}, 3)}), "SpawnMap.kvf");
  Open(false, [&] { GiveLevelManager(*engine); });
  // Two of the five entries survive. Any number of "(Clone)" endings is stripped before the name
  // is looked up among the allowed enemies, so the last entry still resolves to the runner.
  EXPECT_EQ(Names(ground), (std::vector<std::string>{"Grunt", "Runner"}));
  EXPECT_EQ(Names(fly), (std::vector<std::string>{"Bat"}));
  const Ref<GameObject>& grunt = ground->activeEnemies[0];
  EXPECT_EQ(Health(grunt)->currentHitpoints, 42);
  // Only the current hit points come from the save; the maximum stays the grunt's own 100.
  EXPECT_EQ(Health(grunt)->hitpoints, 100);
  EXPECT_EQ(Health(ground->activeEnemies[1])->currentHitpoints, 7);
  EXPECT_EQ(grunt->transform()->position(), (Vector3{-3, 0.2f, 0}));
  EXPECT_EQ(grunt->GetComponent<AiStatePatrol>()->path.get(), ground->path.get());
  EXPECT_EQ(grunt->GetComponent<AiStatePatrol>()->destination->name(), "W1")
      << "walks on from the nearest waypoint ahead";
}

TEST_F(SpawnTest, ARestoredStrongEnemyKeepsItsSavedHitPointsWhole) {
  Saves::Save("Path1", Json::array({EnemySave("Grunt", {-3, 0, 0}, 240)}), "SpawnMap.kvf");
  Open(false, [&] { GiveLevelManager(*engine); });
  ASSERT_EQ(ground->activeEnemies.size(), 1u);
  EXPECT_EQ(Health(ground->activeEnemies[0])->currentHitpoints, 240);
  // A plain grunt has a maximum of 100. The restore raises the maximum to the saved 240 instead of
  // cutting the saved value down.
  EXPECT_EQ(Health(ground->activeEnemies[0])->hitpoints, 240) << "never above its maximum";
}

TEST_F(SpawnTest, EndlessModeDoesNotRestore) {
  Saves::Save("Path1", Json::array({EnemySave("Grunt", {-3, 0, 0}, 42)}), "SpawnMap.kvf");
  // The level manager is supplied here as well, so the empty field is due to the mode and not to a
  // missing list of enemies.
  Open(true, [&] { GiveLevelManager(*engine); });
  EXPECT_TRUE(ground->activeEnemies.empty());
}

TEST_F(SpawnTest, EndlessOpensAtWaveOneWithOneKindAndGrowsAKindEveryThirtySeconds) {
  Open(true);
  EXPECT_EQ(ground->endlessWave, 1) << "the first step runs at the first frame";
  EXPECT_EQ(ground->endlessLevel, 1);
  EXPECT_EQ(fly->endlessWave, 0) << "flying points never count waves";
  EXPECT_EQ(fly->endlessLevel, 1);
  StartWave(0);
  EXPECT_EQ(events->Count("StartWave"), 2) << "both points start";
  Run(29);
  for (const std::string& n : Names(ground)) EXPECT_EQ(n, "Grunt") << "one kind at first";
  EXPECT_GE(ground->activeEnemies.size(), 15u);
  // Takes the clock just past 30 s, where the second step adds both a wave and a kind.
  Run(1.2f);
  EXPECT_EQ(ground->endlessWave, 2);
  EXPECT_EQ(ground->endlessLevel, 2);
  Run(30);
  // The wave count keeps rising, but the level stops at the size of the pool, which is two.
  EXPECT_EQ(ground->endlessLevel, 2) << "the whole list of two kinds is in use";
  bool runner = false;
  for (const std::string& n : Names(ground)) runner |= n == "Runner";
  EXPECT_TRUE(runner);
}

TEST_F(SpawnTest, EndlessKeepsTheBestWaveOfTheMap) {
  Saves::Save("endlessSpawnMap", 1, "endlesswave.kvf");
  Open(true);
  // The stored number is the last wave completed, one less than the wave that has just begun. Here
  // that equals the 1 already saved; the next step begins wave 3 and stores 2.
  Run(30.5f);  // wave 2 begins: wave 1 was reached
  EXPECT_EQ(Saves::Load<int>("endlessSpawnMap", "endlesswave.kvf", -1), 1);
  Run(30);
  EXPECT_EQ(Saves::Load<int>("endlessSpawnMap", "endlesswave.kvf", -1), 2);
}

TEST_F(SpawnTest, FromWaveFortyEndlessEnemiesGetTougherByThreePercentAWave) {
  Open(true);
  // With a single kind in the pool, the newest enemy is certain to be a grunt with a base of 100
  // hit points.
  ground->randomEnemiesList = {Template("grunt")};
  // Jumps close to the threshold instead of playing through nearly 20 minutes of waves.
  ground->endlessWave = 38;
  Run(30.5f);  // the step to wave 39
  EXPECT_EQ(ground->speedRate, 0);
  Run(30);  // wave 40
  EXPECT_EQ(ground->endlessWave, 40);
  // The rate is a percentage that grows by 3 with each wave from 40 on, so a grunt has 103 hit
  // points in wave 40 and 106 in wave 41.
  EXPECT_EQ(ground->speedRate, 3);
  ground->activeEnemies.clear();
  StartWave(0);
  Run(0.1f);
  ASSERT_FALSE(ground->activeEnemies.empty());
  EXPECT_EQ(Health(ground->activeEnemies.back())->hitpoints, 103);
  EXPECT_EQ(Health(ground->activeEnemies.back())->currentHitpoints, 103);
  Run(30);  // wave 41
  EXPECT_EQ(ground->speedRate, 6);
  // Gives the stream time to release another enemy after the step, so that the last entry carries
  // the new rate.
  Run(0.9f);
  EXPECT_EQ(Health(ground->activeEnemies.back())->hitpoints, 106);
}

TEST_F(SpawnTest, EndlessPausesAfterEachEnemyByItsKindsDelay) {
  Open(true);
  ground->randomEnemiesList = {Template("runner")};  // endlessDelayAfterSwamp 2
  StartWave(0);
  Run(10);
  // With pauses of 2.3 s the releases fall at 0, 2.3, 4.6, 6.9 and 9.2 s, which makes five. With
  // pauses of 1.7 s the sixth comes at 8.5 s.
  EXPECT_GE(ground->activeEnemies.size(), 5u);  // 10 s / (2 ± 0.3) s
  EXPECT_LE(ground->activeEnemies.size(), 6u);
}

TEST_F(SpawnTest, FlyingPointsGrowTheirPoolEveryThreeMinutes) {
  Open(true);
  // Three entries, even of the same kind, give the level room to grow beyond 1.
  fly->randomFlyEnemiesList = {Template("bat"), Template("bat"), Template("bat")};
  Run(179);
  EXPECT_EQ(fly->endlessLevel, 1);
  Run(1.5f);
  EXPECT_EQ(fly->endlessLevel, 2);
  EXPECT_EQ(fly->endlessWave, 0);
}

TEST_F(SpawnTest, EndlessThinsTheLateKindsTowardTheirLighterCousins) {
  Open(true);
  std::vector<Ref<GameObject>> pool;
  // Twenty distinct kinds K0..K19 (copies of one template, renamed).
  std::vector<std::unique_ptr<GameObject>> kinds;
  for (int i = 0; i < 20; ++i) {
    // The kinds vector owns the clones and the pool only refers to them, so it has to outlive the
    // picks.
    kinds.push_back(ContentLoader::Clone(Template("runner")));
    kinds.back()->name = "K" + std::to_string(i);
    pool.emplace_back(kinds.back().get());
  }
  ground->randomEnemiesList = pool;
  // Opens the whole pool, so the draw covers all twenty kinds.
  ground->endlessLevel = 20;
  auto frequencies = [&](int wave) {
    ground->endlessWave = wave;
    std::map<std::string, int> n;
    for (int i = 0; i < 40000; ++i) ++n[ground->PickEndless()->name];
    return n;
  };
  // Each kind is drawn 2000 times in 40000 when nothing is remapped.
  auto early = frequencies(10);
  // A thinned kind passes its lost draws to a lighter one. K18 keeps a quarter of its 2000, which
  // is 500, and the other 1500 bring K11 to 3500. K17 and K19 each lose 1000, which turn up at K6
  // and K9. The tolerances are at least three and a half standard deviations wide; for a count of
  // 3000 one deviation is about 53.
  EXPECT_NEAR(early["K17"], 1000, 150) << "17 stays with chance 1/2";
  EXPECT_NEAR(early["K6"], 3000, 200);
  EXPECT_NEAR(early["K18"], 500, 120) << "18 stays with chance 1/4";
  EXPECT_NEAR(early["K11"], 3500, 200);
  EXPECT_NEAR(early["K19"], 1000, 150);
  EXPECT_NEAR(early["K9"], 3000, 200);
  auto late = frequencies(41);
  EXPECT_NEAR(late["K17"], 2000, 200) << "from 40 on 17 is no longer thinned";
  EXPECT_NEAR(late["K19"], 2000, 200);
  // In late waves K18 gives away only a third: 2000 becomes 1333, and K11 rises by 667 to 2667.
  EXPECT_NEAR(late["K18"], 1333, 150) << "18 stays with chance 2/3";
  EXPECT_NEAR(late["K11"], 2667, 200);
}

}  // namespace
}  // namespace wl
