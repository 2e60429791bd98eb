/*
 * Keeps the reading state's error and reference lists, and translates between reference texts and
 * live objects for the Ref codec.
 */
#include "platform/core/field_codec.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

std::string LoadContext::path() const {
  std::string p;
  // Pushing "objects" and then 2 gives "/objects/2"; an empty stack gives "/".
  for (const std::string& s : path_) p += "/" + s;
  return p.empty() ? "/" : p;
}

void LoadContext::Error(const std::string& message) {
  errors_.push_back(file_ + ": " + path() + ": " + message);
}

void LoadContext::DeferRef(std::string text, Bind bind) {
  // The path is saved now, because the stack will have moved on when the reference is bound.
  pending_.push_back({std::move(text), path(), std::move(bind)});
}

Transform* RefTransformOf(GameObject* object) { return object ? object->transform() : nullptr; }

Component* RefFindComponent(GameObject* object, std::string_view typeName,
                            bool (*accept)(Component*)) {
  if (!object) return nullptr;
  const ComponentType* wanted = typeName.empty() ? nullptr : ComponentRegistry::Find(typeName);
  // An unregistered type name finds nothing; it does not fall back to the first accepted
  // component.
  if (!typeName.empty() && !wanted) return nullptr;
  for (auto& c : object->components()) {
    if (wanted && c->type() != wanted) continue;
    if (accept(c.get())) return c.get();
  }
  return nullptr;
}

std::string RefDescribe(const Object* target) {
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  std::string suffix;
  if (!go) {
    if (auto* c = dynamic_cast<const Component*>(target)) {
      go = c->gameObject();
      if (const ComponentType* t = c->type()) suffix = ":" + t->name;
    }
  }
  if (!go) return "@?";
  std::string path = go->name;
  // Climbs to the root, putting each parent's name in front.
  for (Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return "@" + path + suffix;
}

}  // namespace wl
