#pragma once
// The buses of content/audio/groups.json that the player's switches and volume sliders
// drive. Every music bus sits below kMusicBus, so muting or scaling it reaches every tune.
// The three effect buses stand side by side: the sound switch and the effects slider drive
// all three, while the start applies a stored "sound off" to kSoundBus alone (shots and
// taps keep playing until the switch is used).

namespace wl::PlayerBuses {

inline constexpr const char* kMusicBus = "MusicBG";
inline constexpr const char* kSoundBus = "SFX";
inline constexpr const char* kSoundBuses[] = {"Weapon", "UI", kSoundBus};

}  // namespace wl::PlayerBuses
