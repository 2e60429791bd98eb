/*
 * Tests the path from JSON text to samples: patches and scores are parsed, rendered by the synth,
 * then judged by length, peak and loudness over chosen stretches of time. Note names and patterns
 * are also tested alone, as is the WAV form of a clip. The shipped content goes through the loader
 * as a whole, so a badly levelled sound fails here too.
 */
#include "platform/audio/audio_content_loader.h"
#include "platform/audio/music_score.h"
#include "platform/audio/sound_patch.h"
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wl {
namespace {

const std::string kAudioDir = std::string(WARDLINE_SOURCE_DIR) + "/content/audio";

// A patch that does not parse is recorded as a failure but still returned, so the calling test
// runs on with whatever was read. Malformed JSON throws from parse instead.
SoundPatch Patch(const char* text) {
  SoundPatch patch;
  std::string error;
  EXPECT_TRUE(ParseSoundPatch(nlohmann::json::parse(text), patch, error)) << error;
  return patch;
}

MusicScore Score(const char* text) {
  MusicScore score;
  std::string error;
  EXPECT_TRUE(ParseMusicScore(nlohmann::json::parse(text), score, error)) << error;
  return score;
}

// Root mean square over the frames from fromFrame up to but not including toFrame. The range must
// lie inside the clip and must not be empty, as its size is the divisor.
double Rms(const AudioClip& clip, int64_t fromFrame, int64_t toFrame) {
  double sum = 0;
  const int ch = clip.channels();
  // Samples of the channels are interleaved, so frames turn into sample indexes by multiplying: in
  // stereo, frames 10 to 20 are samples 20 to 39, and the sum is divided by 20.
  for (int64_t i = fromFrame * ch; i < toFrame * ch; ++i) sum += double(clip.samples()[i]) * clip.samples()[i];
  return std::sqrt(sum / double((toFrame - fromFrame) * ch));
}

TEST(Synth, RendersTheSameSamplesEveryTime) {
  // Noise, FM, vibrato, filters and echo: every source of variation a render could have.
  SoundPatch patch = Patch(R"({"type": "sound", "seed": 9, "voices": [
      {"wave": "noise", "pitch": {"start": 3000, "end": 100}, "lowpass": 2000,
       "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.3, "hold": 0.1, "release": 0.1}},
      {"wave": "sine", "pitch": 300, "fm": {"ratio": 2, "index": 3, "decay": 0.2},
       "vibrato": {"rate": 7, "depth": 1}, "highpass": 100}],
      "echo": {"time": 0.05, "feedback": 0.4, "mix": 0.3}})");
  AudioClip a = Synth::RenderSound(patch, "a");
  AudioClip b = Synth::RenderSound(patch, "a");
  ASSERT_GT(a.frames(), 0);
  EXPECT_EQ(a.samples(), b.samples());

  patch.seed = 10;
  EXPECT_NE(Synth::RenderSound(patch, "a").samples(), a.samples()) << "the seed drives the noise";
}

TEST(Synth, NormalisesToThePeakLevelWithoutClipping) {
  // Ten loud layered voices would clip a plain sum many times over.
  std::string voices;
  // Builds the voices as JSON text, with a comma before each but the first; pitches run from 100
  // to 433 Hz.
  for (int i = 0; i < 10; ++i)
    voices += std::string(i ? "," : "") + R"({"wave": "square", "gain": 4, "pitch": )" +
              std::to_string(100 + 37 * i) + "}";
  for (float peakDb : {-3.0f, -12.0f, 0.0f}) {
    SoundPatch patch = Patch(("{\"type\": \"sound\", \"voices\": [" + voices + "]}").c_str());
    patch.peakDb = peakDb;
    AudioClip clip = Synth::RenderSound(patch, "loud");
    // Decibels to a 16-bit amplitude: -3 gives 0.708 * 32767, about 23197, -12 gives about 8231
    // and 0 gives full scale.
    const double expected = std::pow(10.0, peakDb / 20.0) * 32767;
    EXPECT_NEAR(clip.Peak(), expected, 2) << peakDb;
    // At 0 dB the tolerance above would let 32769 pass, so full scale is checked by itself.
    EXPECT_LT(clip.Peak(), 32767 + 1);
  }
}

TEST(Synth, SoundLengthFollowsEnvelopesOrTheSetLength) {
  // attack + decay + hold + release = 0.5 s, starting 0.25 s in.
  SoundPatch patch = Patch(R"({"type": "sound", "voices": [{"wave": "sine", "start": 0.25,
      "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 1, "hold": 0.1, "release": 0.2}}]})");
  AudioClip clip = Synth::RenderSound(patch, "s");
  // The inaudible end of the release is trimmed, never more than its last few percent.
  EXPECT_LE(clip.Length(), 0.75 + 0.006);
  EXPECT_GT(clip.Length(), 0.72);
  // A fifth of a second stays clear of the start at 0.25 s, so the samples must be exactly zero.
  EXPECT_EQ(Rms(clip, 0, clip.sampleRate() / 5), 0) << "silent before the voice starts";

  // A set length wins over the envelope: the voice would run to 0.75 s but is cut at 0.3 s.
  patch.length = 0.3;
  EXPECT_NEAR(Synth::RenderSound(patch, "s").Length(), 0.3, 1e-4);
}

TEST(Synth, MusicLastsItsBarsAndFoldsTailsOntoTheStart) {
  // One bar of 4 beats at 120 BPM = 2 s. A long note on the last step rings past the end,
  // so a seamless loop must hear it at the beginning.
  MusicScore score = Score(R"({"type": "music", "tempo": 120, "bars": 1,
      "instruments": {"bell": {"wave": "sine",
          "envelope": {"attack": 0.001, "decay": 0.4, "sustain": 0.5, "release": 0.6}}},
      "patterns": {"p": ". . . . . . . . . . . . . . . A4"},
      "tracks": [{"instrument": "bell", "sequence": ["p"]}]})");
  // The pattern's sixteen steps share 2 s, 0.125 s each, so the note on the last one begins at 15
  // * 0.125 = 1.875 s and its 0.6 s release cannot fit before the end.
  AudioClip clip = Synth::RenderMusic(score, "m");
  EXPECT_EQ(clip.channels(), 2);
  EXPECT_NEAR(clip.Length(), 2.0, 1e-4);
  const int64_t tenth = clip.sampleRate() / 10;
  EXPECT_GT(Rms(clip, 0, tenth), 100) << "the last note's release wraps to the start";
  // The tail ends 0.5875 s into the loop; the note itself starts at 1.875 s.
  EXPECT_EQ(Rms(clip, 6 * tenth, 18 * tenth), 0) << "nothing plays in the middle";
}

