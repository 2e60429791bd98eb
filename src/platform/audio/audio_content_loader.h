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
};

class AudioContentLoader {
 public:
  /// Loads `audioDir`: each .json below it except groups.json is a clip of type "sound" or
  /// "music", named by its path below the folder without ".json" ("sfx/ui_click_1");
  /// `audioDir`/groups.json is the sound bank. Renders on up to `threads` threads (≥ 1);
  /// the result does not depend on the count.
  static LoadedAudio Load(const std::string& audioDir, int threads = 1);
  /// Parses and renders one clip file; false with `error` set when it is broken.
  static bool LoadClip(const std::string& path, const std::string& name, AudioClip& out,
                       std::string& error);
};

}  // namespace wl
