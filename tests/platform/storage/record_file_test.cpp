/*
 * Checks that RecordFile stores one typed record per file and hands it back only under the same
 * type name. Records pass from a struct or JSON object through RecordFile to FileStore, which
 * supplies the naming rules and backups seen here. Tests compare the result with the bytes on
 * disk, the log and later readers, in both the write-through and the deferred mode.
 */
#include "platform/storage/record_file.h"

#include <gtest/gtest.h>

#include "platform/storage/preferences.h"
#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

using RecordFileTest = test::TempFolderTest;

struct Progress {
  int level_player = 0;
  float xp = 0;
  std::vector<std::string> openedLevels;
  // The JSON library writes a map with int keys as an array of pairs, so {1: 2, 13: 0} becomes
  // [[1,2],[13,0]] and not an object.
  std::map<int, int> towerLevels;
  // Compares every field, so a new field missing from to_json or from_json fails the restart test
  // once its value there differs from the default.
  bool operator==(const Progress&) const = default;
};
void to_json(nlohmann::json& j, const Progress& p) {
  // Each inner pair starts with a string, which is what makes the library build an object here and
  // not an array of arrays.
  j = {{"level_player", p.level_player}, {"xp", p.xp}, {"openedLevels", p.openedLevels},
       {"towerLevels", p.towerLevels}};
}
void from_json(const nlohmann::json& j, Progress& p) {
  // at() throws on a missing field, so an incomplete record cannot silently pass as one filled
  // with defaults.
  j.at("level_player").get_to(p.level_player);
  j.at("xp").get_to(p.xp);
  j.at("openedLevels").get_to(p.openedLevels);
  j.at("towerLevels").get_to(p.towerLevels);
}

TEST_F(RecordFileTest, ARecordSurvivesARestart) {
  const Progress progress{3, 41.5f, {"Map1", "Map2"}, {{1, 2}, {13, 0}}};
  {
    FileStore files(data);
    RecordFile records(files);
    EXPECT_TRUE(records.Write("/GameProgress.dat", "GameProgressData", progress));
  }
  FileStore files(data);
  RecordFile records(files);
  EXPECT_TRUE(records.Exists("/GameProgress.dat"));
  EXPECT_EQ(records.ReadAs<Progress>("/GameProgress.dat", "GameProgressData"), progress);
  // The name without the slash must reach the file that was written with it.
  EXPECT_EQ(records.ReadAs<Progress>("GameProgress.dat", "GameProgressData"), progress);
}

TEST_F(RecordFileTest, TheFileIsOneSelfDescribingCborRecord) {
  FileStore files(data);
  RecordFile records(files);
  records.Write("/DataVersion.dat", "DataVersion", {{"major", 1}, {"minor", 0}});
  // Readable by any CBOR reader, without our code.
  auto record = nlohmann::json::from_cbor(*Bytes("DataVersion.dat"));
  EXPECT_EQ(record["type"], "DataVersion");
  EXPECT_EQ(record["fields"], (nlohmann::json{{"major", 1}, {"minor", 0}}));
  // Checks only the kind of value. A non-negative CBOR integer is parsed as unsigned, so a
  // checksum stored as text or as a float would fail.
  EXPECT_TRUE(record["crc32"].is_number_unsigned());
}

TEST_F(RecordFileTest, MissingFilesReadAsAbsentQuietly) {
  FileStore files(data);
  RecordFile records(files);
  LogCapture log;
  EXPECT_FALSE(records.Exists("/GameConfigs.dat"));
  EXPECT_FALSE(records.Read("/GameConfigs.dat", "GameConfigurations"));
  // A missing file is a normal state, so neither call may log.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(RecordFileTest, BadArgumentsWriteNothing) {
  FileStore files(data);
  RecordFile records(files);
  LogCapture log;
  // A record's fields must form an object, so a bare number is refused. The next calls are refused
  // for their file names, and each refusal logs exactly one line, which gives the four counted
  // below.
  EXPECT_FALSE(records.Write("/GameConfigs.dat", "GameConfigurations", 0.5));
  EXPECT_FALSE(records.Write("/../GameConfigs.dat", "GameConfigurations", {{"a", 1}}));
  EXPECT_FALSE(records.Write(Preferences::kFileName, "GameConfigurations", {{"a", 1}}));
  EXPECT_FALSE(records.Read(Preferences::kFileName, "GameConfigurations"));
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_TRUE(List(data).empty());
  EXPECT_EQ(List(root), std::set<std::string>{"data"});
}

TEST_F(RecordFileTest, DeleteRemovesTheFileAndItsBackup) {
  FileStore files(data);
  RecordFile records(files);
  records.Write("/GameProgress.dat", "GameProgressData", {{"gem", 1}});
  records.Write("/GameProgress.dat", "GameProgressData", {{"gem", 2}});
  ASSERT_TRUE(Has("GameProgress.dat.bak"));
  EXPECT_TRUE(records.Delete("/GameProgress.dat"));
  EXPECT_TRUE(List(data).empty());
  // A new RecordFile carries no state from the first one, so its answer comes from the folder.
  EXPECT_FALSE(RecordFile(files).Read("/GameProgress.dat", "GameProgressData"));
}

TEST_F(RecordFileTest, DeferredWritesAreReadBackBeforeTheyReachTheDisk) {
  // Lives outside the inner scope because the deferred RecordFile writes through it when
  // destroyed, and the final checks use it again.
  FileStore files(data);
  {
    RecordFile records(files, WriteMode::Deferred);
    records.Write("/GameProgress.dat", "GameProgressData", {{"gem", 1}});
    records.Write("/GameProgress.dat", "GameProgressData", {{"gem", 2}});
    EXPECT_FALSE(Has("GameProgress.dat"));
    EXPECT_TRUE(records.Exists("/GameProgress.dat"));
    EXPECT_EQ(records.Read("/GameProgress.dat", "GameProgressData"), (nlohmann::json{{"gem", 2}}));
    LogCapture log;
    // The type name is checked on a pending record too, so asking for the wrong one fails before
    // anything is on disk.
    EXPECT_FALSE(records.Read("/GameProgress.dat", "DataVersion"));
    EXPECT_TRUE(log.Contains("GameProgress.dat"));
    records.Write("/GameConfigs.dat", "GameConfigurations", {{"soundVolume", 1}});
    // Must also cancel the pending write, or the Flush below would create the file.
    records.Delete("/GameConfigs.dat");
    ASSERT_TRUE(records.Flush());
    // Had both versions reached the disk, the second write would have left gem 1 as the backup.
    EXPECT_FALSE(Has("GameProgress.dat.bak"));  // one write for both changes
    // No Flush follows, so the 3 read after the scope can only come from the write at destruction.
    records.Write("/GameProgress.dat", "GameProgressData", {{"gem", 3}});
  }
  EXPECT_EQ(RecordFile(files).Read("/GameProgress.dat", "GameProgressData"),
            (nlohmann::json{{"gem", 3}}));
  EXPECT_FALSE(Has("GameConfigs.dat"));
}

}  // namespace
}  // namespace wl
