// A Map1 campaign on the real content, left during a wave and resumed: the enemies that were
// alive when that wave began come back with their hit points where they stood, and walk on.

#include <gtest/gtest.h>

#include <memory>

#include "battle/enemy_save.h"
#include "battle/spawn_point.h"
#include "battle/waves_timer.h"
#include "combat/ai_state_patrol.h"
#include "combat/damage_taker.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "platform/storage/temp_folder.h"
#include "progress/common.h"

namespace wl {
namespace {

class ResumeTest : public test::TempFolderTest {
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
  SpawnPoint* Ground() {
    GameObject* go = GameObject::Find("Path1/Spawn");
    return go ? go->GetComponent<SpawnPoint>() : nullptr;
  }
};

TEST_F(ResumeTest, EnemiesAliveAtTheStartOfTheWaveComeBackWithTheirHitPoints) {
  Open("MainMenu");
  PlayerPrefs::SetInt("EndlessMode", 0);
  Open("Map1");
  ASSERT_NE(Ground(), nullptr);
  Run(30);  // wave 1 (index 0) began at 16 s: six goblins are on the road
  ASSERT_EQ(Ground()->activeEnemies.size(), 6u);
  Ground()->activeEnemies[0]->GetComponent<DamageTaker>()->TakeDamage(10);
  Run(9);  // wave index 1 begins at 38 s and saves the field first
  nlohmann::json saved = Saves::Load<nlohmann::json>("Path1", "Map1.kvf", nlohmann::json());
  ASSERT_TRUE(saved.is_array());
  ASSERT_EQ(saved.size(), 6u);
  EXPECT_EQ(Saves::Load<int>("currentWave", "Map1.kvf", -1), 1);
  EnemySave hurt = saved[0].get<EnemySave>();
  EXPECT_EQ(hurt.name, "Goblin");
  EXPECT_EQ(hurt.currentHitpiont, 35);

  Open("MainMenu");  // leave the battle
  PlayerPrefs::SetInt("EndlessMode", 0);
  Open("Map1");  // and resume it
  SpawnPoint* ground = Ground();
  ASSERT_NE(ground, nullptr);
  ASSERT_EQ(ground->activeEnemies.size(), 6u);
  GameObject* first = ground->activeEnemies[0].get();
  EXPECT_EQ(first->name, "Goblin");
  EXPECT_EQ(first->GetComponent<DamageTaker>()->currentHitpoints, 35);
  EXPECT_EQ(first->GetComponent<DamageTaker>()->hitpoints, 45);
  // Restored at its first frame, it has walked that one frame since.
  EXPECT_NEAR(first->transform()->position().x, hurt.pos.x, 0.05f);
  EXPECT_NEAR(first->transform()->position().y, hurt.pos.y, 0.05f);
  Vector3 before = first->transform()->position();
  Run(1);
  EXPECT_GT(Vector3::Distance(first->transform()->position(), before), 0.5f) << "walks on";
  EXPECT_NE(first->GetComponent<AiStatePatrol>()->destination.get(), nullptr);
  ASSERT_TRUE(WavesTimer::instane);
  EXPECT_EQ(WavesTimer::instane->getCurrentWave(), 1) << "the saved wave starts again after the first countdown";
  EXPECT_TRUE(Ground()->activeEnemies.size() == 6u) << "no new wave before that countdown";
}

TEST_F(ResumeTest, EndlessNeverWritesTheMapsSave) {
  Open("MainMenu");
  PlayerPrefs::SetInt("EndlessMode", 1);
  Open("Map1");
  Run(40);
  EXPECT_GT(Ground()->activeEnemies.size(), 10u) << "the endless stream runs";
  EXPECT_FALSE(Saves::FileExists("Map1.kvf"));
  EXPECT_GE(Saves::Load<int>("endlessMap1", "endlesswave.kvf", 0), 1);
}

}  // namespace
}  // namespace wl
