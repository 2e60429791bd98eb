#pragma once
// The UI kit's shared settings: the music and sound switches with their stored
// preferences, the flag that blocks the back key while a confirm-style dialog is open, the
// test-ads switch and the kit's constants. All static; they live for one run of the game
// (a new engine starts them from their defaults again).
//
// Stored preferences (ints, 1 on, 0 off): "SoundEffect" (default 1) and "MusicBG" are
// written by the switches; "BGGame" is read at start only where "MusicBG" was never
// written, so a music choice once made is what the next start restores.

#include "audio/player_buses.h"

namespace wl {

class CommonLib_ToastandDialog {
 public:
  /// Set by the upgrade dialog while it is open; the back key is ignored meanwhile.
  static bool isShowingDialogConfirm;
  /// Selects the test ad units.
  static bool Debuging;
  /// Music switch, true = music on.
  static bool setting_MusicBG;
  /// Sound-effect switch, true = sounds on.
  static bool setting_SoundEffect;
  /// Kept for the kit's callers; nothing reads it.
  static int Level;
  /// The publisher's developer account name (store links of the more-apps list).
  static constexpr const char* DevName = "Brindlecove Games";
  /// Fade time of every kit dialog, seconds of real time.
  static constexpr float durationAnimDialog = 0.2f;

  /// The buses the switches drive (audio/player_buses.h).
  static constexpr const char* kMusicBus = PlayerBuses::kMusicBus;
  static constexpr const char* kSoundBus = PlayerBuses::kSoundBus;

  /// Applies the stored switches to the audio buses, once per run (later calls do
  /// nothing). Music: 1 turns it on, 0 off, any other value changes nothing. Sound: 1 on,
  /// anything else off; only "SFX" is switched here.
  static void LoadSetting();
  /// Stores the music switch: setting_MusicBG and "MusicBG" = 1 or 0.
  static void setMusicBGSetting(bool value);
  /// Stores the sound switch: setting_SoundEffect and "SoundEffect" = 1 or 0.
  static void setSoundSetting(bool value);

  /// What the settings dialog's music toggle does: store the switch, then unmute the music
  /// bus when checked, else mute it.
  static void switchMusicBG(bool isChecked);
  /// What the settings dialog's sound toggle does: store the switch, then unmute (or mute)
  /// the buses "Weapon", "UI" and "SFX", in that order.
  static void switchSoundEffect(bool isChecked);

  /// Back to the start of a run: defaults, and LoadSetting may run again. Every new engine
  /// does this.
  static void ResetRun();
};

}  // namespace wl
