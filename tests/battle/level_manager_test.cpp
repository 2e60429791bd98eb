/*
 * Plays whole battles on the small fixture map to check the level manager's rules: start gold and
 * lives, resuming from a save, spawn point setup, defeat, victory and saving. StartBattle loads
 * the map and runs its first frame, so progress and save files have to be prepared before it.
 * After that the tests drive the level through captures at the goal and events on the bus, and
 * read the result from its fields, the interface labels, a recorder of events and the save file.
 * One last test covers the road tiles.
 */
#include "battle/level_manager.h"

#include <gtest/gtest.h>

#include "battle/capture_point.h"
#include "battle/flow_test_kit.h"
#include "battle/road.h"
#include "battle/spawn_point.h"
#include "platform/render/sprite_renderer.h"

namespace wl {
namespace {

using flowtest::FlowTest;
using LevelManagerTest = FlowTest;

// The save is named after the map scene, so a test can plant a file here before the battle starts
// and the level will pick it up.
constexpr const char* kSave = "FlowMap.kvf";

// The goal judges a body by its tag, so a bare object with a name and a tag is enough to stand for
// a unit.
GameObject* MakeUnit(World& world, const std::string& name, const std::string& tag) {
  GameObject* go = world.CreateObject(name);
  go->tag = tag;
  return go;
}

TEST_F(LevelManagerTest, TheMapLoadsItsInterfaceAndTheHudShowsStartGoldAndLives) {
  StartBattle();
  ASSERT_NE(world().FindScene("FlowUI"), nullptr);
  EXPECT_EQ(world().activeScene()->name, "FlowMap") << "the map stays the active scene";
  ASSERT_NE(level()->uiManager.get(), nullptr);
  EXPECT_EQ(level()->uiManager.get(), hud());
  EXPECT_EQ(level()->fileNameSaveWave, "FlowMap.kvf");
  EXPECT_EQ(hud()->GetGold(), 100);
  EXPECT_EQ(level()->beforeLooseCounter, 3);
  EXPECT_EQ(LabelText("UI/Lives"), "3");
  // The purse is right from the first frame, but its label is read only after the interface has
  // had half a second to run.
  Run(0.5f);
  EXPECT_EQ(LabelText("UI/Gold"), "100");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelManagerTest, StartGoldAddsTheLevelBonusAndTheUpgrade) {
  struct Case {
    int level;
    int upgrade;
    int gold;
  };
  // The map gives 100. Player levels 1 to 21 add level - 1, so 21 adds 20, and from 22 on the
  // bonus is gone. Each upgrade step adds 5 up to 25, so steps 5 and 7 both give 125. The two add
  // up: level 21 with upgrade 3 gives 100 + 20 + 15 = 135.
  const Case cases[] = {
      {1, 0, 100},  {0, 0, 100},  // a new player: no bonus, not a gold less
      {2, 0, 101},  {21, 0, 120}, {22, 0, 100}, {40, 0, 100},
      {1, 1, 105},  {1, 2, 110},  {1, 4, 120},  {1, 5, 125}, {1, 7, 125},
      {21, 3, 135}, {22, 5, 125},
  };
  // Opened once, since StartBattle skips the menu when a data manager exists; the progress set in
  // each round is then what the battle reads.
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", upgrade " + std::to_string(c.upgrade));
    dm()->progress.level_player = c.level;
    dm()->progress.towerLevels[DataManager::StartGold] = c.upgrade;
    StartBattle();
    EXPECT_EQ(level()->goldAmount, c.gold);
    EXPECT_EQ(hud()->GetGold(), c.gold);
  }
}

TEST_F(LevelManagerTest, AResumedCampaignTakesGoldAndLivesFromTheSaveWithoutBonuses) {
  OpenMenu();
  // Level 10 and two upgrade steps would add 9 and 10 gold. The campaign must show the saved 30
  // without them, while the endless battle below starts from the map's 100 with both.
  dm()->progress.level_player = 10;
  dm()->progress.towerLevels[DataManager::StartGold] = 2;
  Saves::Save("goldAmount", 30, kSave);
  Saves::Save("defeatAttempts", 2, kSave);
  StartBattle();
  EXPECT_EQ(hud()->GetGold(), 30);
  EXPECT_EQ(level()->beforeLooseCounter, 2);

  StartBattle(/*endless=*/true);
  EXPECT_EQ(hud()->GetGold(), 100 + 9 + 10) << "endless never reads the map's save";
  EXPECT_EQ(level()->beforeLooseCounter, 3);
}

TEST_F(LevelManagerTest, AMissingSaveKeyKeepsTheMapsValue) {
  // Gold is left out of the save on purpose: each value falls back by itself, so the map's 100
  // stands beside the saved single life.
  Saves::Save("defeatAttempts", 1, kSave);
  StartBattle();
  EXPECT_EQ(hud()->GetGold(), 100);
  EXPECT_EQ(level()->beforeLooseCounter, 1);
}

