/*
 * Checks how the music and sound switches travel between stored preferences, the two static
 * settings and the audio buses. Start begins a new run with default settings and a new audio
 * system but keeps the preferences, and LoadSetting then applies what is stored, once in that run.
 * Tests that need stored values therefore write them before LoadSetting, and call Start first when
 * an earlier run must be left behind. The switches change setting, preference and buses together,
 * while the plain setters leave the buses alone.
 */
#include "uikit/common_lib_toastand_dialog.h"

#include <optional>

#include <gtest/gtest.h>

#include "audio/sound_test_kit.h"
#include "platform/storage/player_prefs.h"

namespace wl {
namespace {

using Settings = CommonLib_ToastandDialog;

class SettingsTest : public soundtest::SoundTest {
 protected:
  // True when the bus cannot be heard for whatever reason, including a muted bus above it: muting
  // MusicBG silences BGGame too.
  bool Silenced(const char* bus) { return audio()->IsBusSilenced(bus); }
  // Looks at the bus's own mute alone, which tells a bus that was switched directly from one that
  // follows its parent.
  bool OwnSwitch(const char* bus) { return audio()->IsBusMuted(bus); }
};

TEST_F(SettingsTest, AFreshInstallStartsWithMusicAndSoundsOn) {
  Settings::LoadSetting();
  EXPECT_TRUE(Settings::setting_MusicBG);
  EXPECT_TRUE(Settings::setting_SoundEffect);
  for (const char* bus : {"MusicBG", "BGGame", "SFX", "Weapon", "UI"}) EXPECT_FALSE(Silenced(bus)) << bus;
  // Checks the key and not the value, since a read with a default could not tell an absent choice
  // from a stored one.
  EXPECT_FALSE(PlayerPrefs::HasKey("MusicBG")) << "starting writes nothing";
  EXPECT_FALSE(PlayerPrefs::HasKey("SoundEffect"));
}

TEST_F(SettingsTest, StoredSwitchValuesAtStart) {
  struct Case {
    std::optional<int> musicBG, bgGame, soundEffect;
    bool musicOn, soundOn;
  };
  // Music: 1 on, 0 off, anything else keeps the switch as it is (on at start). Sound: 1
  // on, anything else off. "BGGame" counts only where "MusicBG" was never stored.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, true, true},
      {0, std::nullopt, 1, false, true},
      {1, std::nullopt, 0, true, false},
      {2, std::nullopt, 2, true, false},
      {-1, std::nullopt, -1, true, false},
      {std::nullopt, 0, std::nullopt, false, true},
      {std::nullopt, 1, std::nullopt, true, true},
      {1, 0, std::nullopt, true, true},
      {0, 1, std::nullopt, false, true},
  };
  // Two rows show the precedence. With MusicBG absent and BGGame 0, the older key is consulted and
  // music is off. With MusicBG 1 and BGGame 0, the second key is ignored and music stays on.
  for (const Case& c : cases) {
    // Here -99 only marks an absent value in the failure message; no row stores it.
    SCOPED_TRACE(::testing::Message() << "MusicBG " << c.musicBG.value_or(-99) << ", BGGame "
                                      << c.bgGame.value_or(-99) << ", SoundEffect "
                                      << c.soundEffect.value_or(-99));
    // Without this, values from the row before would leak into rows that expect a key to be
    // absent.
    PlayerPrefs::DeleteAll();
    if (c.musicBG) PlayerPrefs::SetInt("MusicBG", *c.musicBG);
    if (c.bgGame) PlayerPrefs::SetInt("BGGame", *c.bgGame);
    if (c.soundEffect) PlayerPrefs::SetInt("SoundEffect", *c.soundEffect);
    // A new run per row: LoadSetting would otherwise do nothing after the first one, and the
    // settings would keep the last row's values.
    Start();
    Settings::LoadSetting();
    EXPECT_EQ(Settings::setting_MusicBG, c.musicOn);
    EXPECT_EQ(Settings::setting_SoundEffect, c.soundOn);
    EXPECT_EQ(Silenced("MusicBG"), !c.musicOn);
    EXPECT_EQ(Silenced("BGGame"), !c.musicOn) << "the battle music is under the music bus";
    EXPECT_EQ(Silenced("SFX"), !c.soundOn);
  }
}

TEST_F(SettingsTest, StoredSoundOffMutesSfxAloneAndShotsAndTapsPlayOnUntilTheSwitchIsUsed) {
  PlayerPrefs::SetInt("SoundEffect", 0);
  Start();
  Settings::LoadSetting();
  EXPECT_TRUE(Silenced("SFX"));
  EXPECT_FALSE(Silenced("Weapon")) << "start-up switches SFX only";
  EXPECT_FALSE(Silenced("UI"));
  audio()->PlayGroup("UIClick");
  // The newest history entry is the tap just played, so this proves that the sound itself went out
  // unmuted, beyond the state of its bus.
  EXPECT_FALSE(audio()->History().back().muted);

  // The setting is already off, yet the call must still reach all three buses; skipping it as no
  // change would leave Weapon and UI audible.
  Settings::switchSoundEffect(false);
  for (const char* bus : {"Weapon", "UI", "SFX"}) EXPECT_TRUE(Silenced(bus)) << bus;
}

TEST_F(SettingsTest, TheSwitchesStoreTheirChoiceAndDriveTheirBuses) {
  Settings::LoadSetting();
  Settings::switchSoundEffect(false);
  EXPECT_FALSE(Settings::setting_SoundEffect);
  // The default of -1 keeps a missing key from passing for a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("SoundEffect", -1), 0);
  // Each of the three must carry its own mute, so the switch cannot rely on muting one parent bus.
  for (const char* bus : {"Weapon", "UI", "SFX"}) EXPECT_TRUE(OwnSwitch(bus)) << bus;
  EXPECT_FALSE(Silenced("MusicBG"));

  Settings::switchMusicBG(false);
  EXPECT_FALSE(Settings::setting_MusicBG);
  EXPECT_EQ(PlayerPrefs::GetInt("MusicBG", -1), 0);
  EXPECT_TRUE(OwnSwitch("MusicBG"));
  // Checked as silenced, not as switched, because this bus goes quiet through MusicBG.
  EXPECT_TRUE(Silenced("BGGame"));

  Settings::switchSoundEffect(true);
  Settings::switchMusicBG(true);
  EXPECT_EQ(PlayerPrefs::GetInt("SoundEffect", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("MusicBG", -1), 1);
  for (const char* bus : {"MusicBG", "BGGame", "SFX", "Weapon", "UI"}) EXPECT_FALSE(Silenced(bus)) << bus;
  EXPECT_FALSE(PlayerPrefs::HasKey("BGGame")) << "nothing writes BGGame";
}

TEST_F(SettingsTest, TheChoiceMadeInOneRunIsWhatTheNextRunStartsWith) {
  Settings::LoadSetting();
  Settings::switchMusicBG(false);
  Settings::switchSoundEffect(false);

  Start();
  // The stored value is 0 at this point, so finding the setting on shows that nothing is read
  // before LoadSetting.
  EXPECT_TRUE(Settings::setting_MusicBG) << "a new run starts from the defaults";
  EXPECT_FALSE(Silenced("MusicBG")) << "and a new audio system";
  Settings::LoadSetting();
  EXPECT_FALSE(Settings::setting_MusicBG);
  EXPECT_FALSE(Settings::setting_SoundEffect);
  EXPECT_TRUE(Silenced("MusicBG"));
  EXPECT_TRUE(Silenced("BGGame"));
  EXPECT_TRUE(Silenced("SFX"));

  // The way back matters too: a stored 1 must replace the stored 0 for the following run.
  Settings::switchMusicBG(true);
  Settings::switchSoundEffect(true);
  Start();
  Settings::LoadSetting();
  EXPECT_TRUE(Settings::setting_MusicBG);
  EXPECT_TRUE(Settings::setting_SoundEffect);
  EXPECT_FALSE(Silenced("MusicBG"));
  EXPECT_FALSE(Silenced("SFX"));
}

TEST_F(SettingsTest, LoadSettingRunsOncePerRun) {
  Settings::LoadSetting();
  PlayerPrefs::SetInt("SoundEffect", 0);
  PlayerPrefs::SetInt("MusicBG", 0);
  // A second read would find 0 under both keys and turn everything off, so the values staying on
  // prove that it was skipped.
  Settings::LoadSetting();
  EXPECT_TRUE(Settings::setting_SoundEffect);
  EXPECT_TRUE(Settings::setting_MusicBG);
  EXPECT_FALSE(Silenced("SFX"));
}

// A caller that uses these setters must mute or unmute the buses separately for the change to be
// heard in the same run.
TEST_F(SettingsTest, TheSettersStoreWithoutTouchingTheBuses) {
  Settings::setMusicBGSetting(false);
  Settings::setSoundSetting(false);
  EXPECT_EQ(PlayerPrefs::GetInt("MusicBG", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("SoundEffect", -1), 0);
  EXPECT_FALSE(Silenced("MusicBG")) << "the settings dialog drives the buses itself";
  EXPECT_FALSE(Silenced("SFX"));
}

}  // namespace
}  // namespace wl
