#include "platform/app/content_locator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// Each layout is laid out in a folder of its own, which is also the working folder during
// the lookup, so a "content" folder there counts as the working folder's.
class ContentLocatorTest : public test::TempFolderTest {
 protected:
  void SetUp() override {
    test::TempFolderTest::SetUp();
    cwd = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(cwd);
    test::TempFolderTest::TearDown();
  }
  fs::path Layout(const std::string& name, const std::vector<std::string>& contents,
                  const std::string& exe) const {
    fs::path base = root / name;
    fs::create_directories(base / exe);
    for (const std::string& folder : contents) fs::create_directories(base / folder / "scenes");
    return base;
  }
  /// The lookup from `base`, answered relative to it.
  std::string Find(const fs::path& base, const std::string& given, const std::string& exe) const {
    fs::current_path(base);
    std::string found = FindContentDir(given, base / exe);
    fs::current_path(cwd);
    if (found.empty() || !fs::path(found).is_absolute()) return found;
    return fs::path(found).lexically_relative(base).string();
  }

  fs::path cwd;
};

TEST_F(ContentLocatorTest, FindsTheContentOfAnInstalledProgramAndOfABuildFolder) {
  struct Case {
    const char* layout;
    std::vector<std::string> contents;
    const char* exe;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"installed", {"usr/share/wardline/content"}, "usr/bin", "usr/share/wardline/content"},
      {"build folder in the checkout", {"repo/content"}, "repo/build/src/app", "repo/content"},
      {"installed beats a stray content folder above it or in the working folder",
       {"home/.local/share/wardline/content", "home/content", "content"}, "home/.local/bin",
       "home/.local/share/wardline/content"},
      {"nothing beside the program: the working folder's", {"content"}, "opt/bin", "content"},
      {"nothing anywhere", {}, "opt/bin", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    fs::path base = Layout("case" + std::to_string(n++), c.contents, c.exe);
    EXPECT_EQ(Find(base, "", c.exe), c.expected);
  }
}

TEST_F(ContentLocatorTest, AGivenFolderIsTakenOnlyWhenItHoldsScenes) {
  fs::path base = Layout("given", {"usr/share/wardline/content", "mine"}, "usr/bin");
  fs::create_directories(base / "empty");
  EXPECT_EQ(Find(base, (base / "mine").string(), "usr/bin"), "mine");
  // A wrong --content is an error to report, not a reason to quietly play other content.
  EXPECT_EQ(Find(base, (base / "empty").string(), "usr/bin"), "");
}

TEST(ExecutableFolderTest, IsTheFolderOfTheRunningProgram) {
  EXPECT_EQ(ExecutableFolder(), fs::canonical("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace wl