TEST(Synth, HoldsExtendNotesAndRestsStaySilent) {
  // At 60 beats a minute and one step per beat, each step lasts one second, so a step's index is
  // also its start in seconds. The 1 ms envelope times keep the edges of a note sharp enough to
  // measure.
  auto render = [](const char* pattern) {
    std::string text = std::string(R"({"type": "music", "tempo": 60, "stepsPerBeat": 1,
        "beatsPerBar": 4, "bars": 1, "instruments": {"organ": {"wave": "square",
        "envelope": {"attack": 0.001, "decay": 0.001, "sustain": 1, "release": 0.001}}},
        "patterns": {"p": ")") + pattern + R"("}, "tracks": [{"instrument": "organ", "sequence": ["p"]}]})";
    return Synth::RenderMusic(Score(text.c_str()), "m");
  };
  AudioClip held = render("C4 - - .");
  const int64_t sec = held.sampleRate();
  EXPECT_GT(Rms(held, 2 * sec + sec / 10, 2 * sec + sec / 2), 1000) << "third beat still sounds";
  // Starting 0.1 s into the fourth second leaves room for the release to die away.
  EXPECT_EQ(Rms(held, 3 * sec + sec / 10, 4 * sec), 0) << "the rest is silent";
  AudioClip shortNote = render("C4 . . .");
  EXPECT_EQ(Rms(shortNote, sec + sec / 10, 4 * sec), 0);
}

TEST(NoteFrequency, ReadsNoteNames) {
  struct Case { const char* name; bool ok; float hz; };
  // A name is a capital letter from A to G, an optional # or b, and one octave digit. "A" and "A#"
  // lack the digit, "C#45" has one too many, and "A9" is refused although it is well formed.
  const Case cases[] = {
      {"A4", true, 440.0f}, {"A5", true, 880.0f}, {"C4", true, 261.63f},
      {"C#5", true, 554.37f}, {"Bb2", true, 116.54f}, {"E2", true, 82.41f},
      {"H4", false, 0}, {"A", false, 0}, {"A#", false, 0}, {"A9", false, 0}, {"a4", false, 0},
      {"C#45", false, 0},
  };
  for (const Case& c : cases) {
    float hz = 0;
    EXPECT_EQ(NoteFrequency(c.name, hz), c.ok) << c.name;
    if (c.ok) {
      EXPECT_NEAR(hz, c.hz, 0.01f) << c.name;
    }
  }
}

