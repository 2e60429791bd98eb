/*
 * Checks that the volume sliders, the stored configuration and the audio buses stay in step. Most
 * of the cases build a bare screen over the fixture content, move a slider and read the result
 * back from storage or from the bus scale, some of them again after a restart over the same player
 * folder. The last case opens the real settings dialog on the game's content and drags a knob with
 * injected pointer input. A scene has to be loaded before the screen is built, and a frame has to
 * run before the sliders are read.
 */
#include "audio/volume_control.h"

#include <gtest/gtest.h>

#include "audio/sound_test_kit.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_input.h"
#include "platform/storage/storage.h"
#include "progress/data_manager.h"
#include "uikit/dialog_setting.h"
#include "uikit/setting_load.h"

namespace wl {
namespace {

using soundtest::kFrame;

class VolumeControlTest : public soundtest::SoundTest {
 protected:
  // Set anew by each OpenSettings. They point into the current world, so they dangle once the
  // screen is destroyed or Start replaces the engine.
  Slider* soundSlider = nullptr;
  Slider* musicSlider = nullptr;

  // The settings screen: two sliders and their control, shown as a dialog is.
  void OpenSettings() {
    GameObject* screen = world().CreateObject("Settings");
    soundSlider = world().CreateObject("Sound")->AddComponent<Slider>();
    musicSlider = world().CreateObject("Music")->AddComponent<Slider>();
    soundSlider->transform()->SetParent(screen->transform());
    musicSlider->transform()->SetParent(screen->transform());
    // The control gets its sliders only after it has been added, so the frame at the end of this
    // method must come after both assignments.
    auto* control = screen->AddComponent<VolumeControl>();
    control->sound = soundSlider;
    control->music = musicSlider;
    engine->Frame(kFrame);
  }
  std::optional<Json> StoredConfigs() {
    // Flushing first makes the read see what has been saved so far, not just what had already
    // reached the disk.
    Storage::Current()->FlushAll();
    return Storage::Current()->Records().Read(DataManager::kGameConfigsFile, "GameConfigurations");
  }
};

TEST_F(VolumeControlTest, SlidersShowTheStoredVolumesAndAMoveSavesBothAtOnce) {
  Load("MainMenu");
  // Changed in memory only: had showing the sliders saved, the file would hold it.
  DataManager::instance->configs.soundVolume = 0.3f;
  OpenSettings();
  EXPECT_FLOAT_EQ(soundSlider->value, 0.3f);
  EXPECT_FLOAT_EQ(musicSlider->value, 0.5f) << "the default of a new player";
  ASSERT_TRUE(StoredConfigs());
  // Memory holds 0.3 at this point, so 0.5 in the file proves that opening the screen wrote
  // nothing.
  EXPECT_FLOAT_EQ((*StoredConfigs())["soundVolume"].get<float>(), 0.5f) << "showing the values saved nothing";
  soundSlider->SetValue(0.8f);
  std::optional<Json> saved = StoredConfigs();
  ASSERT_TRUE(saved);
  EXPECT_FLOAT_EQ((*saved)["soundVolume"].get<float>(), 0.8f);
  // The music slider has not moved, yet its value is in the record too: one move stores the pair.
  EXPECT_FLOAT_EQ((*saved)["musicVolume"].get<float>(), 0.5f);
  musicSlider->SetValue(0.1f);
  saved = StoredConfigs();
  EXPECT_FLOAT_EQ((*saved)["soundVolume"].get<float>(), 0.8f);
  EXPECT_FLOAT_EQ((*saved)["musicVolume"].get<float>(), 0.1f);

  // The frame lets the old screen go before a second one with the same name is built.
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
  // The expected scale is twice the volume: 0.25 gives 0.5, 1.0 gives 2.0, and the default 0.5
  // leaves a bus at 1. The scale is separate from the bus's own volume, which is why "MusicBG"
  // reads 2.0 although the test bank gives it 0.5.
  soundSlider->SetValue(0.25f);
  musicSlider->SetValue(1.0f);
  for (const char* bus : {"Weapon", "UI", "SFX"})
    EXPECT_FLOAT_EQ(audio()->BusScale(bus), 0.5f) << bus << ": 0.5 is the mix as authored";
  EXPECT_FLOAT_EQ(audio()->BusScale("MusicBG"), 2.0f);

  Start();
  Load("MainMenu");
  // No sliders exist in this run, so the scales checked below can only come from the stored
  // values.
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
  // An applied 0.9 would read 1.8 here, so 1 shows that the move did not reach the bus.
  EXPECT_FLOAT_EQ(audio()->BusScale("SFX"), 1);
}

using GameVolumeTest = soundtest::GameSoundTest;

TEST_F(GameVolumeTest, TheSettingsDialogHasAVolumeSliderUnderEachSwitch) {
  Load("MainMenu");
  engine->Frame(kFrame);
  DialogSetting::Show();
  engine->Frame(kFrame);
  Run(0.3f);
  GameObject* musicRow = GameObject::Find("MenuUI/DialogSetting/Panel/SliderMusic");
  GameObject* soundRow = GameObject::Find("MenuUI/DialogSetting/Panel/SliderSound");
  ASSERT_NE(musicRow, nullptr);
  ASSERT_NE(soundRow, nullptr);
  Slider* music = musicRow->GetComponent<Slider>();
  Slider* sound = soundRow->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(music->value, 0.5f) << "the stored volume";
  EXPECT_FLOAT_EQ(sound->value, 0.5f);

  // The player's drag, through the interface's pointer pass, from the knob to the far end.
  Vector2 from;
  ASSERT_TRUE(UiInput::ScreenCentre(musicRow->transform()->Find("Knob")->gameObject(), from));
  // The target lies far beyond the end of the slider, so the value has to stop at 1.0 rather than
  // follow the pointer.
  const Vector2 to{from.x + 1000, from.y};
  engine->GetSystem<InputSystem>()->InjectDrag(from, to, 8);
  // The injected drag is played out over frames, so the value is read only after these have run.
  for (int i = 0; i < 12; ++i) engine->Frame(kFrame);
  EXPECT_FLOAT_EQ(music->value, 1.0f);
  EXPECT_FLOAT_EQ(DataManager::instance->configs.musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(audio()->BusScale("MusicBG"), 2.0f);
  sound->SetValue(0.2f);
  EXPECT_FLOAT_EQ(DataManager::instance->configs.soundVolume, 0.2f);
}

}  // namespace
}  // namespace wl
