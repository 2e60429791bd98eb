/*
 * Checks that typed preferences come back from disk with their type intact, and that the write
 * mode decides when they get there. Tests set values in one run, end it by closing a scope or
 * dropping a temporary, and read them in the next. Defaults passed to the getters differ from the
 * stored value where the two could be confused, so a fallback cannot pass for a real read.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

using PreferencesTest = test::TempFolderTest;

// Each run of the game is a fresh FileStore and Preferences on the same folder.
struct GameRun {
  explicit GameRun(const std::filesystem::path& folder, WriteMode mode = WriteMode::WriteThrough)
      : files(folder), prefs(files, mode) {}
  // Must stay declared before prefs. Members are built in this order and destroyed in reverse, so
  // prefs starts with a live store and can still write pending changes through it at shutdown.
  FileStore files;
  Preferences prefs;
};

TEST_F(PreferencesTest, ValuesOfEachTypeSurviveARestart) {
  {
    GameRun run(data);
    run.prefs.SetInt("EndlessMode", 1);
    run.prefs.SetInt("Day", -1);
    run.prefs.SetFloat("volume", 0.3f);
    run.prefs.SetFloat("whole", 2.0f);  // must come back a float, not an int
    run.prefs.SetString("LoadingGamePlay", "Map3");
    run.prefs.SetString("empty", "");
    run.prefs.SetString("unicode", "Brindlecove \xE2\x9C\x93");
  }
  GameRun run(data);
  EXPECT_EQ(run.prefs.GetInt("EndlessMode"), 1);
  EXPECT_EQ(run.prefs.GetInt("Day", 99), -1);
  // Exact comparison is intended: 0.3f has no exact binary form, so a lossy trip through the file
  // would show here.
  EXPECT_EQ(run.prefs.GetFloat("volume"), 0.3f);
  EXPECT_EQ(run.prefs.GetFloat("whole", -1), 2.0f);
  // A converting read would give 2, so -1 proves that the stored type is respected even for a
  // whole number.
  EXPECT_EQ(run.prefs.GetInt("whole", -1), -1);
  EXPECT_EQ(run.prefs.GetString("LoadingGamePlay"), "Map3");
  EXPECT_TRUE(run.prefs.HasKey("empty"));
  EXPECT_EQ(run.prefs.GetString("empty", "x"), "");
  EXPECT_EQ(run.prefs.GetString("unicode"), "Brindlecove \xE2\x9C\x93");
}

TEST_F(PreferencesTest, AGetOfAnotherTypeReturnsTheDefault) {
  GameRun run(data);
  run.prefs.SetInt("int", 7);
  run.prefs.SetFloat("float", 1.5f);
  run.prefs.SetString("text", "12");
  // No conversion is tried: "12" is not parsed and 1.5 is not cut to 1. The default -5 matches
  // none of those results.
  EXPECT_EQ(run.prefs.GetInt("text", -5), -5);
  EXPECT_EQ(run.prefs.GetInt("float", -5), -5);
  EXPECT_EQ(run.prefs.GetFloat("int", -5), -5);
  EXPECT_EQ(run.prefs.GetFloat("text", -5), -5);
  EXPECT_EQ(run.prefs.GetString("int", "d"), "d");
  EXPECT_EQ(run.prefs.GetString("float", "d"), "d");
  EXPECT_EQ(run.prefs.GetInt("missing", 42), 42);
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValue) {
  GameRun run(data);
  run.prefs.SetString("MusicBG", "on");
  run.prefs.SetInt("MusicBG", 0);
  EXPECT_EQ(run.prefs.GetInt("MusicBG", 1), 0);
  // A key has one value of one type, so the old string must be gone and not merely hidden behind
  // the int.
  EXPECT_EQ(run.prefs.GetString("MusicBG", "none"), "none");
}

TEST_F(PreferencesTest, DeletesSurviveARestart) {
  {
    GameRun run(data);
    run.prefs.SetInt("a", 1);
    run.prefs.SetInt("b", 2);
    run.prefs.SetInt("c", 3);
    run.prefs.DeleteKey("b");
    // Deleting an unknown key must leave the others alone, which the next run confirms through "a"
    // and "c".
    run.prefs.DeleteKey("never-set");
  }
  {
    GameRun run(data);
    EXPECT_TRUE(run.prefs.HasKey("a"));
    EXPECT_FALSE(run.prefs.HasKey("b"));
    EXPECT_EQ(run.prefs.GetInt("c"), 3);
    // Done in the second run so that the third can tell whether the clearing reached the disk.
    run.prefs.DeleteAll();
  }
  GameRun run(data);
  EXPECT_FALSE(run.prefs.HasKey("a"));
  EXPECT_FALSE(run.prefs.HasKey("c"));
}

TEST_F(PreferencesTest, DeferredChangesReachTheDiskOnFlushOrShutdown) {
  {
    GameRun run(data, WriteMode::Deferred);
    run.prefs.SetInt("EndlessMode", 1);
    EXPECT_FALSE(Has(Preferences::kFileName));
    EXPECT_EQ(run.prefs.GetInt("EndlessMode"), 1);  // visible at once in this run
    ASSERT_TRUE(run.prefs.Flush());
    // The temporary run opens the same folder while the first is still alive, so it sees just what
    // Flush wrote.
    EXPECT_EQ(GameRun(data).prefs.GetInt("EndlessMode"), 1);
    run.prefs.SetInt("EndlessMode", 0);
  }  // shutdown writes the pending change
  // The default 5 tells a stored 0 from a missing key, and a 1 would mean the shutdown write was
  // lost.
  EXPECT_EQ(GameRun(data).prefs.GetInt("EndlessMode", 5), 0);
}

TEST_F(PreferencesTest, ReloadSeesAnotherRunsWrites) {
  GameRun first(data);
  // This read makes the first run take its copy before the other one writes. "x" does not exist
  // yet, so the 0 expected below is the default.
  first.prefs.GetInt("x");
  GameRun(data).prefs.SetInt("x", 9);
  EXPECT_EQ(first.prefs.GetInt("x"), 0);  // cached until reloaded
  first.prefs.Reload();
  EXPECT_EQ(first.prefs.GetInt("x"), 9);
}

}  // namespace
}  // namespace wl
