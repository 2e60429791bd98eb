/*
 * Checks that stored values survive from one Engine run to the next on the same data folder. The
 * facades name no engine, so they depend on the one alive at the time, and the inner scopes fix
 * the moment when each run ends.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "temp_folder.h"

namespace wl {
namespace {

using StorageSystemTest = test::TempFolderTest;

TEST_F(StorageSystemTest, EachEngineRunKeepsWhatTheLastOneStored) {
  EngineConfig config;
  config.dataDir = data.string();
  {
    Engine first(config);
    PlayerPrefs::SetInt("EndlessMode", 1);
    PlayerPrefs::SetString("LoadingGamePlay", "Map1");
    Saves::Save("goldAmount", 30, "Map1.kvf");
    first.Frame(0.01f);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", 7), 7) << "no storage outlives its engine";
  {
    Engine second(config);
    EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LoadingGamePlay"), "Map1");
    EXPECT_EQ(Saves::Load("goldAmount", "Map1.kvf", 0), 30);
  }
}

TEST_F(StorageSystemTest, ChangesMadeBetweenFramesReachTheDiskAtShutdown) {
  EngineConfig config;
  config.dataDir = data.string();
  {
    Engine e(config);
    // No frame follows this save, so the engine's destruction has to write it; -1 below would mean
    // it was lost.
    Saves::Save("currentWave", 4, "Map2.kvf");
  }
  Engine again(config);
  EXPECT_EQ(Saves::Load("currentWave", "Map2.kvf", -1), 4);
}

}  // namespace
}  // namespace wl
