#pragma once
// The mixing set-up written in content/audio/groups.json: buses, named sound groups with
// their variations, and music playlists. Names bind: the game plays groups and mutes buses
// by these names.

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace wl {

/// A mixing bus: everything played on it is scaled by its volume and silenced while it, or
/// a bus above it, is muted.
struct BusDef {
  std::string name;
  /// 0..1.
  float volume = 1;
  /// Name of the bus above this one; empty for a top-level bus.
  std::string parent;
};

struct GroupVariation {
  /// Clip name, e.g. "sfx/ui_click_1".
  std::string clip;
  /// 0..1, on top of the group's volume.
  float volume = 1;
};

/// A named sound with several variations; each play picks one at random.
struct SoundGroupDef {
  std::string name;
  std::string bus = "SFX";
  std::vector<GroupVariation> variations;
  /// 0..1.
  float volume = 1;
  /// Most instances sounding at once; a play beyond it is dropped. 0 = no limit.
  int maxVoices = 0;
};

/// Music: tracks played one after the other on a bus, the whole list looping.
struct PlaylistDef {
  std::string name;
  std::string bus;
  std::vector<std::string> tracks;
  float volume = 1;
  /// After the last track, start again from the first (else the music stops).
  bool loop = true;
};

struct SoundBank {
  std::map<std::string, BusDef> buses;
  std::map<std::string, SoundGroupDef> groups;
  std::map<std::string, PlaylistDef> playlists;
};

/// Reads groups.json. A broken entry is left out and its reason (naming the entry) added to
/// `errors`; the rest is kept. Returns false only when the document itself is unusable.
/// Clip names are not checked here (the clips are not known yet); bus references are.
bool ParseSoundBank(const nlohmann::json& j, SoundBank& out, std::vector<std::string>& errors);

}  // namespace wl
