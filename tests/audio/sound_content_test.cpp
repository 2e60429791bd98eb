// The game's sound content: every name the game plays, mutes or switches exists, the bus
// tree the switches rely on holds, and every sound that scenes and templates name plays.

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/player_buses.h"
#include "platform/audio/audio_content_loader.h"

namespace wl {
namespace {

namespace fs = std::filesystem;
// The macro is joined to "/content" by literal concatenation, so it must expand to a string
// literal; the tests then read the source tree whatever the working directory is.
const fs::path kContent = WARDLINE_SOURCE_DIR "/content";

// The content is loaded once for the whole suite, because the tests only read it. Anything that
// changed the shared bank or clip set would leak into the tests that run later.
class SoundContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    loaded = new LoadedAudio(AudioContentLoader::Load((kContent / "audio").string(), 4));
    for (const AudioClip& c : loaded->clips) clips.insert(c.name());
  }
  // Clearing the set along with the pointer lets a repeated run of the suite begin empty instead
  // of keeping names from the previous load.
  static void TearDownTestSuite() {
    delete loaded;
    loaded = nullptr;
    clips.clear();
  }
  static const SoundBank& bank() { return loaded->bank; }
  // A name counts as playable if it is a clip, a group or a playlist; the field or call that named
  // it does not narrow which kind it must be.
  static bool Plays(const std::string& name) {
    return clips.count(name) || bank().groups.count(name) || bank().playlists.count(name);
  }
  static LoadedAudio* loaded;
  static std::set<std::string> clips;
};
LoadedAudio* SoundContentTest::loaded = nullptr;
std::set<std::string> SoundContentTest::clips;

TEST_F(SoundContentTest, EverythingLoadsAndEveryNameTheGamePlaysIsThere) {
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(loaded->errors.empty()) << loaded->errors.front();
  for (const char* group : {"WaveStart", "Captured", "UIClick", "Build", "Sell", "Victory",
                            "Defeat", "Attack", "Warning"})
    EXPECT_TRUE(bank().groups.count(group)) << "group " << group;
  for (const char* playlist : {"MusicBG", "BGGame"})
    EXPECT_TRUE(bank().playlists.count(playlist)) << "playlist " << playlist;
  // A variation must name a clip itself; the name of another group does not pass here.
  for (const auto& [name, group] : bank().groups)
    for (const GroupVariation& v : group.variations) EXPECT_TRUE(clips.count(v.clip)) << name << ": " << v.clip;
}

TEST_F(SoundContentTest, TheSwitchesBusesSitAboveEverythingTheySilence) {
  struct Case {
    const char *bus, *parent;
  };
  // The sound switch drives the three effect buses, which stand side by side (a stored
  // "sound off" reaches "SFX" alone at start); "MusicBG" is above every tune.
  const Case cases[] = {{"SFX", ""}, {"Weapon", ""}, {"UI", ""}, {"MusicBG", ""},
                        {"BGGame", "MusicBG"}};
  for (const Case& c : cases) {
    // This stops the test on a missing bus, because at() on the next line would throw.
    ASSERT_TRUE(bank().buses.count(c.bus)) << c.bus;
    EXPECT_EQ(bank().buses.at(c.bus).parent, c.parent) << c.bus;
  }
  // Climbs from a bus to its root: "BGGame" has the parent "MusicBG", whose parent is empty, so
  // the result is "MusicBG". It needs known bus names and a tree without cycles, since at() throws
  // on an unknown bus and a cycle would never end.
  auto top = [&](std::string bus) {
    while (!bank().buses.at(bus).parent.empty()) bus = bank().buses.at(bus).parent;
    return bus;
  };
  const std::set<std::string> effects(std::begin(PlayerBuses::kSoundBuses), std::end(PlayerBuses::kSoundBuses));
  for (const auto& [name, group] : bank().groups) EXPECT_TRUE(effects.count(top(group.bus))) << name;
  for (const auto& [name, list] : bank().playlists) EXPECT_EQ(top(list.bus), PlayerBuses::kMusicBus) << name;
}

// Fields of scene and template components that name a sound to play.
void CollectSounds(const nlohmann::json& j, const std::string& where,
                   std::vector<std::pair<std::string, std::string>>& out) {
  static const std::set<std::string> kSoundFields = {"sfx", "sfx2", "sfx3", "dieSfx", "dieSfx2",
                                                     "dieSfx3", "audioShot", "audioClip", "clip", "playlist"};
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Empty strings mean no sound is set and are skipped, as are values of other types under the
      // same key.
      if (kSoundFields.count(it.key()) && it->is_string() && !it->get<std::string>().empty())
        out.emplace_back(where, it->get<std::string>());
      CollectSounds(*it, where, out);
    }
    // Here the sound's name sits in "argument", a key too general for the field list, so it counts
    // only beside this method. An argument that is not a string makes get throw.
    if (j.value("method", "") == "PlayAudio" && j.contains("argument"))
      out.emplace_back(where, j["argument"].get<std::string>());
  } else if (j.is_array()) {
    for (const auto& e : j) CollectSounds(e, where, out);
  }
}

TEST_F(SoundContentTest, EverySoundThatScenesAndTemplatesNamePlays) {
  std::vector<std::pair<std::string, std::string>> named;
  for (const char* folder : {"scenes", "templates"})
    for (const auto& e : fs::recursive_directory_iterator(kContent / folder))
      if (e.path().extension() == ".json") {
        std::ifstream in(e.path());
        CollectSounds(nlohmann::json::parse(in), fs::relative(e.path(), kContent).string(), named);
      }
  // Without this check an empty walk would let the loop below pass with nothing checked.
  EXPECT_GT(named.size(), 10u) << "the walk found the sounds";
  for (const auto& [file, name] : named) EXPECT_TRUE(Plays(name)) << file << ": " << name;
}

}  // namespace
}  // namespace wl
