#pragma once
// The live scenes as JSON, for scripts, bots and bug reports: every object with its path,
// tag, layer, activity, world position and each component's declared fields and state.

#include <nlohmann/json.hpp>

namespace wl {

class World;

class SceneDump {
 public:
  static nlohmann::json Build(const World& world);
};

}  // namespace wl
