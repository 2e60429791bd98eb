// The game's scenes and their music, and what the sound package does before its sounds
// are in: the real content, synthesised as at start-up.

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "audio/audio_master_manager.h"
#include "audio/sound_test_kit.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "uikit/common_lib_toastand_dialog.h"

namespace wl {
namespace {

using MusicTest = soundtest::GameSoundTest;

// Counts how often a music track was begun. A tune that simply goes on adds no record, so an
// unchanged count means it was not restarted.
int MusicStarts(const AudioSystem& audio) {
  int n = 0;
  for (const PlayRecord& r : audio.History()) n += r.music;
  return n;
}

TEST_F(MusicTest, TheMenuTuneCarriesThroughLoadingAndTheBattleHasItsOwn) {
  Load("MainMenu");
  WaitForSounds();
  EXPECT_EQ(audio()->CurrentPlaylist(), "MusicBG") << "asked before the sounds were in";
  EXPECT_EQ(MusicStarts(*audio()), 1);

  // The menu gets a frame of its own before its buttons are clicked.
  engine->Frame(soundtest::kFrame);
  GameObject::Find("MenuUI/LevelChoose/LevelPanel/Map1/btnPlay")->GetComponent<Button>()->Click();
  GameObject::Find("MenuUI/ModeSelectPanel/Board/btn_Campain")->GetComponent<Button>()->Click();
  // The click only asks for the new scene, which is active after this frame. The next frame lets
  // the loading scene run, so music it started would show in the count.
  engine->Frame(soundtest::kFrame);
  ASSERT_EQ(world().activeScene()->name, "LoadingGamePlay");
  engine->Frame(soundtest::kFrame);
  EXPECT_EQ(audio()->CurrentPlaylist(), "MusicBG");
  EXPECT_EQ(MusicStarts(*audio()), 1) << "the menu tune goes on, not from the top";
  EXPECT_EQ(Played().back(), "UIClick") << "the mode button clicks";

  Run(1.2f);
  ASSERT_EQ(world().activeScene()->name, "Map1");
  EXPECT_EQ(audio()->CurrentPlaylist(), "BGGame");
  EXPECT_EQ(audio()->CurrentTrack(), "music/battle_theme");
  ASSERT_TRUE(AudioManager::instance) << "the battle has its sound player";
  EXPECT_EQ(AudioManager::instance->gameObject()->scene()->name, "Map1");

  // Coming back from the battle must swap the tune again, so the switch is checked in both
  // directions.
  Load("MainMenu");
  engine->Frame(soundtest::kFrame);
  EXPECT_EQ(audio()->CurrentPlaylist(), "MusicBG");
  EXPECT_EQ(audio()->CurrentTrack(), "music/menu_theme");
}

TEST_F(MusicTest, RequestsBeforeTheSoundsAreInAreDroppedNotKept) {
  ASSERT_FALSE(audio()->IsReady()) << "the sounds are still being made at this point";
  // One call of each kind, all before the sounds are ready. None may fail, and none may be saved
  // up and carried out later: a kept Mute(true) would leave the menu silent.
  AudioMasterManager::Shot("UIClick");
  AudioMasterManager::Mute(true);
  AudioMasterManager::Stop("UIClick");
  AudioMasterManager::StopBG();
  Load("MainMenu");
  WaitForSounds();
  EXPECT_EQ(audio()->PlayingCount("UIClick"), 0);
  EXPECT_FALSE(audio()->ArePlaylistsMuted());
  // The count above sees only what is playing now. A click that was played late and has already
  // ended would show only in the history.
  for (const PlayRecord& r : audio()->History()) EXPECT_NE(r.group, "UIClick");
}

TEST_F(MusicTest, APauseMutesTheMusicWithoutStoppingIt) {
  Load("MainMenu");
  WaitForSounds();
  AudioMasterManager::Mute(true);
  EXPECT_TRUE(audio()->ArePlaylistsMuted());
  EXPECT_EQ(audio()->CurrentPlaylist(), "MusicBG");
  AudioMasterManager::Mute(false);
  EXPECT_FALSE(audio()->ArePlaylistsMuted());
  // Called with the menu tune playing, so the call must look at which playlist is current before
  // it ends anything.
  AudioMasterManager::StopBG();
  EXPECT_EQ(audio()->CurrentPlaylist(), "MusicBG") << "StopBG ends the battle tune only";
}

TEST_F(MusicTest, StoredSwitchesApplyAtTheFirstMenuFrameBeforeTheSoundsAreIn) {
  // Zero means off. The values are written in one run and read in the next, so they must outlast
  // the engine that Start() replaces.
  PlayerPrefs::SetInt("MusicBG", 0);
  PlayerPrefs::SetInt("SoundEffect", 0);
  Start();  // the next run of the game
  ASSERT_FALSE(audio()->IsReady());
  Load("MainMenu");
  // A single frame is enough for the menu to read the stored switches, well before there is a
  // sound to silence.
  engine->Frame(soundtest::kFrame);
  EXPECT_FALSE(CommonLib_ToastandDialog::setting_MusicBG);
  EXPECT_FALSE(CommonLib_ToastandDialog::setting_SoundEffect);
  WaitForSounds();
  // The switches were read while no sounds existed, so this shows that they still reach the buses
  // once the sounds are in.
  for (const char* bus : {"MusicBG", "BGGame", "SFX"}) EXPECT_TRUE(audio()->IsBusSilenced(bus)) << bus;
  for (const char* bus : {"Weapon", "UI"})
    EXPECT_FALSE(audio()->IsBusSilenced(bus)) << bus << ": untouched until the switch is used";
  ASSERT_EQ(audio()->CurrentPlaylist(), "MusicBG") << "a muted tune still runs";
  // The record carries the mute, so the tune was begun silent and was not heard for a moment
  // first.
  EXPECT_TRUE(audio()->History().back().muted);
}

}  // namespace
}  // namespace wl
