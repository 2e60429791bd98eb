/*
 * Turns the mixing document into a SoundBank entry by entry, collecting a reason for each one
 * refused. The order matters: buses are read first and their parent chains checked, then groups
 * and playlists are accepted only if their bus is in the finished table. Each entry is parsed into
 * a local value and stored under its name once it has passed, so the bank holds no half-read
 * entries.
 */
#include "platform/audio/sound_bank.h"

#include "platform/audio/json_fields.h"

#include <set>

namespace wl {

namespace {

bool ParseBus(const std::string& name, const nlohmann::json& j, BusDef& out, std::string& error) {
  JsonFields f(j, "buses." + name, error);
  f.Only({"comment", "volume", "parent"});
  f.Number("volume", out.volume, 0, 1);
  f.String("parent", out.parent);
  out.name = name;
  return f.ok();
}

bool ParseGroup(const std::string& name, const nlohmann::json& j, SoundGroupDef& out,
                std::string& error) {
  const std::string where = "groups." + name;
  JsonFields f(j, where, error);
  f.Only({"comment", "bus", "volume", "maxVoices", "variations"});
  f.String("bus", out.bus);
  f.Number("volume", out.volume, 0, 1);
  f.Int("maxVoices", out.maxVoices, 0, 64);
  // Stops here so that the list check below cannot put another reason in place of the first.
  if (!f.ok()) return false;
  const auto it = j.find("variations");
  if (it == j.end() || !it->is_array() || it->empty())
    return f.Fail("variations", "expected a list of at least one clip");
  for (size_t i = 0; i < it->size(); ++i) {
    const auto& v = (*it)[i];
    GroupVariation var;
    // A plain string is short for a clip at volume 1. One bad variation refuses the whole group.
    if (v.is_string()) {
      var.clip = v.get<std::string>();
    } else {
      JsonFields vf(v, where + ".variations[" + std::to_string(i) + "]", error);
      vf.Only({"clip", "volume"});
      vf.String("clip", var.clip, true);
      vf.Number("volume", var.volume, 0, 1);
      if (!vf.ok()) return false;
    }
    out.variations.push_back(var);
  }
  out.name = name;
  return true;
}

bool ParsePlaylist(const std::string& name, const nlohmann::json& j, PlaylistDef& out,
                   std::string& error) {
  JsonFields f(j, "playlists." + name, error);
  f.Only({"comment", "bus", "volume", "loop", "tracks"});
  f.String("bus", out.bus, true);
  f.Number("volume", out.volume, 0, 1);
  f.Bool("loop", out.loop);
  if (!f.ok()) return false;
  const auto it = j.find("tracks");
  if (it == j.end() || !it->is_array() || it->empty())
    return f.Fail("tracks", "expected a list of at least one clip");
  for (const auto& t : *it) {
    if (!t.is_string()) return f.Fail("tracks", "expected clip names");
    out.tracks.push_back(t.get<std::string>());
  }
  out.name = name;
  return true;
}

}  // namespace

bool ParseSoundBank(const nlohmann::json& j, SoundBank& out, std::vector<std::string>& errors) {
  std::string error;
  JsonFields top(j, "", error);
  top.Only({"comment", "buses", "groups", "playlists"});
  for (const char* key : {"buses", "groups", "playlists"})
    if (top.ok() && j.contains(key) && !j[key].is_object()) top.Fail(key, "expected an object");
  if (!top.ok()) {
    errors.push_back(error);
    return false;
  }
  if (j.contains("buses"))
    for (auto it = j["buses"].begin(); it != j["buses"].end(); ++it) {
      BusDef bus;
      if (ParseBus(it.key(), it.value(), bus, error)) out.buses[it.key()] = bus;
      else errors.push_back(error);
    }
  // A parent must exist and the chain must end: a broken chain makes the bus top-level.
  for (auto& [name, bus] : out.buses) {
    // The set starts with the bus itself, so a bus that is its own parent is caught at the first
    // step.
    std::set<std::string> seen{name};
    std::string p = bus.parent;
    while (!p.empty()) {
      auto it = out.buses.find(p);
      // With A under B and B under A, the walk from A reaches B and then A again, so A loses its
      // parent; B, walked later, then ends at A and keeps its own.
      if (it == out.buses.end() || !seen.insert(p).second) {
        errors.push_back("buses." + name + ": parent '" + bus.parent +
                         (it == out.buses.end() ? "' is not a bus" : "' leads round in a loop"));
        bus.parent.clear();
        break;
      }
      p = it->second.parent;
    }
  }
  auto busKnown = [&](const std::string& where, const std::string& bus) {
    if (out.buses.count(bus)) return true;
    errors.push_back(where + ".bus: no bus named '" + bus + "'");
    return false;
  };
  if (j.contains("groups"))
    for (auto it = j["groups"].begin(); it != j["groups"].end(); ++it) {
      SoundGroupDef group;
      // A group that names no bus has SFX from its default, and that bus must exist like any
      // other.
      if (!ParseGroup(it.key(), it.value(), group, error)) errors.push_back(error);
      else if (busKnown("groups." + it.key(), group.bus)) out.groups[it.key()] = group;
    }
  // Groups come first, since the name check looks at the accepted ones: a refused group leaves its
  // name free.
  if (j.contains("playlists"))
    for (auto it = j["playlists"].begin(); it != j["playlists"].end(); ++it) {
      PlaylistDef list;
      if (!ParsePlaylist(it.key(), it.value(), list, error)) {
        errors.push_back(error);
      } else if (out.groups.count(it.key())) {
        // Playlists answer to their names where groups do (play, stop), so names are shared.
        errors.push_back("playlists." + it.key() + ": a sound group has the same name");
      } else if (busKnown("playlists." + it.key(), list.bus)) {
        out.playlists[it.key()] = list;
      }
    }
  // Refused entries do not make this false, so a caller that cares must look at errors as well.
  return true;
}

}  // namespace wl
