#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Plays clips from an object; the sound pans with the object's position.
class AudioSource : public Component {
 public:
  /// Clip name ("sfx/cannon_1"), played by Play().
  std::string clip;
  float volume = 1;
  std::string bus = "SFX";
  bool playOnAwake = false;

  void Play() { PlayOneShot(clip, 1); }
  void PlayOneShot(const std::string& clipName, float volumeScale = 1);
  /// Seconds of `clip`; 0 when unknown or not loaded yet.
  float clipLength() const;

  static void Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("bus", &AudioSource::bus)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Message("Play", &AudioSource::Play);
  }

 protected:
  void Awake() override {
    if (playOnAwake) Play();
  }
};

}  // namespace wl
