// The end of a Map1 battle on the real content: once the defeat or the victory is under way
// nothing more is spawned, started, saved or paid, whatever keeps running behind the menu.

#include <gtest/gtest.h>

#include <memory>

#include "battle/capture_point.h"
#include "battle/level_manager.h"
#include "battle/spawn_point.h"
#include "battle/ui_manager.h"
#include "battle/waves_timer.h"
#include "combat/damage_taker.h"
#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/label.h"
#include "progress/common.h"
#include "progress/data_manager.h"

namespace wl {
namespace {

class BattleEndTest : public test::TempFolderTest {
 protected:
  std::unique_ptr<Engine> engine;
  void SetUp() override {
    TempFolderTest::SetUp();
    Common::SpeedGame = 1;
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
  }
  void TearDown() override {
    engine.reset();
    TempFolderTest::TearDown();
  }
  void Open(const char* scene) {
    ASSERT_TRUE(engine->world().LoadSceneNow(scene, LoadSceneMode::Single));
    engine->Frame(1.0f / 60);
  }
  void Run(float seconds) { engine->Advance(seconds, 1.0f / 60); }
  void StartMap1(bool endless) {
    Open("MainMenu");
    PlayerPrefs::SetInt("EndlessMode", endless ? 1 : 0);
    Open("Map1");
  }
  LevelManager* level() { return FindObjectOfType<LevelManager>(); }
  UiManager* hud() { return FindObjectOfType<UiManager>(); }
  SpawnPoint* ground() {
    GameObject* go = GameObject::Find("Path1/Spawn");
    return go ? go->GetComponent<SpawnPoint>() : nullptr;
  }
  /// Loses the battle: the next enemy at the keep takes the last life.
  void LoseNow() {
    ASSERT_FALSE(ground()->activeEnemies.empty());
    level()->beforeLooseCounter = 1;
    FindObjectOfType<CapturePoint>()->Capture(ground()->activeEnemies.back().get());
    ASSERT_TRUE(level()->triggered);
  }
  /// Whatever still pays after the end: a kill of an enemy on the field and a mine payout.
  void TryToEarn() {
    for (const Ref<GameObject>& e : ground()->activeEnemies)
      if (e) {
        if (DamageTaker* health = e->GetComponent<DamageTaker>()) health->TakeDamage(100000);
        break;
      }
    EventManager::TriggerEvent("AddGoldFormCollecter", nullptr, std::string("25"));
  }
};

TEST_F(BattleEndTest, ACampaignDefeatStopsTheWavesAndKeepsTheSaveOfTheLastWaveStart) {
  StartMap1(false);
  const int lives = level()->defeatAttempts;  // the map's lives, from its table
  Run(21);  // wave index 0 began at 20 s and was saved with all the lives
  ASSERT_EQ(Saves::Load<int>("defeatAttempts", "Map1.kvf", -1), lives);
  LoseNow();
  auto* rec = testkit::MakeRecorder(*engine, {"WaveStart", "SaveWave", "StartWave"});
  Run(2.5f);  // the defeat menu is up; the world runs on behind it
  ASSERT_TRUE(hud()->paused);
  const int gold = hud()->GetGold();
  const int kills = hud()->getTotalKill();
  const float xp = DataManager::instance->progress.xp;
  TryToEarn();
  Run(120);  // several wave timeouts
  EXPECT_EQ(rec->Count("WaveStart"), 0) << "no wave starts behind the defeat menu";
  EXPECT_EQ(rec->Count("SaveWave"), 0);
  EXPECT_EQ(rec->Count("StartWave"), 0);
  EXPECT_EQ(WavesTimer::instane->getCurrentWave(), 1);
  EXPECT_EQ(Saves::Load<int>("defeatAttempts", "Map1.kvf", -1), lives) << "the lives of the last wave start";
  EXPECT_EQ(Saves::Load<int>("currentWave", "Map1.kvf", -1), 0);
  EXPECT_EQ(hud()->GetGold(), gold) << "nothing is paid after the end";
  EXPECT_EQ(hud()->getTotalKill(), kills);
  EXPECT_FLOAT_EQ(DataManager::instance->progress.xp, xp);
}

TEST_F(BattleEndTest, AnEndlessDefeatStopsTheStreamAndTheWaveCount) {
  StartMap1(true);
  Run(35);  // wave 2 of the stream began at 30 s
  const int wave = ground()->endlessWave;
  ASSERT_EQ(wave, 2);
  LoseNow();
  const size_t alive = ground()->activeEnemies.size();
  Run(100);
  EXPECT_EQ(ground()->endlessWave, wave);
  EXPECT_EQ(Saves::Load<int>("endlessMap1", "endlesswave.kvf", 0), wave - 1)
      << "the best wave is the last one completed before the defeat";
  EXPECT_LE(ground()->activeEnemies.size(), alive) << "nothing more is spawned";
  // The defeat menu tells the wave the stream reached, and that it beat the map's best (none).
  GameObject* menu = GameObject::Find("UI/DefeatMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->transform()->Find("Panel/Wave")->gameObject()->GetComponent<Label>()->text, "Wave reached: 2");
  EXPECT_TRUE(menu->transform()->Find("Panel/NewBest")->gameObject()->activeSelf());
}

TEST_F(BattleEndTest, TheVictoryHoldsThePauseBehindItsDialog) {
  StartMap1(false);
  Run(25);
  auto* rec = testkit::MakeRecorder(*engine, {"WaveStart", "SaveWave"});
  EventManager::TriggerEvent("AllEnemiesAreDead", nullptr, std::string("force"));
  Run(1.2f);
  ASSERT_TRUE(hud()->paused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  GameObject* walker = ground()->activeEnemies.front().get();
  const Vector3 at = walker->transform()->position();
  const int gold = hud()->GetGold();
  TryToEarn();
  Run(60);
  EXPECT_EQ(walker->transform()->position(), at) << "the field stands still";
  EXPECT_EQ(rec->Count("WaveStart"), 0);
  EXPECT_EQ(rec->Count("SaveWave"), 0);
  EXPECT_FALSE(Saves::FileExists("Map1.kvf")) << "a won campaign cannot be resumed";
  EXPECT_EQ(hud()->GetGold(), gold);
}

}  // namespace
}  // namespace wl
