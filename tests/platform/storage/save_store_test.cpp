/*
 * Checks that SaveStore keeps typed values under a key inside a named file, and that a load of the
 * wrong type gives the default with a warning. A value passes through JSON into the store's view
 * of the file, and from there to disk either at once or on Flush and destruction. The tests follow
 * that path with separate runs on one folder, and look at the folder directly where memory and
 * disk may differ. They also cover deletes, reloads and file names the store must refuse.
 */
#include "platform/storage/save_store.h"

#include <gtest/gtest.h>

#include "platform/core/json_math.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

using SaveStoreTest = test::TempFolderTest;

// Shaped like a saved living enemy: the record arrays the battle save is made of.
struct SavedUnit {
  std::string name;
  Vector3 pos;
  int hitPoints = 1;
  // Lets a whole vector of units be compared at once, with exact float equality for the positions.
  bool operator==(const SavedUnit&) const = default;
};
void to_json(nlohmann::json& j, const SavedUnit& u) {
  j = {{"name", u.name}, {"pos", u.pos}, {"hitPoints", u.hitPoints}};
}
void from_json(const nlohmann::json& j, SavedUnit& u) {
  // at() throws when a field is missing or j is not an object, as with the [1, 2] array in the
  // wrong-type test, where Load must still answer with the default.
  j.at("name").get_to(u.name);
  j.at("pos").get_to(u.pos);
  j.at("hitPoints").get_to(u.hitPoints);
}

struct GameRun {
  explicit GameRun(const std::filesystem::path& folder, WriteMode mode = WriteMode::WriteThrough)
      : files(folder), saves(files, mode) {}
  // Must stay declared before saves, which uses it from construction until its last deferred write
  // in destruction.
  FileStore files;
  SaveStore saves;
};

