#pragma once
// Where PCM clips become sound: SDL2_mixer on a desktop, or the null device when headless or
// when no device can be opened. The audio system above decides what plays; a device only
// holds clips and voices.

#include "platform/audio/audio_clip.h"

#include <memory>
#include <string>

namespace wl {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// "sdl" or "null".
  virtual std::string Name() const = 0;
  /// Makes `clip` playable and returns its id (> 0), or 0 when the device cannot take it.
  /// The device keeps its own copy; `clip` may go away afterwards.
  virtual int AddClip(const AudioClip& clip) = 0;
  /// Starts clip `clipId` at `gain` (0..1; 0 still plays, silently) and `pan` (-1 left .. 1
  /// right). Returns a voice id (> 0, never reused) or 0 when it could not start.
  virtual int Play(int clipId, float gain, float pan, bool loop) = 0;
  /// Changes a sounding voice's gain and pan; an ended or unknown voice is ignored.
  virtual void SetVoice(int voice, float gain, float pan) = 0;
  /// Stops a voice; an ended or unknown voice is ignored.
  virtual void Stop(int voice) = 0;
  /// Whether the voice still sounds. The null device answers from the clock given to Update.
  virtual bool IsPlaying(int voice) const = 0;
  /// Advances the device to `now` seconds of real time (the owner's clock).
  virtual void Update(double now) = 0;
};

/// Opens the device for this run: the null device when `headless`, else SDL2_mixer. When
/// SDL2_mixer cannot open, writes one warning line with the reason and returns the null
/// device. Never fails.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace wl
