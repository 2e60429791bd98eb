#pragma once
// A block of 16-bit PCM with its name: what the synthesiser produces and what the devices
// play. Interleaved when stereo.

#include <cstdint>
#include <string>
#include <vector>

namespace wl {

class AudioClip {
 public:
  AudioClip() = default;
  /// `samples` holds frames × channels interleaved values; `channels` is 1 or 2.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  /// A clip known by its length alone, with no samples: what the silent device needs of a
  /// sound it will never play.
  static AudioClip Silent(std::string name, int sampleRate, int channels, int64_t frames);
  /// Whether it has samples to play (false for Silent clips).
  bool HasSamples() const { return silentFrames_ < 0; }

  /// The clip's content name, e.g. "sfx/cannon_boom_1". Empty for an unnamed clip.
  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int64_t frames() const;
  /// Playing time in seconds (frames / sample rate); 0 for an empty clip.
  double Length() const;
  /// Largest absolute sample, 0..32767 (32768 reads as 32767).
  int Peak() const;
  /// The clip as a complete RIFF/WAVE file (PCM 16-bit), for SDL_mixer and for listening.
  std::vector<uint8_t> ToWav() const;
  /// Writes ToWav() to `path`; false (and nothing logged) when the file cannot be written.
  bool SaveWav(const std::string& path) const;

 private:
  std::string name_;
  int sampleRate_ = 44100;
  int channels_ = 1;
  std::vector<int16_t> samples_;
  int64_t silentFrames_ = -1;  // the length of a Silent clip
};

}  // namespace wl
