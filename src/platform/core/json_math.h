#pragma once
// JSON mapping of the math value types, found by argument-dependent lookup, so saved
// records and content can hold positions and colours: Vector2 {"x","y"}, Vector3
// {"x","y","z"}, Color {"r","g","b","a"}. Reading throws nlohmann::json::exception on a
// missing or non-numeric member, like every other nlohmann conversion; callers that must
// not throw (the save store) catch it.

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace wl {

inline void to_json(nlohmann::json& j, const Vector2& v) { j = {{"x", v.x}, {"y", v.y}}; }
inline void from_json(const nlohmann::json& j, Vector2& v) {
  j.at("x").get_to(v.x);
  j.at("y").get_to(v.y);
}

inline void to_json(nlohmann::json& j, const Vector3& v) {
  j = {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
inline void from_json(const nlohmann::json& j, Vector3& v) {
  j.at("x").get_to(v.x);
  j.at("y").get_to(v.y);
  j.at("z").get_to(v.z);
}

inline void to_json(nlohmann::json& j, const Color& c) {
  j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
inline void from_json(const nlohmann::json& j, Color& c) {
  j.at("r").get_to(c.r);
  j.at("g").get_to(c.g);
  j.at("b").get_to(c.b);
  j.at("a").get_to(c.a);
}

}  // namespace wl