TEST_F(SaveStoreTest, ValuesOfEachTypeSurviveARestart) {
  // Two units with different values show that the order and each field survive, not just the
  // number of elements.
  const std::vector<SavedUnit> units = {{"Orc(Clone)", {1.5f, -2.25f, 0}, 37},
                                        {"Bat", {0, 10, 0}, 1}};
  {
    GameRun run(data);
    run.saves.Save("goldAmount", 30, "Map1.kvf");
    run.saves.Save("negative", -7, "Map1.kvf");
    run.saves.Save("xp", 12.75f, "Map1.kvf");
    run.saves.Save("Build3", std::string("Cannon"), "Map1.kvf");
    run.saves.Save("flag", true, "Map1.kvf");
    // 0.1f has no exact binary form, so the exact comparison after the restart also checks that no
    // precision is lost.
    run.saves.Save("v2", Vector2{0.1f, -3}, "Map1.kvf");
    run.saves.Save("v3", Vector3{1, 2, 3}, "Map1.kvf");
    run.saves.Save("tint", Color{0.2f, 0.4f, 0.6f, 0.8f}, "Map1.kvf");
    run.saves.Save("SpawnA", units, "Map1.kvf");
    run.saves.Save("endlessMap1", 14, "endlesswave.kvf");
  }
  GameRun run(data);
  // The defaults differ from the saved values throughout, so a load that found nothing could not
  // pass.
  EXPECT_EQ(run.saves.Load("goldAmount", "Map1.kvf", 0), 30);
  EXPECT_EQ(run.saves.Load("negative", "Map1.kvf", 0), -7);
  EXPECT_EQ(run.saves.Load("xp", "Map1.kvf", 0.0f), 12.75f);
  EXPECT_EQ(run.saves.Load("Build3", "Map1.kvf", ""), "Cannon");
  EXPECT_EQ(run.saves.Load("flag", "Map1.kvf", false), true);
  EXPECT_EQ(run.saves.Load("v2", "Map1.kvf", Vector2{}), Vector2(0.1f, -3));
  EXPECT_EQ(run.saves.Load("v3", "Map1.kvf", Vector3{}), Vector3(1, 2, 3));
  EXPECT_EQ(run.saves.Load("tint", "Map1.kvf", Color{}), Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(run.saves.Load("SpawnA", "Map1.kvf", std::vector<SavedUnit>{}), units);
  EXPECT_EQ(run.saves.Load("endlessMap1", "endlesswave.kvf", 0), 14);
  EXPECT_EQ(run.saves.Load("endlessMap1", "Map1.kvf", -1), -1);  // files are separate
}

TEST_F(SaveStoreTest, AWrongTypeLoadGivesTheDefaultAndNamesFileAndKey) {
  GameRun run(data);
  run.saves.Save("text", std::string("30"), "Map2.kvf");
  run.saves.Save("float", 2.5, "Map2.kvf");
  run.saves.Save("int", 3, "Map2.kvf");
  // 2 to the power 40 fits in 64 bits but not in a 32-bit int, where a plain cast would drop the
  // high bits and give 0.
  run.saves.Save("big", std::int64_t{1} << 40, "Map2.kvf");
  // Cast to a 32-bit unsigned value, -1 would become 4294967295, so Load has to check the sign
  // before it converts.
  run.saves.Save("negative", -1, "Map2.kvf");
  run.saves.Save("flag", true, "Map2.kvf");
  run.saves.Save("units", std::vector<int>{1, 2}, "Map2.kvf");
  // Has "x" but no "y". The load must return the whole default {4, 4}, not a half-filled {1, 4}.
  run.saves.Save("partial", nlohmann::json{{"x", 1}}, "Map2.kvf");

  struct Case {
    const char* key;
    // Each row loads a different type, so the comparison is done inside the function and only a
    // bool comes out. The lambdas capture by reference and are called while s is still in scope.
    std::function<bool()> returnsDefault;
  };
  SaveStore& s = run.saves;
  const Case cases[] = {
      {"text", [&] { return s.Load("text", "Map2.kvf", -1) == -1; }},
      {"text", [&] { return s.Load("text", "Map2.kvf", -1.0f) == -1.0f; }},
      {"text", [&] { return s.Load("text", "Map2.kvf", Vector3{9, 9, 9}) == Vector3{9, 9, 9}; }},
      {"float", [&] { return s.Load("float", "Map2.kvf", -1) == -1; }},  // no narrowing
      {"int", [&] { return s.Load("int", "Map2.kvf", false) == false; }},
      {"int", [&] { return s.Load<std::string>("int", "Map2.kvf", "d") == "d"; }},
      {"flag", [&] { return s.Load("flag", "Map2.kvf", 7) == 7; }},
      {"big", [&] { return s.Load("big", "Map2.kvf", -1) == -1; }},  // out of int range
      {"negative", [&] { return s.Load("negative", "Map2.kvf", 5u) == 5u; }},
      {"units", [&] {
         return s.Load("units", "Map2.kvf", std::vector<SavedUnit>{}).empty();
       }},
      {"partial", [&] { return s.Load("partial", "Map2.kvf", Vector2{4, 4}) == Vector2{4, 4}; }},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so the count of 1 means this load gave exactly one warning. That
    // ASSERT also guards the index into the lines.
    LogCapture log;
    EXPECT_TRUE(c.returnsDefault()) << c.key;
    ASSERT_EQ(log.lines().size(), 1u) << c.key;
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning) << c.key;
    EXPECT_TRUE(log.Contains("Map2.kvf")) << c.key;
    // Looks for the key in quotes, so that a short key such as "int" cannot match by chance inside
    // another word of the message.
    EXPECT_TRUE(log.Contains("\"" + std::string(c.key) + "\"")) << c.key;
  }
  // An int widens to a float; that is not a mismatch.
  LogCapture log;
  EXPECT_EQ(s.Load("int", "Map2.kvf", 0.0f), 3.0f);
  // The same value that was refused as an int loads in full as a 64-bit integer, so the earlier
  // refusal was about the range and left the stored value alone.
  EXPECT_EQ(s.Load("big", "Map2.kvf", std::int64_t{0}), std::int64_t{1} << 40);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveStoreTest, KeysAndFilesCanBeTestedAndDeleted) {
  {
    GameRun run(data);
    EXPECT_FALSE(run.saves.FileExists("Map1.kvf"));
    run.saves.Save("goldAmount", 30, "Map1.kvf");
    run.saves.Save("SpawnA", 2, "Map1.kvf");
    run.saves.Save("goldAmount", 40, "Map1.kvf");  // now there is a .bak too
    run.saves.Save("endlessMap1", 3, "endlesswave.kvf");
    run.saves.DeleteKey("SpawnA", "Map1.kvf");
    run.saves.DeleteKey("absent", "Map9.kvf");  // must not create Map9.kvf
  }
  {
    // A second run judges the deletes from the file, not from what the first run remembered.
    GameRun run(data);
    EXPECT_TRUE(run.saves.FileExists("Map1.kvf"));
    EXPECT_FALSE(run.saves.FileExists("Map9.kvf"));
    EXPECT_TRUE(run.saves.KeyExists("goldAmount", "Map1.kvf"));
    EXPECT_FALSE(run.saves.KeyExists("SpawnA", "Map1.kvf"));
    // Without a backup here, the later checks that it is gone would prove nothing.
    ASSERT_TRUE(Has("Map1.kvf.bak"));
    run.saves.DeleteFile("Map1.kvf");
    EXPECT_FALSE(run.saves.FileExists("Map1.kvf"));
    EXPECT_FALSE(run.saves.KeyExists("goldAmount", "Map1.kvf"));
  }
  EXPECT_FALSE(Has("Map1.kvf"));
  EXPECT_FALSE(Has("Map1.kvf.bak"));
  GameRun run(data);
  EXPECT_FALSE(run.saves.FileExists("Map1.kvf"));  // a won map's save never comes back
  EXPECT_EQ(run.saves.Load("goldAmount", "Map1.kvf", -1), -1);
  // Deleting one map's file must leave the other file's keys in place.
  EXPECT_EQ(run.saves.Load("endlessMap1", "endlesswave.kvf", 0), 3);
}

