/*
 * Converts EnemySave to and from JSON through its described fields, so Describe decides what is
 * stored.
 */
#include "battle/enemy_save.h"

namespace wl {

void to_json(nlohmann::json& j, const EnemySave& e) { j = RecordToJson(e); }

void from_json(const nlohmann::json& j, EnemySave& e) {
  LoadContext ctx("EnemySave");
  if (!RecordFromJson(j, e, ctx))
    throw nlohmann::json::other_error::create(501, ctx.errors().front(), &j);
}

}  // namespace wl
