#pragma once
// The silent device: plays nothing but keeps the same books as a real one (which voices
// sound, at what gain and pan, until when), so headless runs and tests behave like a desktop.

#include "platform/audio/audio_device.h"

#include <map>
#include <vector>

namespace wl {

class NullAudioDevice : public AudioDevice {
 public:
  struct Voice {
    int id = 0;
    int clip = 0;
    float gain = 1;
    float pan = 0;
    bool loop = false;
    /// Seconds of the device clock.
    double start = 0;
    double length = 0;
  };

  std::string Name() const override { return "null"; }
  int AddClip(const AudioClip& clip) override;
  int Play(int clipId, float gain, float pan, bool loop) override;
  void SetVoice(int voice, float gain, float pan) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void Update(double now) override;

  /// Voices still sounding at the current time, oldest first.
  std::vector<Voice> Voices() const;
  /// A voice by id, sounding or not; nullptr when unknown or forgotten.
  const Voice* Find(int voice) const;
  double now() const { return now_; }

 private:
  std::vector<double> clipLengths_;  // by clip id - 1
  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
  double now_ = 0;
};

}  // namespace wl
