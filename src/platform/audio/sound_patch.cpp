/*
 * Reads synthesiser settings from JSON into the patch structs, checking keys and ranges as it
 * goes. ParseSoundPatch checks the top-level values, then calls ParseSynthVoice for each voice and
 * ParseEcho if there is an echo; the voice reader uses the sweep and wave helpers. They share one
 * error string, but a nested object gets a reader of its own, whose failure must be passed on by
 * hand. Output is filled while reading, so it is complete only after a true result.
 */
#include "platform/audio/sound_patch.h"

#include "platform/audio/json_fields.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

bool ParseSweep(const nlohmann::json& j, const std::string& path, float min, float max,
                Sweep& out, std::string& error) {
  if (j.is_number()) {
    double v = j.get<double>();
    if (v < min || v > max) {
      error = path + ": expected a number from " + std::to_string(min) + " to " +
              std::to_string(max);
      return false;
    }
    out = Sweep::Constant(static_cast<float>(v));
    return true;
  }
  JsonFields f(j, path, error);
  f.Only({"start", "end", "time", "curve"});
  f.Number("start", out.start, min, max, true);
  // Without an end the value stays at start. Given start 800, end 200 and time 0.2, the
  // exponential curve is at 400 after 0.1 s, the linear one at 500.
  out.end = out.start;
  f.Number("end", out.end, min, max);
  f.Number("time", out.time, 0, 60);
  std::string curve = "exp";
  f.String("curve", curve);
  if (f.ok() && curve != "exp" && curve != "linear")
    f.Fail("curve", "expected \"exp\" or \"linear\"");
  out.exponential = curve == "exp";
  return f.ok();
}

bool ParseOptionalSweep(JsonFields& f, const char* key, float min, float max,
                        std::optional<Sweep>& out, std::string& error) {
  // An absent key is no failure and leaves out as it was; the result then only tells whether the
  // reader was still good.
  if (!f.Has(key)) return f.ok();
  Sweep s;
  if (!ParseSweep(f.json()[key], f.Path(key), min, max, s, error)) {
    // The reason is already in `error`; mark the reader failed without replacing it.
    std::string reason = error;
    f.Fail(key, "");
    error = reason;
    return false;
  }
  out = s;
  return true;
}

bool ParseWave(const std::string& name, Waveform& out) {
  static const std::pair<const char*, Waveform> kWaves[] = {
      {"sine", Waveform::Sine},         {"square", Waveform::Square},
      {"saw", Waveform::Saw},           {"triangle", Waveform::Triangle},
      {"noise", Waveform::Noise},
  };
  for (auto& [n, w] : kWaves)
    if (name == n) {
      out = w;
      return true;
    }
  return false;
}

}  // namespace

bool ParseEcho(const nlohmann::json& j, const std::string& where, Echo& out,
               std::string& error) {
  JsonFields f(j, where, error);
  f.Only({"time", "feedback", "mix"});
  f.Number("time", out.time, 0.01f, 2, true);
  // Staying below 1 makes each repeat quieter than the last, so the tail dies away.
  f.Number("feedback", out.feedback, 0, 0.95f);
  f.Number("mix", out.mix, 0, 1, true);
  return f.ok();
}

bool ParseSynthVoice(const nlohmann::json& j, const std::string& where, SynthVoice& out,
                     std::string& error) {
  JsonFields f(j, where, error);
  f.Only({"comment", "wave", "duty", "pitch", "vibrato", "fm", "envelope", "lowpass", "highpass", "start",
          "gain", "pan"});
  std::string wave;
  if (f.String("wave", wave, true) && !ParseWave(wave, out.wave))
    f.Fail("wave", "unknown wave '" + wave + "' (sine, square, saw, triangle or noise)");
  f.Number("duty", out.duty, 0.05f, 0.95f);
  if (f.Has("pitch")) {
    std::optional<Sweep> pitch;
    if (ParseOptionalSweep(f, "pitch", 0.1f, 20000, pitch, error)) {
      out.pitch = *pitch;
      // Tells a written pitch from the default 440 Hz, which matters for noise: without a pitch it
      // is white.
      out.hasPitch = true;
    }
  }
  if (f.Has("vibrato")) {
    JsonFields v(f.json()["vibrato"], f.Path("vibrato"), error);
    v.Only({"rate", "depth", "delay"});
    v.Number("rate", out.vibrato.rate, 0, 50);
    v.Number("depth", out.vibrato.depth, 0, 12, true);
    v.Number("delay", out.vibrato.delay, 0, 10);
    // The outer reader does not know of failures in v, so its own ok() at the end would miss this
    // one.
    if (!v.ok()) return false;
  }
  if (f.Has("fm")) {
    JsonFields m(f.json()["fm"], f.Path("fm"), error);
    m.Only({"ratio", "index", "decay"});
    m.Number("ratio", out.fm.ratio, 0.01f, 32);
    m.Number("index", out.fm.index, 0, 50, true);
    m.Number("decay", out.fm.decay, 0, 30);
    if (!m.ok()) return false;
  }
  // Times left out keep their defaults: with only attack 0.01 and hold 0.2 given, decay stays 0.1
  // and a sound's gate is 0.31 s.
  if (f.Has("envelope")) {
    JsonFields e(f.json()["envelope"], f.Path("envelope"), error);
    e.Only({"attack", "decay", "sustain", "hold", "release"});
    e.Number("attack", out.envelope.attack, 0, 30);
    e.Number("decay", out.envelope.decay, 0, 30);
    e.Number("sustain", out.envelope.sustain, 0, 1);
    e.Number("hold", out.envelope.hold, 0, 60);
    e.Number("release", out.envelope.release, 0, 30);
    if (!e.ok()) return false;
  }
  // The results can be ignored because a failure is marked on f, whose state is returned at the
  // end. A lower limit above 0 keeps the exponential curve usable.
  ParseOptionalSweep(f, "lowpass", 10, 22000, out.lowpass, error);
  ParseOptionalSweep(f, "highpass", 10, 22000, out.highpass, error);
  f.Number("start", out.start, 0, 60);
  f.Number("gain", out.gain, 0, 4);
  f.Number("pan", out.pan, -1, 1);
  return f.ok();
}

bool ParseSoundPatch(const nlohmann::json& j, SoundPatch& out, std::string& error) {
  JsonFields f(j, "", error);
  f.Only({"type", "comment", "voices", "echo", "peak", "length", "seed"});
  std::string type;
  if (f.String("type", type, true) && type != "sound")
    f.Fail("type", "expected \"sound\"");
  f.Number("peak", out.peakDb, -40, 0);
  f.Number("length", out.length, 0, 60);
  int seed = 1;
  // The limits keep the value non-negative, so the cast to unsigned changes nothing.
  f.Int("seed", seed, 0, 1 << 30);
  out.seed = static_cast<uint32_t>(seed);
  if (!f.ok()) return false;
  if (!j.contains("voices") || !j["voices"].is_array() || j["voices"].empty())
    return f.Fail("voices", "expected a list of at least one voice");
  const auto& voices = j["voices"];
  for (size_t i = 0; i < voices.size(); ++i) {
    SynthVoice v;
    if (!ParseSynthVoice(voices[i], "voices[" + std::to_string(i) + "]", v, error))
      return false;
    out.voices.push_back(v);
  }
  // Without an echo object the mix stays at its default 0, which switches the echo off.
  if (j.contains("echo") && !ParseEcho(j["echo"], "echo", out.echo, error)) return false;
  return true;
}

}  // namespace wl
