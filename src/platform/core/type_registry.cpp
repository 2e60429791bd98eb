/*
 * Keeps the component types that content can name and moves field values between objects and JSON.
 * Add fills one process-wide set of tables that both Find overloads and All read. The record
 * functions walk a TypeInfo's fields and call each field's own function on the untyped object
 * pointer, so that pointer must address an object of the described type.
 */
#include "platform/core/type_registry.h"

#include <map>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wl {

namespace {
struct Tables {
  std::vector<std::unique_ptr<ComponentType>> types;
  std::map<std::string, const ComponentType*, std::less<>> byName;
  std::unordered_map<std::type_index, const ComponentType*> byType;
};
// Built on first call, so registrations made during static initialisation find the tables ready
// whatever the order of source files.
Tables& T() {
  static Tables tables;
  return tables;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const FieldInfo& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

void ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
  Tables& t = T();
  if (t.byName.count(type->name)) {
    // Two classes under one content name would make content ambiguous.
    Log::Error("Component type \"" + type->name + "\" is registered twice");
    return;
  }
  // Indexed before the move below empties type; the objects themselves stay put as the vector
  // grows.
  t.byName[type->name] = type.get();
  t.byType[type->type] = type.get();
  t.types.push_back(std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto& m = T().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  auto& m = T().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
  std::vector<const ComponentType*> out;
  for (auto& t : T().types) out.push_back(t.get());
  return out;
}

void ReadRecordFields(const TypeInfo& info, void* obj, const Json& v, LoadContext& ctx) {
  if (!v.is_object()) {
    ctx.Error("expected an object");
    return;
  }
  // Walks the JSON, not the type: a field absent from it is not read, and an unknown one is
  // reported without ending the loop.
  for (auto it = v.begin(); it != v.end(); ++it) {
    ctx.Push(it.key());
    const FieldInfo* f = info.FindField(it.key());
    if (!f) ctx.Error("unknown field \"" + it.key() + "\"");
    else f->read(obj, it.value(), ctx);
    ctx.Pop();
  }
}

Json WriteRecordFields(const TypeInfo& info, const void* obj) {
  Json o = Json::object();
  for (const FieldInfo& f : info.fields) o[f.name] = f.write(obj);
  return o;
}

void RemapRecordFields(const TypeInfo& info, void* obj, const CloneMap& map) {
  for (const FieldInfo& f : info.fields)
    if (f.remap) f.remap(obj, map);
}

// The transform is described so dumps and "@Path:Transform" references know it.
WL_REGISTER_COMPONENT(Transform);

}  // namespace wl