TEST_F(SaveStoreTest, ASaveKeepsTheKeysAnEarlierRunWrote) {
  // Each temporary run ends with its statement. The second knows nothing of goldAmount unless it
  // reads the file before saving, and writing only its own key would lose the 30.
  GameRun(data).saves.Save("goldAmount", 30, "Map1.kvf");
  GameRun(data).saves.Save("defeatAttempts", 5, "Map1.kvf");
  GameRun run(data);
  EXPECT_EQ(run.saves.Load("goldAmount", "Map1.kvf", 0), 30);
  EXPECT_EQ(run.saves.Load("defeatAttempts", "Map1.kvf", 0), 5);
}

TEST_F(SaveStoreTest, ADeletedFileCanBeSavedAgain) {
  GameRun run(data);
  run.saves.Save("a", 1, "Map1.kvf");
  // The keys held in memory must go along with the file, or the next Save would write "a" back
  // together with "b".
  run.saves.DeleteFile("Map1.kvf");
  run.saves.Save("b", 2, "Map1.kvf");
  GameRun after(data);
  EXPECT_FALSE(after.saves.KeyExists("a", "Map1.kvf"));
  EXPECT_EQ(after.saves.Load("b", "Map1.kvf", 0), 2);
}

TEST_F(SaveStoreTest, ReloadSeesAnotherRunsWrites) {
  GameRun first(data);
  // Gives the first run a chance to remember the file as absent, which Reload then has to forget.
  EXPECT_FALSE(first.saves.FileExists("Map1.kvf"));
  GameRun(data).saves.Save("currentWave", 5, "Map1.kvf");
  first.saves.Reload();
  EXPECT_EQ(first.saves.Load("currentWave", "Map1.kvf", 0), 5);
}

TEST_F(SaveStoreTest, DeferredWritesWaitForFlushAndDeleteDropsThem) {
  {
    GameRun run(data, WriteMode::Deferred);
    // Stores Build0 to Build19, each with its own index as the value, so Build19 loading as 19
    // later shows that the end of the burst was written too.
    for (int i = 0; i < 20; ++i) run.saves.Save("Build" + std::to_string(i), i, "Map1.kvf");
    run.saves.Save("gone", 1, "Map2.kvf");
    EXPECT_TRUE(run.saves.FileExists("Map1.kvf"));  // as the game sees it
    EXPECT_FALSE(Has("Map1.kvf"));
    // Map2.kvf exists only as a pending change at this point. The delete must drop that change, or
    // the Flush would create the file.
    run.saves.DeleteFile("Map2.kvf");
    ASSERT_TRUE(run.saves.Flush());
    EXPECT_TRUE(Has("Map1.kvf"));
    EXPECT_FALSE(Has("Map1.kvf.bak"));  // one write for the whole burst
    // Left pending on purpose, so destruction has to write it. The later load of Build19 shows
    // that this second write kept the keys already flushed.
    run.saves.Save("currentWave", 4, "Map1.kvf");
  }
  GameRun run(data);
  EXPECT_EQ(run.saves.Load("Build19", "Map1.kvf", 0), 19);
  EXPECT_EQ(run.saves.Load("currentWave", "Map1.kvf", 0), 4);
  EXPECT_FALSE(run.saves.FileExists("Map2.kvf"));
}

TEST_F(SaveStoreTest, ThePreferencesFileIsNotASaveFile) {
  {
    FileStore files(data);
    // The temporary is gone at the end of the statement, so the preferences file is on disk before
    // the SaveStore is built.
    Preferences(files).SetInt("EndlessMode", 1);
    SaveStore saves(files);
    LogCapture log;
    saves.Save("k", 1, Preferences::kFileName);
    // The leading slash is another spelling of the same file and must not get round the refusal.
    // The key does hold 1 there, so -1 proves the file was not read as a save.
    EXPECT_EQ(saves.Load("EndlessMode", std::string("/") + Preferences::kFileName, -1), -1);
    EXPECT_TRUE(log.Contains("it is the preferences file"));
  }
  FileStore files(data);
  EXPECT_EQ(Preferences(files).GetInt("EndlessMode"), 1);
  // The refusal must come before any attempt to read the file as a save, so it may not be set
  // aside as damaged either.
  EXPECT_FALSE(Has(std::string(Preferences::kFileName) + ".corrupt"));
}

TEST_F(SaveStoreTest, AnInvalidFileNameStoresNothing) {
  GameRun run(data);
  LogCapture log;
  run.saves.Save("k", 1, "../Map1.kvf");
  EXPECT_EQ(run.saves.Load("k", "../Map1.kvf", -1), -1);
  EXPECT_FALSE(run.saves.FileExists("../Map1.kvf"));
  EXPECT_TRUE(log.Contains("\"../Map1.kvf\""));
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  // "../Map1.kvf" would land in the parent folder, beside "data", so that folder is listed as
  // well.
  EXPECT_EQ(List(root), std::set<std::string>{"data"});
  EXPECT_TRUE(List(data).empty());
}

}  // namespace
}  // namespace wl
