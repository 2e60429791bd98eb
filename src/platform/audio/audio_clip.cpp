/*
 * Holds PCM samples, or only a length for silent clips, and writes them out as WAV. The sign of
 * silentFrames_ tells the two kinds apart, and frames() and Length() answer for both.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace wl {

// Any channel count is forced to 1 or 2, so frames() never divides by zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels < 2 ? 1 : 2),
      samples_(std::move(samples)) {}

AudioClip AudioClip::Silent(std::string name, int sampleRate, int channels, int64_t frames) {
  AudioClip clip(std::move(name), sampleRate, channels, {});
  // Clamped at 0 because a negative count marks a clip that has samples.
  clip.silentFrames_ = std::max<int64_t>(0, frames);
  return clip;
}

int64_t AudioClip::frames() const {
  if (silentFrames_ >= 0) return silentFrames_;
  return static_cast<int64_t>(samples_.size()) / channels_;
}

double AudioClip::Length() const {
  return sampleRate_ > 0 ? static_cast<double>(frames()) / sampleRate_ : 0.0;
}

int AudioClip::Peak() const {
  int peak = 0;
  // Widened to int because the magnitude of -32768 does not fit in int16_t.
  for (int16_t s : samples_) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return std::min(peak, 32767);
}

namespace {
// Little-endian writer into a buffer sized up front.
struct ByteWriter {
  std::vector<uint8_t>& out;
  size_t at = 0;
  void U16(uint32_t v) {
    out[at++] = static_cast<uint8_t>(v & 0xFF);
    out[at++] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }
  void U32(uint32_t v) {
    // Low half first: 0x12345678 is written as 78 56 34 12.
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Tag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(tag[i]);
  }
};
}  // namespace

std::vector<uint8_t> AudioClip::ToWav() const {
  const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
  // The 44 header bytes are 12 for RIFF, 24 for the format chunk and 8 for the data chunk's
  // heading.
  std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
  ByteWriter w{out};
  w.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(static_cast<uint32_t>(channels_));
  w.U32(static_cast<uint32_t>(sampleRate_));
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  w.U32(static_cast<uint32_t>(sampleRate_ * channels_ * 2));
  w.U16(static_cast<uint32_t>(channels_ * 2));
  w.U16(16);
  w.Tag("data");
  w.U32(dataBytes);
  for (int16_t s : samples_) w.U16(static_cast<uint16_t>(s));
  return out;
}

bool AudioClip::SaveWav(const std::string& path) const {
  std::vector<uint8_t> bytes = ToWav();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes buffered bytes and can fail itself. fclose stands on the left of && so that
  // the file is closed even after a short write.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace wl
