#pragma once
// An engine over the small fixtures (no sound content of their own) with a made-up sound
// set on its silent device: clips of exact lengths, the buses and groups the game plays
// by name, and the two playlists. What played is read from the audio system's record.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/temp_folder.h"

namespace wl::soundtest {

inline constexpr float kFrame = 1.0f / 60;

/// Clips at 1000 samples per second, so their lengths are exact.
inline void AddClip(AudioSystem& audio, const std::string& name, double seconds) {
  audio.AddClip(AudioClip(name, 1000, 1, std::vector<int16_t>(size_t(seconds * 1000 + 0.5), 100)));
}

/// The buses of the game's groups.json, a group for every name the game plays, and the
/// clips a unit or a tower carries.
inline void InstallSounds(AudioSystem& audio) {
  for (auto [name, seconds] : std::vector<std::pair<std::string, double>>{
           {"sfx/click", 0.1},   {"sfx/horn", 1.5},      {"sfx/captured", 0.5},
           {"sfx/build", 0.6},   {"sfx/sell", 0.6},      {"sfx/victory", 3.0},
           {"sfx/defeat", 3.0},  {"sfx/hit", 0.3},       {"sfx/cannon_a", 0.4},
           {"sfx/cannon_b", 0.6}, {"sfx/shot", 0.4},     {"sfx/death_1", 1.0},
           {"sfx/death_2", 0.8}, {"sfx/death_3", 0.6},   {"music/menu", 30.0},
           {"music/battle", 40.0}})
    AddClip(audio, name, seconds);
  SoundBank bank;
  std::vector<std::string> errors;
  ParseSoundBank(nlohmann::json::parse(R"({
      "buses": {"SFX": {}, "Weapon": {}, "UI": {},
                "MusicBG": {"volume": 0.5}, "BGGame": {"parent": "MusicBG"}},
      "groups": {
        "WaveStart": {"variations": ["sfx/horn"]},
        "Captured": {"variations": ["sfx/captured"]},
        "UIClick": {"bus": "UI", "variations": ["sfx/click"]},
        "Build": {"bus": "UI", "variations": ["sfx/build"]},
        "Sell": {"bus": "UI", "variations": ["sfx/sell"]},
        "Victory": {"variations": ["sfx/victory"]},
        "Defeat": {"variations": ["sfx/defeat"]},
        "Attack": {"bus": "Weapon", "variations": ["sfx/hit"]},
        "Bite": {"bus": "Weapon", "variations": ["sfx/hit"]},
        "CannonShot": {"bus": "Weapon", "variations": ["sfx/cannon_a", "sfx/cannon_b"]}},
      "playlists": {"MusicBG": {"bus": "MusicBG", "tracks": ["music/menu"]},
                    "BGGame": {"bus": "BGGame", "tracks": ["music/battle"]}}})"),
                 bank, errors);
  EXPECT_TRUE(errors.empty());
  audio.SetBank(bank);
  audio.MarkReady();
}

/// The plays recorded so far: group name for group plays, clip name for one-shots.
inline std::vector<std::string> Played(const AudioSystem& audio) {
  std::vector<std::string> out;
  for (const PlayRecord& r : audio.History()) out.push_back(r.group.empty() ? r.clip : r.group);
  return out;
}

/// An engine over a fresh player folder and one content folder; Start() again is the next
/// run of the game over the same folder.
class EngineOnFolderTest : public test::TempFolderTest {
 protected:
  std::unique_ptr<Engine> engine;
  LogCapture log;

  explicit EngineOnFolderTest(const char* contentDir) : contentDir_(contentDir) {}

  void SetUp() override {
    TempFolderTest::SetUp();
    Start();
  }
  void TearDown() override {
    engine.reset();
    TempFolderTest::TearDown();
  }
  /// A new run of the game over the same player folder.
  void Start() {
    engine.reset();
    EngineConfig config;
    config.contentDir = contentDir_;
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
    Started();
  }
  /// After each start, before the test goes on.
  virtual void Started() {}

  AudioSystem* audio() { return Sound::Get(); }
  World& world() { return engine->world(); }
  void Load(const std::string& scene) {
    ASSERT_TRUE(world().LoadSceneNow(scene, LoadSceneMode::Single));
  }
  /// Runs frames for `seconds` of real time.
  void Run(float seconds) { engine->Advance(seconds, kFrame); }
  std::vector<std::string> Played() { return soundtest::Played(*audio()); }

 private:
  const char* contentDir_;
};

/// The test fixtures' content with the small test sounds installed.
class SoundTest : public EngineOnFolderTest {
 protected:
  SoundTest() : EngineOnFolderTest(WARDLINE_SOURCE_DIR "/tests/fixtures") {}
  void Started() override { InstallSounds(*audio()); }
};

/// The game's own content and sounds.
class GameSoundTest : public EngineOnFolderTest {
 protected:
  GameSoundTest() : EngineOnFolderTest(WARDLINE_SOURCE_DIR "/content") {}
  /// Runs frames until the sounds, synthesised off the main thread, are in.
  void WaitForSounds() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!audio()->IsReady() && std::chrono::steady_clock::now() < give_up) {
      engine->Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(audio()->IsReady()) << "the sounds did not load";
  }
};

}  // namespace wl::soundtest