TEST_F(LevelManagerTest, ASaveWithNoLivesLeftResumesWithTheMapsLives) {
  // Older versions saved a lost battle behind the defeat menu: resumed with 0 lives, leaks
  // would cost nothing and the battle could only be won.
  for (int stored : {0, -2}) {
    // A new capture for each stored value, so the message of the first round cannot satisfy the
    // check of the second.
    LogCapture log;
    Saves::Save("goldAmount", 40, kSave);
    Saves::Save("defeatAttempts", stored, kSave);
    StartBattle();
    EXPECT_EQ(hud()->GetGold(), 40);
    EXPECT_EQ(level()->beforeLooseCounter, 3) << stored;
    EXPECT_TRUE(log.Contains("FlowMap.kvf: defeatAttempts")) << stored;
  }
}

TEST_F(LevelManagerTest, SpawnPointsGetTheMapsPoolsAndNoneIsReported) {
  LogCapture log;
  StartBattle();
  EXPECT_EQ(log.Count("Have no spawners"), 1);
  EXPECT_EQ(level()->spawnNumbers, 0);

  SpawnPoint* spawner = nullptr;
  // The path and its spawn point are added after the map has loaded but before its first frame, in
  // time for the level to count the spawn point and hand it the enemy pools.
  StartBattle(false, [&] {
    GameObject* path = world().CreateObject("Path1");
    path->AddComponent<Pathway>();
    GameObject* go = world().CreateObject("Spawn");
    go->transform()->SetParent(path->transform());
    spawner = go->AddComponent<SpawnPoint>();
  });
  EXPECT_EQ(level()->spawnNumbers, 1);
  ASSERT_EQ(spawner->randomEnemiesList.size(), 1u);
  EXPECT_EQ(spawner->randomEnemiesList[0]->name, "Grunt");
  ASSERT_EQ(spawner->randomFlyEnemiesList.size(), 1u);
  EXPECT_EQ(spawner->randomFlyEnemiesList[0]->name, "Bat");
}

TEST_F(LevelManagerTest, WithoutGameDataTheMapSendsThePlayerToTheMenu) {
  // Loads the map directly instead of through StartBattle, which would open the menu first and so
  // create the data manager this test needs absent.
  Load("FlowMap");
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(world().activeScene()->name, "MainMenu");
  EXPECT_TRUE(DataManager::instance);
}

TEST_F(LevelManagerTest, TheLastLifeTriggersTheDefeatOnceAndASecondLater) {
  StartBattle();
  auto* rec = Record({"Captured", "StopSwampUnit", "Defeat"});
  auto* goal = GameObject::Find("Goal")->GetComponent<CapturePoint>();
  GameObject* a = MakeUnit(world(), "Orc", "Enemy");
  GameObject* b = MakeUnit(world(), "Bat", "FlyingEnemy");
  GameObject* c = MakeUnit(world(), "Wolf", "Enemy");
  GameObject* d = MakeUnit(world(), "Late", "Enemy");
  GameObject* friendBody = MakeUnit(world(), "Knight", "Defender");

  // A defender at the goal costs nothing and is not removed; its name is also absent from the
  // recorded captures below.
  goal->Capture(friendBody);
  goal->Capture(a);
  goal->Capture(a);  // a second collider of the same enemy
  EXPECT_EQ(level()->beforeLooseCounter, 2) << "ground and a repeated contact: one life";
  goal->Capture(b);
  EXPECT_EQ(level()->beforeLooseCounter, 1) << "a flyer costs a life like a walker";
  EXPECT_FALSE(level()->triggered);
  goal->Capture(c);
  EXPECT_EQ(level()->beforeLooseCounter, 0);
  EXPECT_TRUE(level()->triggered);
  EXPECT_EQ(LabelText("UI/Lives"), "0");
  EXPECT_EQ(rec->Count("StopSwampUnit"), 1);
  EXPECT_EQ(flowtest::ParamOf(rec, "StopSwampUnit"), Text(""));
  EXPECT_EQ(rec->Count("Defeat"), 0);

  // An enemy arriving after the defeat still raises Captured, but takes no life and does not start
  // the defeat again.
  goal->Capture(d);
  EXPECT_EQ(level()->beforeLooseCounter, 0) << "lives never go below zero";
  EXPECT_EQ(rec->SenderNames("Captured"), (std::vector<std::string>{"Orc", "Bat", "Wolf", "Late"}));

  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(GameObject::Find("Orc"), nullptr) << "captured enemies are removed";
  EXPECT_NE(GameObject::Find("Knight"), nullptr);

  // The banner hangs from the camera, 2.3 below the top of its view.
  Transform* camera = GameObject::Find("Main Camera")->transform();
  ASSERT_EQ(camera->childCount(), 1);
  Vector3 banner = camera->GetChild(0)->position();
  EXPECT_FLOAT_EQ(banner.x, 0);
  // The top of the view is at 1 + 5 = 6, so the banner belongs at 3.7.
  EXPECT_FLOAT_EQ(banner.y, 1 + 5 - 2.3f);

  // With the single frame above this makes about 0.92 seconds since the last life, still short of
  // the one second delay; the next 0.15 carry it past.
  Run(0.9f);
  EXPECT_EQ(rec->Count("Defeat"), 0);
  Run(0.15f);
  EXPECT_EQ(rec->Count("Defeat"), 1);
  // Runs on well beyond the delay to show that the defeat does not repeat.
  Run(3);
  EXPECT_EQ(rec->Count("Defeat"), 1);
  EXPECT_EQ(rec->Count("StopSwampUnit"), 1);
}

