/*
 * Exercises storage through the PlayerPrefs and Saves facades, through the same facades with no
 * storage set, and directly on Storage objects in deferred mode. The facades go to whichever
 * Storage was made current, so their tests set or clear it first. Persistence is shown by closing
 * a Storage, or opening a second one on the same folder, and reading the values back.
 */
#include "platform/storage/storage.h"

#include <gtest/gtest.h>

#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

using StorageTest = test::TempFolderTest;

TEST_F(StorageTest, FacadesRouteToTheCurrentStorage) {
  {
    Storage storage(data);
    Storage::SetCurrent(&storage);
    PlayerPrefs::SetInt("EndlessMode", 1);
    PlayerPrefs::SetString("LoadingGamePlay", "Map3");
    PlayerPrefs::SetFloat("volume", 0.25f);
    Saves::Save("currentWave", 5, "Map3.kvf");
    Saves::Save("pos", Vector3{1, 2, 0}, "Map3.kvf");
    Saves::Save("Build1", std::string("Ballista"), "Map3.kvf");
    EXPECT_TRUE(Saves::KeyExists("currentWave", "Map3.kvf"));
    EXPECT_TRUE(Saves::FileExists("Map3.kvf"));
  }
  EXPECT_EQ(Storage::Current(), nullptr);  // a destroyed storage is no longer current

  // A new object on the same folder shares no memory with the first, so the values read below come
  // from its files.
  Storage storage(data);
  Storage::SetCurrent(&storage);
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("LoadingGamePlay"), "Map3");
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Saves::Load("currentWave", "Map3.kvf", 0), 5);
  EXPECT_EQ(Saves::Load("pos", "Map3.kvf", Vector3{}), Vector3(1, 2, 0));
  EXPECT_EQ(Saves::Load("Build1", "Map3.kvf", ""), "Ballista");
  Saves::DeleteKey("pos", "Map3.kvf");
  EXPECT_FALSE(Saves::KeyExists("pos", "Map3.kvf"));
  Saves::DeleteFile("Map3.kvf");
  EXPECT_FALSE(Saves::FileExists("Map3.kvf"));
  PlayerPrefs::DeleteKey("volume");
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("EndlessMode"));
  Storage::SetCurrent(nullptr);
}

TEST_F(StorageTest, WithoutAStorageTheFacadesKeepNothingAndSayWhy) {
  Storage::SetCurrent(nullptr);
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", 3), 3);
  EXPECT_EQ(Saves::Load("goldAmount", "Map1.kvf", 7), 7);
  EXPECT_FALSE(Saves::FileExists("Map1.kvf"));
  EXPECT_TRUE(log.lines().empty());  // reads are quiet
  PlayerPrefs::SetInt("EndlessMode", 1);
  Saves::Save("goldAmount", 1, "Map1.kvf");
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", 3), 3);
  // One line for each of the two refused writes; the read just above adds none.
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains("\"EndlessMode\" not saved"));
  EXPECT_TRUE(log.Contains("\"goldAmount\" not saved"));
}

TEST_F(StorageTest, DeferredStorageWritesOnFlushAllAndAtShutdown) {
  {
    Storage storage(data, WriteMode::Deferred);
    storage.Prefs().SetInt("EndlessMode", 1);
    storage.Saves().Save("goldAmount", 30, "Map1.kvf");
    storage.Records().Write("/GameConfigs.dat", "GameConfigurations", {{"musicVolume", 0.5}});
    // Deferred mode holds all three writes in memory; FlushAll below turns them into one file
    // each.
    EXPECT_TRUE(List(data).empty());
    ASSERT_TRUE(storage.FlushAll());  // as on will-enter-background
    EXPECT_EQ(List(data), (std::set<std::string>{Preferences::kFileName, "Map1.kvf",
                                                 "GameConfigs.dat"}));
    // Not flushed by hand: closing the storage has to write 45 over the 30 already on disk.
    storage.Saves().Save("goldAmount", 45, "Map1.kvf");
  }
  Storage storage(data);
  EXPECT_EQ(storage.Prefs().GetInt("EndlessMode"), 1);
  EXPECT_EQ(storage.Saves().Load("goldAmount", "Map1.kvf", 0), 45);
  EXPECT_TRUE(storage.Records().Read("/GameConfigs.dat", "GameConfigurations"));
}

TEST_F(StorageTest, AFailedWriteIsKeptAndRetriedOnTheNextFlush) {
  Storage storage(data, WriteMode::Deferred);
  storage.Saves().Save("goldAmount", 30, "Map1.kvf");
  // A folder where the save's temporary file must go makes the write fail.
  std::filesystem::create_directory(data / "Map1.kvf.tmp");
  LogCapture log;
  // A failed flush must not drop the pending 30. Save is not called again before the second flush,
  // so the value that lands then is the one that was kept.
  EXPECT_FALSE(storage.FlushAll());
  EXPECT_TRUE(log.Contains(PathText("Map1.kvf.tmp")));
  EXPECT_FALSE(Has("Map1.kvf"));
  std::filesystem::remove(data / "Map1.kvf.tmp");
  EXPECT_TRUE(storage.FlushAll());
  // Read through a second Storage, because the first could answer from memory even if no file had
  // been written.
  EXPECT_EQ(Storage(data).Saves().Load("goldAmount", "Map1.kvf", 0), 30);
}

}  // namespace
}  // namespace wl
