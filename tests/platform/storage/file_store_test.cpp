/*
 * Drives a FileStore on a real folder and checks what it leaves there: created folders, one backup
 * per file, no temporaries, and nothing outside the folder. Most checks go through the store's own
 * calls and then look at the folder with the fixture's helpers, so a wrong answer from the store
 * cannot confirm itself. A restart is played by building a second store on the same folder, which
 * knows only what is on disk.
 */
#include "platform/storage/file_store.h"

#include <gtest/gtest.h>

#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

using test::TempFolderTest;
using FileStoreTest = TempFolderTest;
namespace fs = std::filesystem;

TEST_F(FileStoreTest, CreatesAMissingNestedFolder) {
  fs::path nested = data / "a" / "b";
  FileStore files(nested);
  EXPECT_TRUE(files.Ready());
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(files.Write("x.dat", "1"));
}

TEST_F(FileStoreTest, AFolderThatCannotBeMadeFailsSoftly) {
  // A regular file sits where a parent folder is needed, so creating "inner" fails whatever
  // permissions the test runs with.
  Put("blocker", "a file where the folder should be");
  LogCapture log;
  FileStore files(data / "blocker" / "inner");
  EXPECT_FALSE(files.Ready());
  EXPECT_TRUE(log.Contains((data / "blocker" / "inner").string()));
  EXPECT_FALSE(files.Write("x.dat", "1"));
  EXPECT_FALSE(files.Read("x.dat"));
  EXPECT_FALSE(files.Exists("x.dat"));
}

// The rows go from best to worst source. An absolute xdg wins; an empty, relative or null one
// falls back to home, so "relative/xdg" with "/home/p" gives "/home/p/.local/share/wardline". With
// both null the result is a relative path.
TEST_F(FileStoreTest, DefaultFolderFollowsTheXdgRule) {
  struct Case { const char* xdg; const char* home; const char* expected; };
  const Case cases[] = {
      {"/xdg", "/home/p", "/xdg/wardline"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/wardline"},  // relative is invalid
      {"", "/home/p", "/home/p/.local/share/wardline"},
      {nullptr, "/home/p", "/home/p/.local/share/wardline"},
      {nullptr, nullptr, "wardline-data"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileStore::DefaultFolder(c.xdg, c.home), fs::path(c.expected))
        << (c.xdg ? c.xdg : "(null)");
}

TEST_F(FileStoreTest, WriteReplacesTheFileAndKeepsThePreviousAsBak) {
  FileStore files(data);
  ASSERT_TRUE(files.Write("save.dat", "first"));
  EXPECT_FALSE(Has("save.dat.bak"));  // nothing to back up yet
  ASSERT_TRUE(files.Write("save.dat", "second"));
  // Three writes are needed to show that only one older version is kept: the backup must hold
  // "second", with "first" gone. The exact listing below also proves that no temporary is left.
  ASSERT_TRUE(files.Write("save.dat", "third"));
  EXPECT_EQ(files.Read("save.dat"), "third");
  EXPECT_EQ(Bytes("save.dat.bak"), "second");
  EXPECT_EQ(List(data), (std::set<std::string>{"save.dat", "save.dat.bak"}));
}

TEST_F(FileStoreTest, ALeadingSlashNamesTheSameFile) {
  FileStore files(data);
  ASSERT_TRUE(files.Write("/GameProgress.dat", "p"));
  EXPECT_EQ(files.Read("GameProgress.dat"), "p");
  EXPECT_TRUE(files.Exists("/GameProgress.dat"));
  EXPECT_EQ(List(data), std::set<std::string>{"GameProgress.dat"});
}

TEST_F(FileStoreTest, DeleteRemovesTheBackupSoTheFileNeverComesBack) {
  {
    FileStore files(data);
    ASSERT_TRUE(files.Write("Map1.kvf", "old"));
    // The second write is what creates the backup; after a single write there would be nothing for
    // the delete to miss.
    ASSERT_TRUE(files.Write("Map1.kvf", "new"));
    ASSERT_TRUE(Has("Map1.kvf.bak"));
    EXPECT_TRUE(files.Delete("Map1.kvf"));
    EXPECT_TRUE(files.Delete("Map1.kvf"));  // deleting a missing file is fine
  }
  // A new store has no memory of the delete, so a surviving backup would be its only way to bring
  // the file back.
  FileStore again(data);
  EXPECT_FALSE(again.Exists("Map1.kvf"));
  EXPECT_FALSE(again.ReadChecked("Map1.kvf", [](std::string_view) { return ""; }));
  EXPECT_TRUE(List(data).empty());
}

TEST_F(FileStoreTest, LeftoverTemporariesAreClearedAtStartAndTheFileSurvives) {
  // The files are planted before the store exists, because the clean-up is part of construction.
  Put("save.dat", "whole");
  Put("save.dat.tmp", "half writ");
  Put("save.dat.bak.tmp", "half");
  FileStore files(data);
  EXPECT_EQ(List(data), std::set<std::string>{"save.dat"});
  EXPECT_EQ(files.Read("save.dat"), "whole");
}

TEST_F(FileStoreTest, NamesOutsideTheFolderAreRejectedAndNothingIsTouched) {
  fs::create_directories(root / "sibling");
  const std::string outside = (root / "outside.dat").string();
  // One leading slash is accepted elsewhere, so "//x.dat" and "/../outside.dat" check what remains
  // after it. The last entry passes its length, 3, because the literal alone would end at the zero
  // byte and become plain "x".
  const std::string cases[] = {
      "",
      "/",
      "//x.dat",
      ".",
      "..",
      "../outside.dat",
      "/../outside.dat",
      outside,  // absolute
      "sub/x.dat",
      "..\\outside.dat",
      "x.dat.bak",      // the store's own suffixes
      "x.dat.tmp",
      "x.dat.corrupt",
      std::string("x\0y", 3),
  };
  FileStore files(data);
  files.Write("keep.dat", "k");
  for (const std::string& name : cases) {
    LogCapture log;
    EXPECT_FALSE(files.Write(name, "evil")) << name;
    EXPECT_FALSE(files.Read(name)) << name;
    EXPECT_FALSE(files.Exists(name)) << name;
    EXPECT_FALSE(files.Delete(name)) << name;
    ASSERT_FALSE(log.lines().empty()) << name;
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error) << name;
    EXPECT_TRUE(log.Contains("rejected file name")) << name;
  }
  // Listing the parent folder would reveal an outside.dat that slipped through, and keep.dat gives
  // a stray write or delete something to damage.
  EXPECT_EQ(List(root), (std::set<std::string>{"data", "sibling"}));
  EXPECT_TRUE(List(root / "sibling").empty());
  EXPECT_EQ(List(data), std::set<std::string>{"keep.dat"});
  EXPECT_EQ(Bytes("keep.dat"), "k");
}

TEST_F(FileStoreTest, PlainNamesWithDotsAreFine) {
  FileStore files(data);
  // "a..b.kvf" holds two dots without being a step to the parent, so a plain search for ".." would
  // refuse too much.
  for (const char* name : {"a..b.kvf", ".hidden", "endlesswave.kvf", "Map 1.kvf"}) {
    EXPECT_TRUE(FileStore::IsValidName(name)) << name;
    EXPECT_TRUE(files.Write(name, "v")) << name;
  }
}

}  // namespace
}  // namespace wl
