#pragma once
// SDL2_mixer behind the device interface: one mixer channel per voice, clips handed over as
// in-memory WAV files so SDL converts them to whatever format the hardware opened with.

#include "platform/audio/audio_device.h"

#include <memory>
#include <string>

namespace wl {

class SdlAudioDevice : public AudioDevice {
 public:
  /// Mixer channels, i.e. voices that can sound at once.
  static constexpr int kChannels = 40;

  /// Opens the default output at 44.1 kHz stereo. Returns nullptr and sets `error` to SDL's
  /// reason when there is no usable device.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::string Name() const override { return "sdl"; }
  int AddClip(const AudioClip& clip) override;
  int Play(int clipId, float gain, float pan, bool loop) override;
  void SetVoice(int voice, float gain, float pan) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void Update(double) override {}

 private:
  struct Impl;
  explicit SdlAudioDevice(std::unique_ptr<Impl> impl);
  int ChannelOf(int voice) const;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl
