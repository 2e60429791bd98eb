#pragma once
// The game's own synthesiser: turns the parameter sets of content/audio/ into PCM clips.
// Rendering is deterministic (same parameters, same samples) and every clip is normalised to
// its peak level, so nothing clips and levels stay where the designer put them.

#include "platform/audio/audio_clip.h"
#include "platform/audio/music_score.h"
#include "platform/audio/sound_patch.h"

#include <string>

namespace wl {

class Synth {
 public:
  /// The rate every clip of the game is rendered at.
  static constexpr int kSampleRate = 44100;

  /// Renders a sound effect as a mono clip named `name`: `length` seconds when set, else until
  /// the last voice and echo have fallen 60 dB below the peak.
  static AudioClip RenderSound(const SoundPatch& patch, const std::string& name,
                               int sampleRate = kSampleRate);
  /// The frames RenderSound makes of `patch` when its length is set; -1 when the sound ends
  /// where it fades out (only rendering tells where).
  static int64_t SetLengthFrames(const SoundPatch& patch, int sampleRate = kSampleRate);
  /// The frames RenderMusic makes of `score` (per channel).
  static int64_t MusicFrames(const MusicScore& score, int sampleRate = kSampleRate);
  /// Renders a tune as a stereo clip exactly LengthSeconds() long that loops without a seam:
  /// release and echo tails past the end are folded back onto the beginning.
  static AudioClip RenderMusic(const MusicScore& score, const std::string& name,
                               int sampleRate = kSampleRate);
};

}  // namespace wl