TEST_F(LevelManagerTest, VictoryWaitsForEverySpawnPointUnlessForced) {
  StartBattle();
  auto* rec = Record({"Victory", "StopSwampUnit"});
  // The fixture map has no spawn points of its own, so the count is set by hand. The first report
  // already deletes the save but brings no victory; the second completes the count and sends
  // StopSwampUnit before Victory.
  level()->spawnNumbers = 2;
  Saves::Save("goldAmount", 5, kSave);
  EventManager::TriggerEvent("AllEnemiesAreDead", nullptr, std::string("spawner"));
  EXPECT_FALSE(Saves::FileExists(kSave));
  EXPECT_EQ(rec->Count("Victory"), 0);
  EventManager::TriggerEvent("AllEnemiesAreDead", nullptr, std::nullopt);
  EXPECT_EQ(rec->Events(), (std::vector<std::string>{"StopSwampUnit", "Victory"}));

  StartBattle();
  rec = Record({"Victory"});
  EventManager::TriggerEvent("AllEnemiesAreDead", nullptr, std::string("force"));
  EXPECT_EQ(rec->Count("Victory"), 1);
}

TEST_F(LevelManagerTest, AfterTheDefeatAllEnemiesDeadOnlyDeletesTheSave) {
  StartBattle();
  auto* rec = Record({"Victory"});
  auto* goal = GameObject::Find("Goal")->GetComponent<CapturePoint>();
  // Three captures use up the fixture's three lives, which sets triggered.
  for (int i = 0; i < 3; ++i) goal->Capture(MakeUnit(world(), "E" + std::to_string(i), "Enemy"));
  ASSERT_TRUE(level()->triggered);
  // Written after the defeat, so its absence below is the work of the event. Even "force" cannot
  // turn a lost battle into a victory.
  Saves::Save("goldAmount", 5, kSave);
  EventManager::TriggerEvent("AllEnemiesAreDead", nullptr, std::string("force"));
  EXPECT_FALSE(Saves::FileExists(kSave));
  EXPECT_EQ(rec->Count("Victory"), 0);
}

TEST_F(LevelManagerTest, SaveWaveStoresThePurseAndLivesInCampaignOnly) {
  StartBattle();
  // 100 - 40 leaves 60 gold and one capture leaves 2 of 3 lives, so both stored numbers differ
  // from the map's own.
  ASSERT_TRUE(hud()->SpendGold(40));
  GameObject::Find("Goal")->GetComponent<CapturePoint>()->Capture(MakeUnit(world(), "E", "Enemy"));
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
  EXPECT_EQ(Saves::Load<int>("goldAmount", kSave, -1), 60);
  EXPECT_EQ(Saves::Load<int>("defeatAttempts", kSave, -1), 2);

  // Removes the campaign's file, so that finding none after the endless battle proves nothing was
  // written.
  Saves::DeleteFile(kSave);
  StartBattle(/*endless=*/true);
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
  EXPECT_FALSE(Saves::FileExists(kSave));
}

TEST_F(LevelManagerTest, RoadTilesTurnToDesertOnlyInDesertModeAndByName) {
  OpenMenu();
  struct Case {
    const char* name;
    int mode;
    bool desert;
  };
  // Mode and name must both match: the second case changes only the mode, the third only the name,
  // and both keep the meadow tile.
  for (Case c : {Case{"Road 1", 2, true}, Case{"Road 1", 1, false}, Case{"Road 2", 2, false}}) {
    SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
    GameObject* go = world().CreateObject(c.name);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromPath("art/tiles/meadow_1");
    // The mode is set after the component is added and before the frame, so the tile has to be
    // chosen no earlier than that frame.
    go->AddComponent<Road>()->mode = c.mode;
    engine->Frame(flowtest::kFrame);
    EXPECT_EQ(sprite->sprite.path(), c.desert ? Road::kDesertTile : "art/tiles/meadow_1");
  }
}

}  // namespace
}  // namespace wl
