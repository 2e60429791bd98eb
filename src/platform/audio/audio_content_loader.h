#pragma once
// Reads and renders the whole of content/audio/: every clip file and groups.json. Pure work
// with no shared state, so it may run on worker threads; its problems come back as text for
// the caller to log on the main thread.

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_bank.h"

#include <string>
#include <vector>

namespace wl {

struct LoadedAudio {
  /// Sorted by name.
  std::vector<AudioClip> clips;
  SoundBank bank;
  /// Path of the groups file, for messages about the bank.
  std::string bankFile;
  /// One line per problem: "<file>: <reason>". Broken files and entries are left out.
  std::vector<std::string> errors;
  /// LoadLengths only: sounds the length table had no current entry for, rendered to be
  /// measured (the table wants writing again).
  std::vector<std::string> measured;
};

class AudioContentLoader {
 public:
  /// The table of rendered lengths in the audio folder, written by
  /// `wardline_audio_render --lengths`: {"clips": {name: {"frames", "parameters"}}}.
  static constexpr const char* kLengthsFile = "lengths.json";
  /// The table's fingerprint of a clip file's parameters (its parsed JSON, so formatting
  /// and key order do not count).
  static std::string ParametersKey(const nlohmann::json& clip);

  /// Loads `audioDir`: each .json below it except groups.json is a clip of type "sound" or
  /// "music", named by its path below the folder without ".json" ("sfx/ui_click_1");
  /// `audioDir`/groups.json is the sound bank. Renders on up to `threads` threads (≥ 1);
  /// the result does not depend on the count.
  static LoadedAudio Load(const std::string& audioDir, int threads = 1);
  /// Reads `audioDir` as Load does (the same clips, bank and errors) but renders nothing:
  /// each clip is AudioClip::Silent with the length the render would have, for the silent
  /// device. Tunes and sounds of a set length have theirs from their parameters; a sound
  /// that ends where it fades out takes it from the length table (kLengthsFile) when its
  /// entry was made from the same parameters, and is rendered to measure it otherwise.
  static LoadedAudio LoadLengths(const std::string& audioDir);
  /// Parses and renders one clip file; false with `error` set when it is broken.
  static bool LoadClip(const std::string& path, const std::string& name, AudioClip& out,
                       std::string& error);
};

}  // namespace wl
