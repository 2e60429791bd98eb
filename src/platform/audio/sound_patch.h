#pragma once
// Parameter sets of the synthesiser as they are written in content/audio/ (see its README):
// a sound is a few layered voices, each an oscillator with pitch sweep, vibrato, FM, an
// ADSR envelope and one-pole filters, plus an optional echo over the mix.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace wl {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

/// A value that moves from `start` to `end` over `time` seconds and then stays at `end`.
/// Written in content either as a plain number (constant) or as {start, end, time, curve}.
struct Sweep {
  float start = 0;
  float end = 0;
  /// Seconds; 0 means "over the whole voice" (its envelope's length).
  float time = 0;
  /// Exponential curves suit pitch and cutoff (equal steps per octave); needs start, end > 0.
  bool exponential = true;

  static Sweep Constant(float v) { return {v, v, 0, false}; }
  /// The value `t` seconds in; `voiceLength` stands in when `time` is 0.
  float At(float t, float voiceLength) const {
    float span = time > 0 ? time : voiceLength;
    if (span <= 0) return end;
    float u = std::clamp(t / span, 0.0f, 1.0f);
    if (exponential && start > 0 && end > 0) return start * std::pow(end / start, u);
    return start + (end - start) * u;
  }
};

/// Attack, decay, sustain, hold, release. Times in seconds, sustain a level 0..1.
/// For a sound the gate (time before release) is attack + decay + hold; for a music note it
/// is the note's length, and `hold` is ignored.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.5f;
  float hold = 0.0f;
  float release = 0.1f;

  /// Level 0..1 at `t` seconds for a gate that closes at `gate` seconds.
  float At(float t, float gate) const {
    if (t < 0) return 0;
    if (t < gate) return Open(t);
    if (release <= 0) return 0;
    float u = 1 - (t - gate) / release;
    return u <= 0 ? 0 : Open(gate) * u * u;
  }

 private:
  // Decay and release fall along a square curve: closer to how struck and plucked things
  // fade than a straight line, and still reaching zero exactly.
  float Open(float x) const {
    if (x < attack) return x / attack;
    x -= attack;
    if (x < decay) {
      float u = 1 - x / decay;
      return sustain + (1 - sustain) * u * u;
    }
    return sustain;
  }
};

/// Pitch wobble: `depth` in semitones either way, `rate` in Hz. Depth 0 switches it off.
struct Vibrato {
  float rate = 5;
  float depth = 0;
  /// Seconds before the wobble starts, so a note's attack stays clean.
  float delay = 0;
};

/// A sine modulating the voice's phase, for bells and metallic hits. `index` 0 switches it off.
struct FrequencyModulation {
  /// Modulator frequency as a multiple of the voice's pitch.
  float ratio = 2;
  /// Modulation depth in radians at the start; falls linearly to 0 over `decay` seconds
  /// (0 keeps it constant).
  float index = 0;
  float decay = 0;
};

/// Feedback delay over the whole mix: `time` seconds between repeats, each `feedback` (0..0.95)
/// times the last, mixed in at `mix` (0..1). A zero mix switches it off.
struct Echo {
  float time = 0.1f;
  float feedback = 0.3f;
  float mix = 0;
};

struct SynthVoice {
  Waveform wave = Waveform::Sine;
  /// Pulse width of the square wave, 0.05..0.95.
  float duty = 0.5f;
  /// Hz. For noise it is the sample-and-hold rate; noise without a pitch is white.
  Sweep pitch = Sweep::Constant(440);
  bool hasPitch = false;
  Vibrato vibrato;
  FrequencyModulation fm;
  Envelope envelope;
  /// Cutoffs in Hz; absent means no filter of that kind.
  std::optional<Sweep> lowpass;
  std::optional<Sweep> highpass;
  /// Seconds from the clip's (or note's) start before this voice sounds.
  float start = 0;
  /// Linear level in the mix.
  float gain = 1;
  /// -1 (left) .. 1 (right); used only by stereo renders (music).
  float pan = 0;

  /// Seconds from the voice's own start until its envelope has closed for a gate of `gate`.
  float Length(float gate) const { return gate + envelope.release; }
  /// The sound's own gate: attack + decay + hold.
  float SoundGate() const { return envelope.attack + envelope.decay + envelope.hold; }
};

struct SoundPatch {
  std::vector<SynthVoice> voices;
  Echo echo;
  /// Level the rendered clip is normalised to, in dBFS (≤ 0).
  float peakDb = -3;
  /// Seconds; 0 means until every voice and the echo have died away.
  float length = 0;
  /// Seed of the noise generator, so a sound renders the same every time.
  uint32_t seed = 1;
};

/// Reads a voice object. On failure returns false and sets `error` to a reason naming the key
/// path under `where` (e.g. "voices[1].envelope: unknown key 'atack'").
bool ParseSynthVoice(const nlohmann::json& j, const std::string& where, SynthVoice& out,
                     std::string& error);
/// Reads an echo object (see Echo).
bool ParseEcho(const nlohmann::json& j, const std::string& where, Echo& out, std::string& error);
/// Reads a whole sound file (type "sound"). Unknown keys, wrong types and out-of-range values
/// are errors, so a typo in content never passes silently.
bool ParseSoundPatch(const nlohmann::json& j, SoundPatch& out, std::string& error);

}  // namespace wl
