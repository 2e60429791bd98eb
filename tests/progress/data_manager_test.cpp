/*
 * Covers how the data manager loads, completes, saves and deletes the player's progress and
 * settings. Most tests open the menu, which brings the manager up, and compare its state in memory
 * with the record files in the data folder. A file prepared by a test has to be written before
 * OpenMenu, since that is when it gets loaded. A file to be read back needs FlushAll first, as a
 * save may still be pending.
 */
#include "progress/data_manager.h"

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "platform/storage/record_file.h"
#include "platform/storage/storage.h"

namespace wl {
namespace {

using flowtest::FlowTest;
using DataManagerTest = FlowTest;

// Decode answers with an error text that is empty on success. EXPECT does not stop the test, so
// after a failure the comparisons that follow still run on whatever was decoded.
Json Fields(const std::string& bytes, const char* type) {
  Json fields;
  EXPECT_EQ(RecordFile::Decode(bytes, type, fields), "");
  return fields;
}

TEST_F(DataManagerTest, AFirstStartWritesAllThreeFilesWithTenUpgradeKeysAtZero) {
  OpenMenu();
  Storage::Current()->FlushAll();
  ASSERT_TRUE(Has("DataVersion.dat"));
  ASSERT_TRUE(Has("GameProgress.dat"));
  ASSERT_TRUE(Has("GameConfigs.dat"));
  EXPECT_EQ(Fields(*Bytes("DataVersion.dat"), "DataVersion"), (Json{{"major", 1}, {"minor", 0}}));
  EXPECT_EQ(Fields(*Bytes("GameConfigs.dat"), "GameConfigurations"),
            (Json{{"musicVolume", 0.5}, {"soundVolume", 0.5}}));

  Json progress = Fields(*Bytes("GameProgress.dat"), "GameProgressData");
  // The keys are not one unbroken run: 1 to 6 and 10 to 13 make ten, and 7 to 9 are not seeded.
  EXPECT_EQ(progress["towerLevels"], (Json{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0},
                                           {"6", 0}, {"10", 0}, {"11", 0}, {"12", 0}, {"13", 0}}));
  EXPECT_EQ(progress["saveTime"], "2030-05-17T10:20:30");
  EXPECT_EQ(progress["level_player"], 0);
  EXPECT_EQ(progress["openedLevels"], Json::array());
  EXPECT_EQ(progress["wonLevels"], Json::array());
}

TEST_F(DataManagerTest, AStoredProgressIsReadBackAndMissingUpgradeKeysAreAdded) {
  GameProgressData stored;
  stored.level_player = 7;
  stored.gem = 42;
  stored.xp = 12.5f;
  stored.lastCompetedLevel = "Map2";
  stored.openedLevels = {"Map1", "Map2", "Map3"};
  stored.towerLevels = {{1, 3}, {7, 2}};
  {
    // The scope ends these writers before the menu opens, so the manager meets the file as an
    // earlier run would have left it.
    FileStore files(data);
    RecordFile records(files);
    ASSERT_TRUE(records.Write("/GameProgress.dat", "GameProgressData", RecordToJson(stored)));
    ASSERT_TRUE(records.Write("/GameConfigs.dat", "GameConfigurations",
                              Json{{"soundVolume", 0.25}, {"musicVolume", 1.0}}));
  }
  OpenMenu();
  const GameProgressData& p = dm()->progress;
  EXPECT_EQ(p.level_player, 7);
  EXPECT_EQ(p.gem, 42);
  EXPECT_FLOAT_EQ(p.xp, 12.5f);
  EXPECT_EQ(p.lastCompetedLevel, "Map2");
  EXPECT_EQ(p.openedLevels, (std::vector<std::string>{"Map1", "Map2", "Map3"}));
  EXPECT_EQ(p.TowerLevel(1), 3) << "a stored level is kept";
  EXPECT_EQ(p.TowerLevel(7), 2);
  // Key 1 is one of the ten seeded keys and key 7 is not, so loading adds nine keys to the two
  // stored: 2 + 9 = 11.
  EXPECT_EQ(p.towerLevels.size(), 11u);
  EXPECT_FLOAT_EQ(dm()->configs.soundVolume, 0.25f);
  EXPECT_FLOAT_EQ(dm()->configs.musicVolume, 1.0f);
}

TEST_F(DataManagerTest, AProgressFromBeforeVictoriesWereKeptShowsTheVictoriesItCan) {
  // The order of the victories counts. In the third case Map3, the last map won, comes first, and
  // then Map2, because Map3 is open; Map4 being open only tells of Map3 again. A map number of
  // eleven digits or a name without a number yields no victory. A stored wonLevels is taken as it
  // is, even when empty and with Map3 open.
  struct Case {
    Json stored;
    std::vector<std::string> won;
  };
  // Map2 is open for everyone, so only a later map being open, or the last map won, tells.
  const Case cases[] = {
      {{{"openedLevels", {"Map1", "Map2"}}}, {}},
      {{{"lastCompetedLevel", "Map1"}, {"openedLevels", {"Map1", "Map2"}}}, {"Map1"}},
      {{{"lastCompetedLevel", "Map3"}, {"openedLevels", {"Map1", "Map2", "Map3", "Map4"}}},
       {"Map3", "Map2"}},
      {{{"openedLevels", {"Map1", "Map2", "Map99999999999", "Castle"}}}, {}},
      {{{"openedLevels", {"Map1", "Map2", "Map3"}}, {"wonLevels", Json::array()}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    {
      FileStore files(data);
      RecordFile records(files);
      ASSERT_TRUE(records.Write("/GameProgress.dat", "GameProgressData", c.stored));
    }
    OpenMenu();
    EXPECT_EQ(dm()->progress.wonLevels, c.won);
    Storage::Current()->FlushAll();
    EXPECT_EQ(Fields(*Bytes("GameProgress.dat"), "GameProgressData")["wonLevels"], Json(c.won))
        << "kept from then on";
    // The manager has to be gone before the next case. Otherwise the one from the new menu would
    // remove itself, and the progress of this case would stay in use.
    Destroy(dm()->gameObject());
    engine->Frame(flowtest::kFrame);
  }
}

TEST_F(DataManagerTest, ABadFieldIsLoggedAndTheRestOfTheProgressKept) {
  {
    FileStore files(data);
    RecordFile records(files);
    // The field gem holds a text where a number belongs. Only that field falls back to its default
    // of 0; the ones beside it still load.
    records.Write("/GameProgress.dat", "GameProgressData",
                  Json{{"level_player", 4}, {"gem", "many"}, {"openedLevels", {"Map1"}}});
  }
  LogCapture log;
  OpenMenu();
  EXPECT_EQ(dm()->progress.level_player, 4);
  EXPECT_EQ(dm()->progress.gem, 0);
  EXPECT_EQ(dm()->progress.openedLevels, std::vector<std::string>{"Map1"});
  EXPECT_TRUE(log.Contains("GameProgress.dat")) << "the error names the file";
  EXPECT_TRUE(log.Contains("/gem"));
}

TEST_F(DataManagerTest, ASecondDataManagerRemovesItselfAndTheFirstKeepsItsState) {
  OpenMenu();
  DataManager* first = dm();
  first->progress.gem = 99;  // in memory only
  OpenMenu();                // the menu again, after a battle
  // The removal of the second manager takes effect during a frame, so the count is taken only
  // after one has run.
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(dm(), first);
  EXPECT_EQ(FindObjectsOfType<DataManager>().size(), 1u);
  // The 99 was not saved, so finding it here shows that the progress was not read from disk again.
  EXPECT_EQ(dm()->progress.gem, 99);
  ASSERT_NE(dm()->getMapList(), nullptr) << "its map list survived with it";
}

TEST_F(DataManagerTest, TheInstanceEmptiesWithItsObject) {
  OpenMenu();
  Destroy(dm()->gameObject());
  engine->Frame(flowtest::kFrame);
  EXPECT_FALSE(DataManager::instance);
}

TEST_F(DataManagerTest, NextLevelOfLevelPlaying) {
  OpenMenu();
  struct Case {
    const char* scene;
    const char* next;  // scene of the entry returned, nullptr for none
  };
  const Case cases[] = {
      {"Map1", "Map2"},
      {"Map3", "Coming soon"},
      {"Coming soon", nullptr},  // the last entry
      {"Map42", "Map2"},         // unknown: the second entry
      {"", "Map2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const MapList::Level* next = dm()->NextLevelOfLevelPlaying(c.scene);
    if (!c.next) {
      EXPECT_EQ(next, nullptr);
    } else {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->scene, c.next);
    }
  }

  auto* list = dm()->GetComponent<MapList>();
  // With one entry left there is neither a second entry for an unknown scene nor one after Map1.
  // Both lookups have to give null instead of reading past the end.
  list->levels.resize(1);
  EXPECT_EQ(dm()->NextLevelOfLevelPlaying("Map9"), nullptr) << "fewer than two entries";
  EXPECT_EQ(dm()->NextLevelOfLevelPlaying("Map1"), nullptr);
  // Without the component there is no list at all, which the lookup has to bear as well as a short
  // one.
  Destroy(list);
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(dm()->getMapList(), nullptr);
  EXPECT_EQ(dm()->NextLevelOfLevelPlaying("Map1"), nullptr);
}

TEST_F(DataManagerTest, DeletedProgressSavesAsANewPlayer) {
  OpenMenu();
  dm()->progress.level_player = 9;
  dm()->progress.openedLevels = {"Map1", "Map2"};
  dm()->SaveGameProgress();
  LogCapture log;
  dm()->DeleteGameProgress();
  EXPECT_EQ(log.Count("Saved game progress deleted"), 1);
  Storage::Current()->FlushAll();
  EXPECT_FALSE(Has("GameProgress.dat"));
  EXPECT_FALSE(Has("GameProgress.dat.bak")) << "a deleted progress never comes back";

  // Deleting also resets the progress in memory. Otherwise this save would write level 9 and the
  // two opened maps straight back.
  dm()->SaveGameProgress();
  Storage::Current()->FlushAll();
  Json p = Fields(*Bytes("GameProgress.dat"), "GameProgressData");
  EXPECT_EQ(p["level_player"], 0);
  EXPECT_EQ(p["openedLevels"], Json::array());
  EXPECT_EQ(p["towerLevels"], Json::object()) << "a new record, not re-seeded until the next start";
}

TEST_F(DataManagerTest, SettingsRoundTrip) {
  OpenMenu();
  dm()->configs.soundVolume = 0;
  dm()->configs.musicVolume = 0.75f;
  dm()->SaveGameConfigs();
  // Resetting to the defaults makes the checks below depend on what the load brings back. No flush
  // stands between save and load, so the load must also see a save that may not be on disk yet.
  dm()->configs = GameConfigurations{};
  dm()->LoadGameConfigs();
  EXPECT_FLOAT_EQ(dm()->configs.soundVolume, 0);
  EXPECT_FLOAT_EQ(dm()->configs.musicVolume, 0.75f);
}

TEST(DataManagerWithoutStorage, KeepsEverythingInMemory) {
  Engine engine;  // no data folder
  LogCapture log;
  auto* dm = engine.world().CreateObject("DataManager")->AddComponent<DataManager>();
  EXPECT_EQ(DataManager::instance.get(), dm);
  EXPECT_EQ(dm->progress.towerLevels.size(), 10u);
  // Saving with no data folder is a normal case: it must do nothing harmful and log no line at
  // error level.
  dm->SaveGameProgress();
  for (const LogLine& l : log.lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

}  // namespace
}  // namespace wl
