#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace wl {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Pitch, vibrato, FM depth and filter cutoffs change slowly; updating them every few samples
// keeps rendering of a whole tune well under a tenth of a second.
constexpr int kControlBlock = 16;

struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {
    if (state == 0) state = 1;
  }
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// Removes the step discontinuity of saw and square at high pitches (polynomial band-limited
// step), so sweeps do not fold back as whistles.
double Blep(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

float OnePoleCoefficient(float cutoff, int sampleRate) {
  cutoff = std::clamp(cutoff, 10.0f, sampleRate * 0.45f);
  return static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / sampleRate));
}

// Renders one voice into `out` (resized to the voice's length from its own start).
// `pitchScale` transposes the voice's pitch sweep (a music note); `gate` is when release begins.
void RenderVoice(const SynthVoice& v, float pitchScale, float gate, int sampleRate,
                 uint32_t seed, std::vector<float>& out) {
  const float length = v.Length(gate);
  const int64_t frames = std::max<int64_t>(0, std::llround(length * sampleRate));
  out.assign(static_cast<size_t>(frames), 0.0f);
  Noise noise(seed);
  const bool whiteNoise = v.wave == Waveform::Noise && !v.hasPitch;
  double phase = 0, modPhase = 0;
  float held = noise.Next();
  float lp1 = 0, lp2 = 0, hp1 = 0, hp2 = 0;
  float freq = 0, fmIndex = 0, lpA = 1, hpA = 0;
  for (int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / sampleRate;
    if (i % kControlBlock == 0) {
      freq = v.pitch.At(t, length) * pitchScale;
      if (v.vibrato.depth > 0 && t >= v.vibrato.delay) {
        float wobble = std::sin(static_cast<float>(kTwoPi) * v.vibrato.rate * (t - v.vibrato.delay));
        freq *= std::pow(2.0f, v.vibrato.depth * wobble / 12.0f);
      }
      freq = std::clamp(freq, 0.0f, sampleRate * 0.49f);
      fmIndex = v.fm.index;
      if (v.fm.decay > 0) fmIndex *= std::max(0.0f, 1 - t / v.fm.decay);
      if (v.lowpass) lpA = OnePoleCoefficient(v.lowpass->At(t, length), sampleRate);
      if (v.highpass) hpA = OnePoleCoefficient(v.highpass->At(t, length), sampleRate);
    }
    const double dt = freq / sampleRate;
    double p = phase;
    if (fmIndex > 0) {
      p += fmIndex * std::sin(kTwoPi * modPhase) / kTwoPi;
      p -= std::floor(p);
      modPhase += dt * v.fm.ratio;
      modPhase -= std::floor(modPhase);
    }
    float x = 0;
    switch (v.wave) {
      case Waveform::Sine: x = static_cast<float>(std::sin(kTwoPi * p)); break;
      case Waveform::Square: {
        double s = p < v.duty ? 1.0 : -1.0;
        double q = p + 1 - v.duty;
        s += Blep(p, dt) - Blep(q - std::floor(q), dt);
        // A narrow pulse sits off centre; level it so it adds no DC to the mix.
        s -= 2.0 * v.duty - 1.0;
        x = static_cast<float>(s);
        break;
      }
      case Waveform::Saw: x = static_cast<float>(2 * p - 1 - Blep(p, dt)); break;
      case Waveform::Triangle: x = static_cast<float>(4 * std::fabs(p - 0.5) - 1); break;
      case Waveform::Noise: x = whiteNoise ? noise.Next() : held; break;
    }
    phase += dt;
    if (phase >= 1) {
      phase -= std::floor(phase);
      held = noise.Next();
    }
    if (v.lowpass) {
      // Two one-pole stages: 12 dB per octave, enough to round off noise into a rumble.
      lp1 += lpA * (x - lp1);
      lp2 += lpA * (lp1 - lp2);
      x = lp2;
    }
    if (v.highpass) {
      hp1 += hpA * (x - hp1);
      x -= hp1;
      hp2 += hpA * (x - hp2);
      x -= hp2;
    }
    out[static_cast<size_t>(i)] = x * v.envelope.At(t, gate) * v.gain;
  }
}

