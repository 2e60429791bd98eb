/*
 * Turns the JSON of a music piece into a MusicScore: global settings first, then named instruments
 * and patterns, and last the tracks that refer to both by name. Pattern text is split into steps
 * by ParsePattern, which resolves note names through NoteFrequency. Parsing stops at the first
 * problem, with its reason in the error string, and the output may then be partly filled.
 */
#include "platform/audio/music_score.h"

#include "platform/audio/json_fields.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace wl {

bool NoteFrequency(const std::string& name, float& hz) {
  if (name.size() < 2) return false;
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return false;
  // The table is indexed by letter, so 'A' reads entry 0, which is 9 semitones above C.
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  // Exactly one octave digit must remain. For "C#" the length test fails first, so no character
  // past the end is examined.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
  int octave = name[i] - '0';
  // MIDI numbering puts C4 at 60 and A4 at 69. "A4" gives 5 × 12 + 9 = 69 and so 440 Hz; "Cb4" has
  // semitone -1 and gives 59, the same as "B3".
  int midi = (octave + 1) * 12 + semitone;
  hz = 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
  return true;
}

// Splits the text at white space and appends one step per token, with "|" only a visual divider.
// "C4 - | x:0.5 ." yields four steps: a note, a hold, a hit at velocity 0.5 and a default step.
bool ParsePattern(const std::string& text, std::vector<PatternStep>& out, std::string& error) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    PatternStep step;
    if (token == ".") {
      out.push_back(step);
      continue;
    }
    if (token == "-") {
      step.kind = PatternStep::Kind::Hold;
      out.push_back(step);
      continue;
    }
    step.kind = PatternStep::Kind::Note;
    std::string body = token;
    size_t colon = token.find(':');
    if (colon != std::string::npos) {
      body = token.substr(0, colon);
      char* end = nullptr;
      std::string level = token.substr(colon + 1);
      double v = std::strtod(level.c_str(), &end);
      // The empty check is needed because strtod reads "" as 0 with nothing left over, so "C4:"
      // would pass as silent. The *end test refuses trailing text such as "0.5a".
      if (level.empty() || *end != '\0' || v < 0 || v > 1) {
        error = "step '" + token + "': level after ':' must be a number from 0 to 1";
        return false;
      }
      step.velocity = static_cast<float>(v);
    }
    if (body == "x" || body == "o") {
      // These hits name no pitch, so a frequency of 0 takes its place. An 'o' is half as strong:
      // "o:0.8" gives 0.4.
      step.frequencies.push_back(0);
      if (body == "o") step.velocity *= 0.5f;
    } else {
      std::istringstream tones(body);
      std::string tone;
      // A chord such as "C4+E4+G4" puts three frequencies into one step.
      while (std::getline(tones, tone, '+')) {
        float hz = 0;
        if (!NoteFrequency(tone, hz)) {
          error = "step '" + token + "': not a note, '.', '-', 'x' or 'o'";
          return false;
        }
        step.frequencies.push_back(hz);
      }
      // getline yields no empty piece after a final '+', so "C4+" gives one tone where two are
      // expected. An empty body, as in ":0.5", gives none and is caught here too.
      if (step.frequencies.size() != static_cast<size_t>(std::count(body.begin(), body.end(), '+')) + 1) {
        error = "step '" + token + "': not a note";
        return false;
      }
    }
    out.push_back(step);
  }
  if (out.empty()) {
    error = "a pattern needs at least one step";
    return false;
  }
  return true;
}

namespace {

bool ParseInstrument(const nlohmann::json& j, const std::string& where, Instrument& out,
                     std::string& error) {
  // An instrument is one voice, or {"voices": [...], "gate": g} for layered ones.
  if (j.is_object() && j.contains("voices")) {
    JsonFields f(j, where, error);
    f.Only({"comment", "voices", "gate"});
    f.Number("gate", out.gate, 0.05f, 1);
    // The reads above may fail without being checked one by one, as the reader keeps the first
    // reason.
    if (!f.ok()) return false;
    const auto& voices = j["voices"];
    if (!voices.is_array() || voices.empty())
      return f.Fail("voices", "expected a list of at least one voice");
    for (size_t i = 0; i < voices.size(); ++i) {
      SynthVoice v;
      // The index goes into the path, so a reason can name, for example,
      // instruments.lead.voices[1].
      if (!ParseSynthVoice(voices[i], where + ".voices[" + std::to_string(i) + "]", v, error))
        return false;
      out.voices.push_back(v);
    }
    return true;
  }
  SynthVoice v;
  if (!ParseSynthVoice(j, where, v, error)) return false;
  out.voices.push_back(v);
  return true;
}

}  // namespace