TEST(ParsePattern, ReadsStepsAndRejectsUnknownTokens) {
  std::vector<PatternStep> steps;
  std::string error;
  ASSERT_TRUE(ParsePattern("x . - | C4+E4+G4 o A4:0.25", steps, error)) << error;
  ASSERT_EQ(steps.size(), 6u) << "the bar line is not a step";
  EXPECT_EQ(steps[0].kind, PatternStep::Kind::Note);
  // An x is a hit without a pitch, stored as the single frequency 0 and not as an empty list.
  EXPECT_EQ(steps[0].frequencies, std::vector<float>{0});
  EXPECT_EQ(steps[1].kind, PatternStep::Kind::Rest);
  EXPECT_EQ(steps[2].kind, PatternStep::Kind::Hold);
  // A chord is one step that holds several frequencies.
  EXPECT_EQ(steps[3].frequencies.size(), 3u);
  EXPECT_FLOAT_EQ(steps[4].velocity, 0.5f);
  EXPECT_FLOAT_EQ(steps[5].velocity, 0.25f);

  // In turn: an unknown token, a velocity out of range, a missing velocity, an unfinished chord,
  // and two texts without a single step.
  for (const char* bad : {"x y", "C4:2", "C4:", "C4+", "", "| |"}) {
    steps.clear();
    // A message left from the previous round would let the check for a new one pass.
    error.clear();
    EXPECT_FALSE(ParsePattern(bad, steps, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// Every clip the game ships: rendered, at its level, never clipped, never silent.
TEST(ShippedAudioContent, EveryClipIsLevelledAndUnclipped) {
  LoadedAudio loaded = AudioContentLoader::Load(kAudioDir, 2);
  EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
  ASSERT_GT(loaded.clips.size(), 40u);
  for (const AudioClip& clip : loaded.clips) {
    EXPECT_GT(clip.Length(), 0.02) << clip.name();
    // The limits are 32767 scaled by -3 dB and by -20 dB, rounded up: 23197.3 becomes 23198 and
    // 3276.7 becomes 3277.
    EXPECT_LE(clip.Peak(), 23198) << clip.name() << " peaks above -3 dBFS";
    EXPECT_GE(clip.Peak(), 3277) << clip.name() << " is quieter than -20 dBFS";
  }
}

TEST(ShippedAudioContent, RendersTheSameOnOneThreadOrSeveral) {
  LoadedAudio one = AudioContentLoader::Load(kAudioDir, 1);
  LoadedAudio two = AudioContentLoader::Load(kAudioDir, 3);
  // The loop below indexes both lists by the first one's size, so unequal sizes must stop the
  // test. Comparing by index also requires an order that does not depend on which thread finishes
  // first.
  ASSERT_EQ(one.clips.size(), two.clips.size());
  for (size_t i = 0; i < one.clips.size(); ++i) {
    EXPECT_EQ(one.clips[i].name(), two.clips[i].name());
    EXPECT_EQ(one.clips[i].samples(), two.clips[i].samples()) << one.clips[i].name();
  }
}

TEST(AudioClip, WritesAPlayableWavHeader) {
  AudioClip clip("c", 22050, 2, std::vector<int16_t>{1, -1, 300, -300});
  std::vector<uint8_t> wav = clip.ToWav();
  // A 44-byte header, then four samples of two bytes.
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(wav[22], 2) << "channels";
  // The low two bytes of the rate, lowest first: 22050 is 0x5622, stored as 0x22 0x56.
  EXPECT_EQ(wav[24] | wav[25] << 8, 22050) << "sample rate";
  EXPECT_EQ(wav[40], 8) << "data bytes";
  // Data starts at byte 44, so the first sample fills 44 and 45 and the second, 0xFFFF, begins
  // here.
  EXPECT_EQ(wav[46], 0xFF) << "-1 little-endian";
  // Length counts frames, and four stereo samples are two frames.
  EXPECT_DOUBLE_EQ(clip.Length(), 2.0 / 22050);
}

}  // namespace
}  // namespace wl
