/*
 * Feeds JSON text to the three audio content parsers and checks both what they accept and how they
 * word a refusal. ParseSoundPatch and ParseMusicScore are all or nothing: they return false and
 * fill one error string. ParseSoundBank instead returns true, keeps the sound entries and collects
 * a message for each problem. Errors are compared by substring, so a case may give only the start
 * of the message, which is the path to the key.
 */
#include "platform/audio/music_score.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_patch.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

// A content mistake must fail with a reason that leads the designer to the key.
TEST(ParseSoundPatch, RejectsMistakesWithTheirKeyPath) {
  struct Case { const char* json; const char* reason; };
  const Case cases[] = {
      {R"({"type": "sound", "voices": [{"wave": "sin"}]})", "voices[0].wave: unknown wave 'sin'"},
      {R"({"type": "sound", "voices": [{"wave": "sine", "envelope": {"atack": 1}}]})",
       "voices[0].envelope: unknown key 'atack'"},
      {R"({"type": "sound", "voices": [{"wave": "sine"}, {"wave": "saw", "duty": 2}]})",
       "voices[1].duty: expected a number from 0.05 to 0.95"},
      {R"({"type": "sound", "voices": [{"wave": "sine", "pitch": {"end": 3}}]})",
       "voices[0].pitch.start: missing"},
      {R"({"type": "sound", "voices": [{"wave": "sine", "lowpass": {"start": 100, "curve": "log"}}]})",
       "voices[0].lowpass.curve: expected \"exp\" or \"linear\""},
      {R"({"type": "sound", "voices": [{"wave": "sine", "pitch": -5}]})", "voices[0].pitch: expected"},
      {R"({"type": "sound", "voices": []})", "voices: expected a list of at least one voice"},
      {R"({"type": "sound", "voices": [{"wave": "sine"}], "peak": 3})", "peak: expected a number"},
      {R"({"type": "sound", "voices": [{"wave": "sine"}], "echo": {"time": 0.1}})", "echo.mix: missing"},
      {R"({"type": "music", "voices": [{"wave": "sine"}]})", "type: expected \"sound\""},
      {R"({"type": "sound", "voices": [{"wave": "sine", "gain": "loud"}]})", "voices[0].gain: expected a number"},
      {R"([1, 2])", "expected an object"},
  };
  for (const Case& c : cases) {
    SoundPatch patch;
    std::string error;
    // The case texts are all well-formed JSON, as json::parse throws on bad syntax. The refusal
    // therefore comes from ParseSoundPatch and concerns the meaning of a key.
    EXPECT_FALSE(ParseSoundPatch(nlohmann::json::parse(c.json), patch, error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << "\n  got: " << error;
  }
}

TEST(ParseMusicScore, ChecksEveryReference) {
  // This text leaves the outermost object open. Each case supplies the tracks list and the closing
  // brace, so the instruments and patterns stay the same and only the references to them vary.
  const std::string head = R"({"type": "music", "tempo": 100, "bars": 2,
      "instruments": {"lead": {"wave": "square"}, "kit": {"voices": [{"wave": "noise"}], "gate": 0.5}},
      "patterns": {"a": "C4 - . .", "b": "x . o ."},)";
  struct Case { std::string tracks; const char* reason; };
  // A null reason marks the one score that must parse. The others must fail with the given text.
  const Case cases[] = {
      {R"("tracks": [{"instrument": "lead", "sequence": ["a", "b"]}]})", nullptr},
      {R"("tracks": [{"instrument": "piano", "sequence": ["a"]}]})",
       "tracks[0].instrument: no instrument named 'piano'"},
      {R"("tracks": [{"instrument": "kit", "sequence": ["a", "c"]}]})",
       "tracks[0].sequence: no pattern named 'c'"},
      {R"("tracks": [{"instrument": "kit", "sequence": []}]})", "tracks[0].sequence: expected"},
      {R"("tracks": []})", "tracks: expected a list"},
      {R"("tracks": [{"instrument": "kit", "sequence": ["b"], "volume": 1}]})",
       "tracks[0]: unknown key 'volume'"},
  };
  for (const Case& c : cases) {
    MusicScore score;
    std::string error;
    const bool ok = ParseMusicScore(nlohmann::json::parse(head + c.tracks), score, error);
    EXPECT_EQ(ok, c.reason == nullptr) << c.tracks << "\n  got: " << error;
    if (c.reason) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
    }
  }
  MusicScore score;
  std::string error;
  // A whole document of its own, because the mistake sits inside a pattern, which the shared head
  // above keeps valid. The error must name both the pattern and the step.
  EXPECT_FALSE(ParseMusicScore(nlohmann::json::parse(R"({"type": "music", "tempo": 100,
      "bars": 1, "instruments": {"i": {"wave": "sine"}}, "patterns": {"p": "C4 Q4"},
      "tracks": [{"instrument": "i", "sequence": ["p"]}]})"), score, error));
  EXPECT_NE(error.find("patterns.p: step 'Q4'"), std::string::npos) << error;
}

TEST(ParseSoundBank, KeepsGoodEntriesAndNamesTheBrokenOnes) {
  SoundBank bank;
  std::vector<std::string> errors;
  ASSERT_TRUE(ParseSoundBank(nlohmann::json::parse(R"({
      "buses": {"SFX": {}, "Music": {"volume": 0.5}, "Battle": {"parent": "Music"},
                "Lost": {"parent": "Nowhere"}, "Loop1": {"parent": "Loop2"}, "Loop2": {"parent": "Loop1"},
                "Loud": {"volume": 3}},
      "groups": {"Click": {"bus": "SFX", "variations": ["a", {"clip": "b", "volume": 0.5}]},
                 "NoBus": {"bus": "Radio", "variations": ["a"]},
                 "Empty": {"variations": []},
                 "Typo": {"variatons": ["a"]}},
      "playlists": {"Menu": {"bus": "Music", "tracks": ["m"]},
                    "Click": {"bus": "Music", "tracks": ["m"]},
                    "NoTracks": {"bus": "Music"}}})"), bank, errors));

  // Seven buses are given and only Loud is dropped, for its volume of 3. Lost and the two looping
  // buses are reported but kept. The size is checked before the lookups below, since operator[]
  // adds an entry for a name that is not there.
  EXPECT_EQ(bank.buses.size(), 6u);
  EXPECT_EQ(bank.buses["Battle"].parent, "Music");
  EXPECT_EQ(bank.buses["Lost"].parent, "") << "a missing parent makes the bus top-level";
  EXPECT_EQ(bank.buses.count("Loud"), 0u);
  // Only Click survives: NoBus names an unknown bus, Empty has no variations and Typo has a
  // misspelt key.
  ASSERT_EQ(bank.groups.size(), 1u);
  EXPECT_EQ(bank.groups["Click"].bus, "SFX");
  ASSERT_EQ(bank.groups["Click"].variations.size(), 2u);
  EXPECT_FLOAT_EQ(bank.groups["Click"].variations[1].volume, 0.5f);
  // Menu alone is kept. The playlist Click is refused because groups and playlists share one set
  // of names, which lets a group call start a playlist.
  EXPECT_EQ(bank.playlists.size(), 1u);
  EXPECT_EQ(bank.playlists.count("Menu"), 1u);

  auto has = [&](const std::string& text) {
    for (const std::string& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("buses.Lost: parent 'Nowhere' is not a bus"));
  EXPECT_TRUE(has("leads round in a loop"));
  EXPECT_TRUE(has("buses.Loud.volume"));
  EXPECT_TRUE(has("groups.NoBus.bus: no bus named 'Radio'"));
  EXPECT_TRUE(has("groups.Empty.variations"));
  EXPECT_TRUE(has("groups.Typo: unknown key 'variatons'"));
  EXPECT_TRUE(has("playlists.Click: a sound group has the same name"));
  EXPECT_TRUE(has("playlists.NoTracks.tracks"));
}

}  // namespace
}  // namespace wl