double EchoTail(const Echo& e) {
  if (e.mix <= 0) return 0;
  // Repeats until they fall below -60 dB, at most three seconds.
  int repeats = 1;
  if (e.feedback > 0.001f)
    repeats = static_cast<int>(std::ceil(std::log(0.001 / e.mix) / std::log(e.feedback))) + 1;
  return std::min(3.0, std::max(1, repeats) * static_cast<double>(e.time));
}

// Feedback delay. With `circular` the buffer is treated as one turn of a loop: the recursion
// runs twice round so the start hears the echoes of the end.
void ApplyEcho(std::vector<float>& buf, const Echo& e, int sampleRate, bool circular) {
  if (e.mix <= 0 || buf.empty()) return;
  const int64_t n = static_cast<int64_t>(buf.size());
  const int64_t d = std::max<int64_t>(1, std::llround(e.time * sampleRate));
  std::vector<float> wet(buf.size(), 0.0f);
  const int passes = circular ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (int64_t i = 0; i < n; ++i) {
      int64_t j = i - d;
      if (j < 0) {
        if (!circular) continue;
        j = ((j % n) + n) % n;
      }
      wet[i] = buf[j] + e.feedback * wet[j];
    }
  for (int64_t i = 0; i < n; ++i) buf[i] += e.mix * wet[i];
}

std::vector<int16_t> ToPcm(const std::vector<float>& mix, float peakDb) {
  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  const float target = std::pow(10.0f, peakDb / 20.0f) * 32767.0f;
  const float scale = peak > 1e-9f ? target / peak : 0.0f;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    const float v = std::clamp(mix[i] * scale, -32767.0f, 32767.0f);
    pcm[i] = static_cast<int16_t>(v < 0 ? v - 0.5f : v + 0.5f);
  }
  return pcm;
}

double SoundLength(const SoundPatch& patch) {
  if (patch.length > 0) return patch.length;
  double end = 0;
  for (const SynthVoice& v : patch.voices) end = std::max<double>(end, v.start + v.Length(v.SoundGate()));
  return end + EchoTail(patch.echo);
}

}  // namespace

int64_t Synth::SetLengthFrames(const SoundPatch& patch, int sampleRate) {
  return patch.length > 0 ? std::max<int64_t>(0, std::llround(SoundLength(patch) * sampleRate)) : -1;
}

int64_t Synth::MusicFrames(const MusicScore& score, int sampleRate) {
  return std::llround(score.LengthSeconds() * sampleRate);
}

