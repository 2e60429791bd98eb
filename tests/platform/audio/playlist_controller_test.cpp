/*
 * Checks which tune plays as one scene follows another. A scene is imitated by destroying the
 * world's objects and adding one controller with a playlist name, with a frame run after each
 * half. The outcome is read from the audio system's current playlist and its history of starts.
 */
#include "platform/audio/playlist_controller.h"

#include <gtest/gtest.h>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wl {
namespace {

// An engine over content without sounds, given two tunes by hand.
struct PlaylistControllerTest : ::testing::Test {
  Engine engine{[] {
    EngineConfig c;
    c.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    return c;
  }()};
  // Members initialise in declaration order, so this must stay below the engine for it to exist
  // when Sound::Get() is dereferenced.
  AudioSystem& audio = *Sound::Get();

  PlaylistControllerTest() {
    // 20000 mono samples at 1000 Hz last 20 s, so no tune runs out during these few frames.
    for (const char* name : {"menu", "battle"})
      audio.AddClip(AudioClip(name, 1000, 1, std::vector<int16_t>(20000, 1)));
    SoundBank bank;
    bank.buses["MusicBG"] = {"MusicBG", 1, ""};
    bank.playlists["MusicBG"] = {"MusicBG", "MusicBG", {"menu"}, 1, true};
    bank.playlists["BGGame"] = {"BGGame", "MusicBG", {"battle"}, 1, true};
    audio.SetBank(bank);
    audio.MarkReady();
  }
  void Scene(const std::string& playlist) {
    for (GameObject* go : engine.world().objects()) Destroy(go);
    engine.Frame(1.0f / 60);
    engine.world().CreateObject("Music")->AddComponent<PlaylistController>()->playlist = playlist;
    engine.Frame(1.0f / 60);
  }
  int Starts() {
    int n = 0;
    for (const PlayRecord& r : audio.History()) n += r.music;
    return n;
  }
};

TEST_F(PlaylistControllerTest, EachSceneStartsItsTuneAndASharedTuneGoesOn) {
  Scene("MusicBG");
  EXPECT_EQ(audio.CurrentPlaylist(), "MusicBG");
  Scene("MusicBG");
  EXPECT_EQ(Starts(), 1) << "the next scene with the same tune does not restart it";
  Scene("BGGame");
  EXPECT_EQ(audio.CurrentPlaylist(), "BGGame");
  Scene("");
  EXPECT_EQ(audio.CurrentPlaylist(), "") << "an empty name is a silent scene";
  // One start each for menu and battle; the repeated scene and the silent one add none.
  EXPECT_EQ(Starts(), 2);
}

}  // namespace
}  // namespace wl
