/*
 * Writes a world's clock values and its scenes as one JSON document. Each scene gets a flat array
 * of objects, filled by walking down from its roots, so the hierarchy shows in the paths and not
 * in nested JSON.
 */
#include "platform/script/scene_dump.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

namespace {
void DumpObject(const GameObject* go, const std::string& parentPath, nlohmann::json& out) {
  nlohmann::json o;
  std::string path = parentPath.empty() ? go->name : parentPath + "/" + go->name;
  o["name"] = go->name;
  o["path"] = path;
  o["tag"] = go->tag;
  o["layer"] = go->layer;
  // The state in the hierarchy is written, so an inactive parent shows in its children too.
  o["active"] = go->activeInHierarchy();
  Vector3 p = go->transform()->position();
  o["position"] = {p.x, p.y, p.z};
  nlohmann::json comps = nlohmann::json::array();
  // Starts at 1: the first component is left out of the list, and only the object's position is
  // written, above.
  for (size_t i = 1; i < go->components().size(); ++i) {
    const Component* c = go->components()[i].get();
    const ComponentType* type = c->type();
    nlohmann::json cj;
    cj["type"] = type ? type->name : "?";
    cj["enabled"] = c->enabled();
    // Fields share one JSON object with "type" and "enabled", so a field of either name would
    // replace that value. Without a type there are no declared fields to write.
    if (type)
      for (const FieldInfo& f : type->info.fields) cj[f.name] = f.write(static_cast<const void*>(c));
    comps.push_back(std::move(cj));
  }
  o["components"] = std::move(comps);
  out.push_back(std::move(o));
  // Children go into the same array after their parent, with its path as prefix: "HUD", then
  // "HUD/Pause".
  for (Transform* child : go->transform()->children()) DumpObject(child->gameObject(), path, out);
}
}  // namespace

nlohmann::json SceneDump::Build(const World& world) {
  nlohmann::json doc;
  Engine& e = world.engine();
  doc["activeScene"] = world.activeScene() ? world.activeScene()->name : "";
  doc["time"] = e.clock().gameTime;
  doc["realTime"] = e.clock().realTime;
  doc["timeScale"] = e.clock().timeScale;
  doc["frame"] = e.clock().frameCount;
  nlohmann::json scenes = nlohmann::json::array();
  for (Scene* s : world.scenes()) {
    nlohmann::json sj;
    sj["name"] = s->name;
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* r : s->roots()) DumpObject(r, "", objects);
    sj["objects"] = std::move(objects);
    scenes.push_back(std::move(sj));
  }
  doc["scenes"] = std::move(scenes);
  return doc;
}

}  // namespace wl