bool ParseMusicScore(const nlohmann::json& j, MusicScore& out, std::string& error) {
  JsonFields f(j, "", error);
  f.Only({"type", "comment", "tempo", "stepsPerBeat", "beatsPerBar", "bars", "swing", "peak",
          "echo", "seed", "instruments", "patterns", "tracks"});
  std::string type;
  if (f.String("type", type, true) && type != "music") f.Fail("type", "expected \"music\"");
  f.Number("tempo", out.tempo, 20, 400, true);
  f.Int("stepsPerBeat", out.stepsPerBeat, 1, 16);
  f.Int("beatsPerBar", out.beatsPerBar, 1, 16);
  f.Int("bars", out.bars, 1, 256, true);
  f.Number("swing", out.swing, 0, 0.75f);
  f.Number("peak", out.peakDb, -40, 0);
  int seed = 1;
  f.Int("seed", seed, 0, 1 << 30);
  // An absent seed gives 1, whatever default the score itself holds.
  out.seed = static_cast<uint32_t>(seed);
  // The nested parsers write to the same error string without knowing that this reader has failed,
  // so going on could replace the first reason.
  if (!f.ok()) return false;
  if (j.contains("echo") && !ParseEcho(j["echo"], "echo", out.echo, error)) return false;

  for (const char* key : {"instruments", "patterns"})
    if (!j.contains(key) || !j[key].is_object() || j[key].empty())
      return f.Fail(key, "expected an object with at least one entry");
  for (auto it = j["instruments"].begin(); it != j["instruments"].end(); ++it) {
    Instrument inst;
    if (!ParseInstrument(it.value(), "instruments." + it.key(), inst, error)) return false;
    out.instruments[it.key()] = std::move(inst);
  }
  for (auto it = j["patterns"].begin(); it != j["patterns"].end(); ++it) {
    if (!it.value().is_string()) return f.Fail("patterns." + it.key(), "expected a text");
    std::vector<PatternStep> steps;
    std::string reason;
    // The reason is collected separately so that Fail can put the pattern's key path in front of
    // it.
    if (!ParsePattern(it.value().get<std::string>(), steps, reason))
      return f.Fail("patterns." + it.key(), reason);
    out.patterns[it.key()] = std::move(steps);
  }

  if (!j.contains("tracks") || !j["tracks"].is_array() || j["tracks"].empty())
    return f.Fail("tracks", "expected a list of at least one track");
  const auto& tracks = j["tracks"];
  for (size_t i = 0; i < tracks.size(); ++i) {
    std::string where = "tracks[" + std::to_string(i) + "]";
    JsonFields t(tracks[i], where, error);
    t.Only({"comment", "instrument", "sequence", "gain", "pan"});
    MusicTrack track;
    t.String("instrument", track.instrument, true);
    t.Number("gain", track.gain, 0, 4);
    t.Number("pan", track.pan, -1, 1);
    // Also stops on a track that is not an object, before its members are looked up.
    if (!t.ok()) return false;
    // Instruments and patterns are complete by now, so a name not found is an error and not a
    // forward reference.
    if (!out.instruments.count(track.instrument))
      return t.Fail("instrument", "no instrument named '" + track.instrument + "'");
    const nlohmann::json* seq = tracks[i].contains("sequence") ? &tracks[i]["sequence"] : nullptr;
    if (!seq || !seq->is_array() || seq->empty())
      return t.Fail("sequence", "expected a list of pattern names");
    for (const auto& name : *seq) {
      if (!name.is_string()) return t.Fail("sequence", "expected pattern names");
      std::string n = name.get<std::string>();
      if (!out.patterns.count(n)) return t.Fail("sequence", "no pattern named '" + n + "'");
      // The track keeps pattern names, not copies of the steps, and may list the same one
      // repeatedly.
      track.sequence.push_back(n);
    }
    out.tracks.push_back(std::move(track));
  }
  return true;
}

}  // namespace wl
