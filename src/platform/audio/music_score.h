#pragma once
// A looping tune as it is written in content/audio/music/ (see the README there): tempo,
// instruments made of synthesiser voices, step patterns written as text, and tracks that
// play a sequence of patterns on one instrument.

#include "platform/audio/sound_patch.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace wl {

/// One step of a pattern: a rest, a hold of the note before, or a new note or chord.
struct PatternStep {
  enum class Kind { Rest, Hold, Note };
  Kind kind = Kind::Rest;
  /// Hz per chord tone; 0 plays the instrument at its own pitch (drum hits "x" and "o").
  std::vector<float> frequencies;
  /// 0..1, scales the note's level.
  float velocity = 1;
};

struct Instrument {
  std::vector<SynthVoice> voices;
  /// Fraction of a note's written length before its release starts (0.05..1).
  float gate = 0.9f;
};

struct MusicTrack {
  std::string instrument;
  /// Pattern names played one after the other; the list repeats to fill the tune.
  std::vector<std::string> sequence;
  float gain = 1;
  float pan = 0;
};

struct MusicScore {
  /// Beats per minute.
  float tempo = 120;
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  /// The tune's length; it loops seamlessly after this many bars.
  int bars = 8;
  /// Fraction of a step by which every second step comes late (0 = straight).
  float swing = 0;
  float peakDb = -3;
  Echo echo;
  uint32_t seed = 1;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::vector<PatternStep>> patterns;
  std::vector<MusicTrack> tracks;

  double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
  int TotalSteps() const { return bars * beatsPerBar * stepsPerBeat; }
  double LengthSeconds() const { return TotalSteps() * StepSeconds(); }
};

/// Frequency in Hz of a note name such as "A4" (440), "C#5", "Bb2"; false when not a note.
bool NoteFrequency(const std::string& name, float& hz);
/// Reads a pattern text: steps separated by spaces, "." rest, "-" hold, "x" / "o" a hit at
/// the instrument's pitch (full / half level), a note ("E4"), a chord ("C4+E4+G4"), with an
/// optional level suffix (":0.6"). "|" may separate bars and is ignored.
bool ParsePattern(const std::string& text, std::vector<PatternStep>& out, std::string& error);
/// Reads a whole music file (type "music"); every reference (instrument, pattern) must resolve.
bool ParseMusicScore(const nlohmann::json& j, MusicScore& out, std::string& error);

}  // namespace wl