AudioClip Synth::RenderSound(const SoundPatch& patch, const std::string& name, int sampleRate) {
  const int64_t frames = std::llround(SoundLength(patch) * sampleRate);
  std::vector<float> mix(static_cast<size_t>(std::max<int64_t>(frames, 0)), 0.0f);
  std::vector<float> voice;
  for (size_t k = 0; k < patch.voices.size(); ++k) {
    const SynthVoice& v = patch.voices[k];
    RenderVoice(v, 1.0f, v.SoundGate(), sampleRate, patch.seed + static_cast<uint32_t>(k) * 7919u,
                voice);
    const int64_t offset = std::llround(v.start * sampleRate);
    for (size_t i = 0; i < voice.size(); ++i) {
      int64_t at = offset + static_cast<int64_t>(i);
      if (at >= frames) break;
      mix[static_cast<size_t>(at)] += voice[i];
    }
  }
  ApplyEcho(mix, patch.echo, sampleRate, false);
  // Slow sample-and-hold noise wanders off zero; a 15 Hz high-pass takes out what no speaker
  // plays anyway and keeps the mixer's headroom for sound.
  {
    const float a = OnePoleCoefficient(15, sampleRate);
    float low = 0;
    for (float& x : mix) {
      low += a * (x - low);
      x -= low;
    }
  }
  if (patch.length <= 0) {
    // Envelopes and echoes end in a long, inaudible fade; cut it at -60 dB below the peak so
    // a clip's length (which throttles attack and death sounds) is what the player hears.
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    const float floor = peak * 0.001f;
    size_t end = mix.size();
    while (end > 0 && std::fabs(mix[end - 1]) < floor) --end;
    mix.resize(std::min(mix.size(), end + static_cast<size_t>(sampleRate / 200)));
  }
  {
    // The cut end fades over its last 5 ms instead of clicking.
    const size_t fade = std::min(mix.size(), static_cast<size_t>(sampleRate / 200));
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  return AudioClip(name, sampleRate, 1, ToPcm(mix, patch.peakDb));
}

AudioClip Synth::RenderMusic(const MusicScore& score, const std::string& name, int sampleRate) {
  const double stepSeconds = score.StepSeconds();
  const int totalSteps = score.TotalSteps();
  const int64_t frames = MusicFrames(score, sampleRate);
  std::vector<float> left(static_cast<size_t>(frames), 0.0f), right(left.size(), 0.0f);
  // A tune repeats itself: the same voice at the same pitch and length sounds the same every
  // time (drum hits included, as a drum machine's samples do), so each is rendered once.
  using VoiceKey = std::tuple<const SynthVoice*, float, float>;
  std::map<VoiceKey, std::vector<float>> rendered;
  for (const MusicTrack& track : score.tracks) {
    const Instrument& inst = score.instruments.at(track.instrument);
    std::vector<const PatternStep*> flat;
    for (const std::string& p : track.sequence)
      for (const PatternStep& s : score.patterns.at(p)) flat.push_back(&s);
    const size_t f = flat.size();
    for (int s = 0; s < totalSteps; ++s) {
      const PatternStep& step = *flat[s % f];
      if (step.kind != PatternStep::Kind::Note) continue;
      int held = 1;
      while (s + held < totalSteps && flat[(s + held) % f]->kind == PatternStep::Kind::Hold) ++held;
      const double onset = (s + (s % 2 == 1 ? score.swing : 0.0f)) * stepSeconds;
      const float gate = static_cast<float>(held * stepSeconds * inst.gate);
      // Chord tones share the note's level so a triad is not three times as loud as a note.
      const float chordGain = 1.0f / std::sqrt(static_cast<float>(step.frequencies.size()));
      for (float hz : step.frequencies)
        for (const SynthVoice& v : inst.voices) {
          const float own = v.pitch.start > 0 ? v.pitch.start : 440.0f;
          const float scale = hz > 0 ? hz / own : 1.0f;
          const VoiceKey key{&v, scale, gate};
          auto it = rendered.find(key);
          if (it == rendered.end()) {
            const uint32_t seed = score.seed + 104729u * static_cast<uint32_t>(rendered.size() + 1);
            it = rendered.emplace(key, std::vector<float>()).first;
            RenderVoice(v, scale, gate, sampleRate, seed, it->second);
          }
          const std::vector<float>& voice = it->second;
          const float gain = step.velocity * track.gain * chordGain;
          const float pan = std::clamp(v.pan + track.pan, -1.0f, 1.0f);
          // Equal-power pan keeps a voice as loud in the middle as at the sides.
          const float angle = (pan + 1) * 0.25f * static_cast<float>(kTwoPi) / 2;
          const float gl = gain * std::cos(angle) * 1.41421356f;
          const float gr = gain * std::sin(angle) * 1.41421356f;
          size_t at = static_cast<size_t>(std::llround((onset + v.start) * sampleRate) % frames);
          for (float x : voice) {
            left[at] += x * gl;
            right[at] += x * gr;
            if (++at == left.size()) at = 0;
          }
        }
    }
  }
  ApplyEcho(left, score.echo, sampleRate, true);
  ApplyEcho(right, score.echo, sampleRate, true);
  std::vector<float> mix(left.size() * 2);
  for (size_t i = 0; i < left.size(); ++i) {
    mix[2 * i] = left[i];
    mix[2 * i + 1] = right[i];
  }
  return AudioClip(name, sampleRate, 2, ToPcm(mix, score.peakDb));
}

}  // namespace wl
