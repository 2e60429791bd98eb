#include "uikit/common_lib_toastand_dialog.h"

#include <memory>

#include "platform/audio/sound.h"
#include "platform/core/engine_system.h"
#include "platform/storage/player_prefs.h"

namespace wl {

bool CommonLib_ToastandDialog::isShowingDialogConfirm = false;
bool CommonLib_ToastandDialog::Debuging = true;
bool CommonLib_ToastandDialog::setting_MusicBG = true;
bool CommonLib_ToastandDialog::setting_SoundEffect = true;
int CommonLib_ToastandDialog::Level = 1;

namespace {
bool settingLoaded = false;

void SetMuted(const char* bus, bool muted) {
  if (AudioSystem* audio = Sound::Get()) audio->SetBusMuted(bus, muted);
}

// A new engine is a new run of the game: the switches start from their defaults and the
// stored ones are applied again by the first LoadSetting of that run.
[[maybe_unused]] const bool registered = EngineSystems::Register(0, [](Engine&) {
  CommonLib_ToastandDialog::ResetRun();
  return std::unique_ptr<EngineSystem>();
});
}  // namespace

void CommonLib_ToastandDialog::LoadSetting() {
  if (settingLoaded) return;
  settingLoaded = true;
  // The music switch stores "MusicBG". "BGGame" is read only while the switch has never
  // been used; reading it alone would bring the music back at every start, whatever the
  // player chose.
  const int music = PlayerPrefs::HasKey("MusicBG") ? PlayerPrefs::GetInt("MusicBG", 1)
                                                   : PlayerPrefs::GetInt("BGGame", 1);
  if (music == 1) {
    setting_MusicBG = true;
    SetMuted(kMusicBus, false);
  } else if (music == 0) {
    setting_MusicBG = false;
    SetMuted(kMusicBus, true);
  }
  // Only "SFX" at start: "Weapon" and "UI" keep the state they have until the switch is used.
  setting_SoundEffect = PlayerPrefs::GetInt("SoundEffect", 1) == 1;
  SetMuted(kSoundBus, !setting_SoundEffect);
}

void CommonLib_ToastandDialog::setMusicBGSetting(bool value) {
  setting_MusicBG = value;
  PlayerPrefs::SetInt("MusicBG", value ? 1 : 0);
}

void CommonLib_ToastandDialog::setSoundSetting(bool value) {
  setting_SoundEffect = value;
  PlayerPrefs::SetInt("SoundEffect", value ? 1 : 0);
}

void CommonLib_ToastandDialog::switchMusicBG(bool isChecked) {
  setMusicBGSetting(isChecked);
  SetMuted(kMusicBus, !isChecked);
}

void CommonLib_ToastandDialog::switchSoundEffect(bool isChecked) {
  setSoundSetting(isChecked);
  for (const char* bus : PlayerBuses::kSoundBuses) SetMuted(bus, !isChecked);
}

void CommonLib_ToastandDialog::ResetRun() {
  isShowingDialogConfirm = false;
  Debuging = true;
  setting_MusicBG = true;
  setting_SoundEffect = true;
  Level = 1;
  settingLoaded = false;
}

}  // namespace wl
