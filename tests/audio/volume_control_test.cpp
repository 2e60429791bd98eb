#include "audio/volume_control.h"

#include <gtest/gtest.h>

#include "audio/sound_test_kit.h"
#include "platform/storage/storage.h"
#include "progress/data_manager.h"
#include "uikit/setting_load.h"

namespace wl {
namespace {

using soundtest::kFrame;

class VolumeControlTest : public soundtest::SoundTest {
 protected:
  Slider* soundSlider = nullptr;
  Slider* musicSlider = nullptr;

  // The settings screen: two sliders and their control, shown as a dialog is.
  void OpenSettings() {
    GameObject* screen = world().CreateObject("Settings");
    soundSlider = world().CreateObject("Sound")->AddComponent<Slider>();
    musicSlider = world().CreateObject("Music")->AddComponent<Slider>();
    soundSlider->transform()->SetParent(screen->transform());
    musicSlider->transform()->SetParent(screen->transform());
    auto* control = screen->AddComponent<VolumeControl>();
    control->sound = soundSlider;
    control->music = musicSlider;
    engine->Frame(kFrame);
  }
  std::optional<Json> StoredConfigs() {
    Storage::Current()->FlushAll();
    return Storage::Current()->Records().Read(DataManager::kGameConfigsFile, "GameConfigurations");
  }
};

TEST_F(VolumeControlTest, SlidersShowTheStoredVolumesAndAMoveSavesBothAtOnce) {
  Load("MainMenu");
  OpenSettings();
  EXPECT_FLOAT_EQ(soundSlider->value, 0.5f) << "the defaults of a new player";
  EXPECT_FLOAT_EQ(musicSlider->value, 0.5f);

  EXPECT_FALSE(Storage::Current()->Files().Exists(DataManager::kGameConfigsFile))
      << "showing the values saved nothing";
  soundSlider->SetValue(0.8f);
  std::optional<Json> saved = StoredConfigs();
  ASSERT_TRUE(saved);
  EXPECT_FLOAT_EQ((*saved)["soundVolume"].get<float>(), 0.8f);
  EXPECT_FLOAT_EQ((*saved)["musicVolume"].get<float>(), 0.5f);
  musicSlider->SetValue(0.1f);
  saved = StoredConfigs();
  EXPECT_FLOAT_EQ((*saved)["soundVolume"].get<float>(), 0.8f);
  EXPECT_FLOAT_EQ((*saved)["musicVolume"].get<float>(), 0.1f);

  Destroy(soundSlider->transform()->parent()->gameObject());
  engine->Frame(kFrame);
  OpenSettings();
  EXPECT_FLOAT_EQ(soundSlider->value, 0.8f) << "reopened: the saved values";
  EXPECT_FLOAT_EQ(musicSlider->value, 0.1f);

  Start();  // and in the next run of the game
  Load("MainMenu");
  OpenSettings();
  EXPECT_FLOAT_EQ(soundSlider->value, 0.8f);
  EXPECT_FLOAT_EQ(musicSlider->value, 0.1f);
}

TEST_F(VolumeControlTest, TheVolumesScaleTheSoundAndMusicBusesFromTheStart) {
  Load("MainMenu");
  OpenSettings();
  EXPECT_FLOAT_EQ(audio()->BusScale("SFX"), 1) << "nothing applied before a move";
  soundSlider->SetValue(0.25f);
  musicSlider->SetValue(1.0f);
  EXPECT_FLOAT_EQ(audio()->BusScale("SFX"), 0.5f) << "0.5 is the mix as authored";
  EXPECT_FLOAT_EQ(audio()->BusScale("MusicBG"), 2.0f);

  Start();
  Load("MainMenu");
  world().CreateObject("SettingLoad")->AddComponent<SettingLoad>();
  engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(audio()->BusScale("SFX"), 0.5f) << "the stored volumes, at start";
  EXPECT_FLOAT_EQ(audio()->BusScale("MusicBG"), 2.0f);
  audio()->PlayGroup("UIClick");
  EXPECT_FALSE(audio()->History().back().muted);
}

TEST_F(VolumeControlTest, WithoutGameDataTheSlidersStayAndNothingIsSaved) {
  Load("BusScene");
  OpenSettings();
  soundSlider->SetValue(0.9f);
  EXPECT_FLOAT_EQ(soundSlider->value, 0.9f);
  EXPECT_FALSE(Storage::Current()->Files().Exists(DataManager::kGameConfigsFile));
  EXPECT_FLOAT_EQ(audio()->BusScale("SFX"), 1);
}

}  // namespace
}  // namespace wl
