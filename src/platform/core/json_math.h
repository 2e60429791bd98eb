#pragma once
// JSON mapping of the math value types, found by argument-dependent lookup, so saved
// records and content can hold positions and colours: Vector2 {"x","y"}, Vector3
// {"x","y","z"}, Color {"r","g","b","a"}. Reading throws nlohmann::json::exception on a
// missing or non-numeric member, like every other nlohmann conversion; callers that must
// not throw (the save store) catch it.

#include <nlohmann/json.hpp>

#include "platform/core/json_number.h"
#include "platform/core/math.h"

namespace wl {

inline void to_json(nlohmann::json& j, const Vector2& v) { j = {{"x", v.x}, {"y", v.y}}; }
inline void from_json(const nlohmann::json& j, Vector2& v) {
  v.x = JsonNumberOrThrow<float>(j.at("x"));
  v.y = JsonNumberOrThrow<float>(j.at("y"));
}

inline void to_json(nlohmann::json& j, const Vector3& v) {
  j = {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
inline void from_json(const nlohmann::json& j, Vector3& v) {
  v.x = JsonNumberOrThrow<float>(j.at("x"));
  v.y = JsonNumberOrThrow<float>(j.at("y"));
  v.z = JsonNumberOrThrow<float>(j.at("z"));
}

inline void to_json(nlohmann::json& j, const Color& c) {
  j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
inline void from_json(const nlohmann::json& j, Color& c) {
  c.r = JsonNumberOrThrow<float>(j.at("r"));
  c.g = JsonNumberOrThrow<float>(j.at("g"));
  c.b = JsonNumberOrThrow<float>(j.at("b"));
  c.a = JsonNumberOrThrow<float>(j.at("a"));
}

}  // namespace wl
