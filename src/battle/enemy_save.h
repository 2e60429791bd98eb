#pragma once
// One living enemy in a campaign save: kept under the name of its spawn point's parent in
// the map's save file, as an array with one entry per enemy (null for an enemy object
// that has no health).

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

struct EnemySave {
  std::string name;
  Vector3 pos;
  int currentHitpiont = 1;

  EnemySave() = default;
  EnemySave(std::string name, Vector3 pos, int currentHitpiont)
      : name(std::move(name)), pos(pos), currentHitpiont(currentHitpiont) {}

  const std::string& Name() const { return name; }
  Vector3 Pos() const { return pos; }
  int CurrentHitpiont() const { return currentHitpiont; }

  static void Describe(TypeBuilder<EnemySave>& t) {
    t.Field("name", &EnemySave::name)
        .Field("pos", &EnemySave::pos)
        .Field("currentHitpiont", &EnemySave::currentHitpiont);
  }
};

void to_json(nlohmann::json& j, const EnemySave& e);
/// Missing fields keep their defaults; a field of the wrong kind throws (the save store
/// turns that into a logged warning and the default).
void from_json(const nlohmann::json& j, EnemySave& e);

}  // namespace wl
