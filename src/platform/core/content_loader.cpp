/*
 * Turns JSON documents into trees of game objects, and copies such trees. A Build makes each
 * object from a template copy or from nothing, lays the object's own keys over it, and recurses
 * into its children. References between objects wait in the load context until the trees stand,
 * and Resolve then binds them. Mistakes are recorded in the context under the path pushed so far,
 * and building mostly goes on, so one load can report many of them. Clone also works in two
 * passes: copy everything, then redirect the copies' references to one another.
 */
#include "platform/core/content_loader.h"

#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"

namespace wl {

using nlohmann::json;

// State of one load. It only borrows the context and the cache, so both must outlive it. Object
// has to finish for every root before Resolve is called.
struct ContentLoader::Build {
  LoadContext& ctx;
  ResourceCache& resources;
  bool templateFile;

  std::unique_ptr<GameObject> Object(const json& j);
  /// Calls `each` for every object of `list`, an {"include": "parts/x"} entry standing for
  /// the objects of that part (an array of objects, or one object). Paths are pushed.
  void ForEachObject(const json& list, const std::function<void(const json&)>& each, int depth = 0);
  /// The value itself, or the part an {"include": "parts/x"} value stands for (null when the
  /// part is missing: the error is recorded).
  const json* Included(const json& value, int depth = 0);
  void ApplySet(const json& set, GameObject& go);
  void ApplyTransform(const json& j, GameObject& go);
  void ReadComponentFields(const json& j, Component& c, const ComponentType& type,
                           bool skipTypeKeys);
  std::unique_ptr<Component> MakeComponent(const json& j);
  void Resolve(const std::vector<GameObject*>& roots);
};

namespace {
// Parts include parts; a deeper chain is a part that includes itself.
constexpr int kMaxIncludeDepth = 8;

// Exactly one key is required: {"include": "parts/x", "name": "y"} is not an include, and in an
// object list it goes on to Object, which reports "include" as an unknown key.
bool IsInclude(const json& j) {
  return j.is_object() && j.size() == 1 && j.contains("include");
}

bool IsObjectKey(const std::string& k) {
  static const char* const keys[] = {"name",  "tag",        "layer",    "active",
                                     "position", "rotation", "scale",    "components",
                                     "children", "template", "set"};
  for (const char* key : keys)
    if (k == key) return true;
  return false;
}
}  // namespace

// Follows a chain of includes until it reaches a value that is not one. The result points at the
// caller's value or into JSON owned by the cache, so it is not to be freed. Depth starts at 0 and
// is refused at 8: eight parts in a chain load, and a ninth include is an error, which also ends a
// part that includes itself.
const json* ContentLoader::Build::Included(const json& value, int depth) {
  if (!IsInclude(value)) return &value;
  const json& name = value["include"];
  if (!name.is_string()) {
    ctx.Error("expected {\"include\": \"parts/...\"}");
    return nullptr;
  }
  if (depth >= kMaxIncludeDepth) {
    ctx.Error("includes nest too deep (does \"" + name.get<std::string>() + "\" include itself?)");
    return nullptr;
  }
  const json* part = resources.LoadJson(name.get<std::string>());
  if (!part) {
    ctx.Error("part \"" + name.get<std::string>() + "\" not found or unreadable");
    return nullptr;
  }
  ctx.Push("(" + name.get<std::string>() + ")");
  const json* inner = Included(*part, depth + 1);
  ctx.Pop();
  return inner;
}

void ContentLoader::Build::ForEachObject(const json& list,
                                         const std::function<void(const json&)>& each, int depth) {
  for (size_t i = 0; i < list.size(); ++i) {
    ctx.Push(i);
    const json& entry = list[i];
    if (!IsInclude(entry)) {
      each(entry);
    } else if (const json* part = Included(entry, depth)) {
      // Errors inside the part name it: ".../3/(parts/maps/Map1)/0/components/...".
      ctx.Push("(" + entry["include"].get<std::string>() + ")");
      // An array part may list further includes, so the same function walks it one level deeper. A
      // part that is a single object goes straight to `each`.
      if (part->is_array()) {
        if (depth + 1 >= kMaxIncludeDepth) ctx.Error("includes nest too deep");
        else ForEachObject(*part, each, depth + 1);
      } else {
        each(*part);
      }
      ctx.Pop();
    }
    ctx.Pop();
  }
}

// Keys that are absent leave the transform alone, so a template copy keeps its own placement for
// them. Each vector is read into a local that starts from the current value and is then set as a
// whole.
void ContentLoader::Build::ApplyTransform(const json& j, GameObject& go) {
  Transform* t = go.transform();
  if (j.contains("position")) {
    ctx.Push("position");
    Vector3 p = t->localPosition();
    FieldCodec<Vector3>::Read(j["position"], p, ctx);
    t->SetLocalPosition(p);
    ctx.Pop();
  }
  if (j.contains("rotation")) {
    ctx.Push("rotation");
    const json& r = j["rotation"];
    // A plain number is a single angle; any other value is read as three Euler angles. A number
    // that does not fit a float is reported and the rotation stays as it was.
    if (r.is_number()) {
      if (std::optional<float> angle = JsonNumberAs<float>(r)) t->SetLocalRotation(*angle);
      else ctx.Error(codec_detail::OutOfRange<float>(r, "an angle"));
    } else {
      Vector3 e = t->localEulerAngles();
      FieldCodec<Vector3>::Read(r, e, ctx);
      t->SetLocalEulerAngles(e);
    }
    ctx.Pop();
  }
  if (j.contains("scale")) {
    ctx.Push("scale");
    const json& s = j["scale"];
    if (s.is_number()) {
      // One number scales all three axes, z included: 2 gives (2, 2, 2).
      if (std::optional<float> f = JsonNumberAs<float>(s)) t->SetLocalScale({*f, *f, *f});
      else ctx.Error(codec_detail::OutOfRange<float>(s, "a scale"));
    } else {
      Vector3 sc = t->localScale();
      // In the vector form z starts from 1 instead of the current value, so a z scale from the
      // template is not carried over.
      sc.z = 1;
      FieldCodec<Vector3>::Read(s, sc, ctx);
      t->SetLocalScale(sc);
    }
    ctx.Pop();
  }
}

// `skipTypeKeys` is set for entries of "components", where "type" names the class. Under "set" the
// class is in the key outside, so "type" would be looked up there like any other field.
void ContentLoader::Build::ReadComponentFields(const json& j, Component& c,
                                               const ComponentType& type, bool skipTypeKeys) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (skipTypeKeys && key == "type") continue;
    ctx.Push(key);
    if (key == "enabled") {
      bool enabled = c.enabled();
      FieldCodec<bool>::Read(it.value(), enabled, ctx);
      c.SetEnabled(enabled);
    } else if (const FieldInfo* f = type.info.FindField(key)) {
      // The value may itself be an include, so a large field can live in a part. If that part
      // cannot be loaded the read is skipped and the field keeps its value.
      if (!f->content) ctx.Error("\"" + key + "\" of " + type.name + " is runtime state, not content");
      else if (const json* value = Included(it.value())) f->read(static_cast<void*>(&c), *value, ctx);
    } else {
      ctx.Error("unknown field \"" + key + "\" of " + type.name);
    }
    ctx.Pop();
  }
}

// Returns null when no component can be made, and the caller then skips the entry. Errors in
// single fields do not drop the component.
std::unique_ptr<Component> ContentLoader::Build::MakeComponent(const json& j) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    ctx.Error("a component needs a \"type\"");
    return nullptr;
  }
  std::string typeName = j["type"].get<std::string>();
  const ComponentType* type = ComponentRegistry::Find(typeName);
  if (!type) {
    ctx.Error("unknown component type \"" + typeName + "\"");
    return nullptr;
  }
  // Each object is created with its transform, and CopyTree counts on it being component 0, so a
  // second one is refused.
  if (typeName == "Transform") {
    ctx.Error("the transform is set by the object's position, rotation and scale");
    return nullptr;
  }
  auto c = type->create();
  ReadComponentFields(j, *c, *type, true);
  return c;
}

void ContentLoader::Build::ApplySet(const json& set, GameObject& go) {
  if (!set.is_object()) {
    ctx.Error("expected {\"TypeName\": {fields}} or {\"Child/Path:TypeName\": {fields}}");
    return;
  }
  for (auto it = set.begin(); it != set.end(); ++it) {
    ctx.Push(it.key());
    // "TypeName" is a component of the copy's root, "A/B:TypeName" one of its descendant A/B.
    const std::string& key = it.key();
    // "Body/Arm:Health" splits into path "Body/Arm" and type "Health"; "Health" alone has an empty
    // path and means the root.
    size_t colon = key.rfind(':');
    std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
    std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
    Transform* at = path.empty() ? go.transform() : go.transform()->Find(path);
    const ComponentType* type = ComponentRegistry::Find(typeName);
    // The first component of exactly this type is taken: a second one of the same type cannot be
    // reached, and a base type's name does not match a subclass.
    Component* target = nullptr;
    if (type && at)
      for (auto& c : at->gameObject()->components())
        if (c->type() == type) {
          target = c.get();
          break;
        }
    if (!at) ctx.Error("the template has no object at \"" + path + "\"");
    else if (!type) ctx.Error("unknown component type \"" + typeName + "\"");
    else if (!target) ctx.Error((path.empty() ? "the template" : "\"" + path + "\"") + " has no " + typeName);
    else if (!it.value().is_object()) ctx.Error("expected an object of fields");
    else ReadComponentFields(it.value(), *target, *type, false);
    ctx.Pop();
  }
}

// Returns null, dropping the object and its children, only when `j` is not an object or its
// template cannot be loaded. After other mistakes the object is still returned. The order matters:
// the template copy comes first so that the object's own keys override it.
std::unique_ptr<GameObject> ContentLoader::Build::Object(const json& j) {
  if (!j.is_object()) {
    ctx.Error("expected an object");
    return nullptr;
  }
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!IsObjectKey(it.key())) {
      ctx.Push(it.key());
      ctx.Error("unknown object key \"" + it.key() + "\"");
      ctx.Pop();
    }

  std::unique_ptr<GameObject> go;
  if (j.contains("template")) {
    ctx.Push("template");
    const json& tj = j["template"];
    const GameObject* proto = nullptr;
    if (!tj.is_string()) ctx.Error("expected a template path");
    else if (!(proto = resources.LoadTemplate(tj.get<std::string>())))
      ctx.Error("template \"" + tj.get<std::string>() + "\" not found or unreadable");
    else if (resources.Resolving(tj.get<std::string>()))
      ctx.Error("template \"" + tj.get<std::string>() + "\" is copied while its references are still "
                "being resolved: a template it refers to copies it back (refer to it with res:, or set "
                "the reference on the copy)");
    ctx.Pop();
    // Still null after a bad path. For a template that is still being resolved, proto is set, so
    // the copy is made even though the error is recorded.
    if (!proto) return nullptr;
    // The keys below change this object, so it must be a copy and not the cached template.
    go = ContentLoader::Clone(proto);
  } else {
    go = std::make_unique<GameObject>();
  }

  auto readText = [&](const char* key, std::string& out) {
    if (!j.contains(key)) return;
    ctx.Push(key);
    FieldCodec<std::string>::Read(j[key], out, ctx);
    ctx.Pop();
  };
  readText("name", go->name);
  readText("tag", go->tag);
  if (j.contains("layer")) {
    ctx.Push("layer");
    const json& lj = j["layer"];
    if (lj.is_string()) {
      int layer = LayerMask::NameToLayer(lj.get<std::string>());
      if (layer < 0) ctx.Error("unknown layer \"" + lj.get<std::string>() + "\"");
      else go->layer = layer;
    } else {
      // Read into a local, so a number outside 0 to kLayerCount - 1 never reaches the object.
      int layer = go->layer;
      FieldCodec<int>::Read(lj, layer, ctx);
      if (layer < 0 || layer >= LayerMask::kLayerCount)
        ctx.Error("expected a layer name or a number from 0 to " +
                  std::to_string(LayerMask::kLayerCount - 1) + ", got " + std::to_string(layer));
      else go->layer = layer;
    }
    ctx.Pop();
  }
  if (j.contains("active")) {
    ctx.Push("active");
    bool active = go->activeSelf();
    FieldCodec<bool>::Read(j["active"], active, ctx);
    go->SetActive(active);
    ctx.Pop();
  }
  ApplyTransform(j, *go);

  // Applied before "components" and "children" are read, so it reaches only what the object
  // already has, such as the template's components and descendants, and not what those keys add.
  if (j.contains("set")) {
    ctx.Push("set");
    ApplySet(j["set"], *go);
    ctx.Pop();
  }

  if (j.contains("components")) {
    ctx.Push("components");
    const json& comps = j["components"];
    if (!comps.is_array()) ctx.Error("expected an array");
    else
      for (size_t i = 0; i < comps.size(); ++i) {
        ctx.Push(i);
        if (auto c = MakeComponent(comps[i])) go->AddComponent(std::move(c));
        ctx.Pop();
      }
    ctx.Pop();
  }

  if (j.contains("children")) {
    ctx.Push("children");
    const json& kids = j["children"];
    if (!kids.is_array()) ctx.Error("expected an array");
    else
      ForEachObject(kids, [&](const json& kid) {
        // release() ends the unique_ptr's hold: from here the child belongs to the tree it is
        // parented into.
        if (auto child = Object(kid)) child.release()->transform()->SetParent(go->transform(), false);
      });
    ctx.Pop();
  }
  return go;
}

// Binds the references left by reading. "res:path:Type" names another template; in other texts the
// first character is a marker and the rest is a path within this file. The ":Type" ending is
// optional in both.
void ContentLoader::Build::Resolve(const std::vector<GameObject*>& roots) {
  // Resolving may load other templates (which use their own contexts), so take the list.
  auto pending = std::move(ctx.pendingRefs());
  // Makes the context's list empty whatever the move left in it, so no reference is bound twice.
  ctx.pendingRefs().clear();
  for (auto& p : pending) {
    std::string text = p.text;
    GameObject* target = nullptr;
    std::string typeName;
    std::string error;
    if (text.rfind("res:", 0) == 0) {
      std::string rest = text.substr(4);
      size_t colon = rest.rfind(':');
      std::string path = colon == std::string::npos ? rest : rest.substr(0, colon);
      if (colon != std::string::npos) typeName = rest.substr(colon + 1);
      // The target is the cached template itself, not a copy, hence the cast from const.
      target = const_cast<GameObject*>(resources.LoadTemplate(path));
      if (!target) error = "template \"" + path + "\" not found or unreadable";
    } else {
      std::string rest = text.substr(1);
      size_t colon = rest.rfind(':');
      std::string path = colon == std::string::npos ? rest : rest.substr(0, colon);
      if (colon != std::string::npos) typeName = rest.substr(colon + 1);
      if (templateFile) {
        if (!roots.empty()) {
          // In a template the path starts below the root, whose name is left out; an empty path is
          // the root.
          Transform* t = path.empty() ? roots[0]->transform() : roots[0]->transform()->Find(path);
          target = t ? t->gameObject() : nullptr;
        }
      } else if (!path.empty()) {
        // In a scene the first part names a root: "Base/Gate/Door" looks for "Gate/Door" under
        // "Base". Roots may share a name, so the search goes on until one of them has the path.
        size_t slash = path.find('/');
        std::string rootName = path.substr(0, slash);
        for (GameObject* r : roots) {
          if (r->name != rootName) continue;
          Transform* t = slash == std::string::npos ? r->transform()
                                                     : r->transform()->Find(path.substr(slash + 1));
          if (t) {
            target = t->gameObject();
            break;
          }
        }
      }
      if (!target) error = "no object at \"" + path + "\" in this file";
    }
    if (target && !typeName.empty() && !ComponentRegistry::Find(typeName))
      error = "unknown component type \"" + typeName + "\"";
    // bind runs only if nothing has failed so far, and returns an empty string on success.
    if (error.empty() && target) error = p.bind(target, typeName);
    if (!error.empty()) ctx.AddRawError(ctx.file() + ": " + p.path + ": " + text + ": " + error);
  }
}

// A document of the wrong shape gives an empty list; otherwise the result holds the roots that
// could be built. Errors are reported only through `ctx`, so a non-empty result does not mean the
// scene was read without mistakes.
std::vector<std::unique_ptr<GameObject>> ContentLoader::BuildScene(const json& doc,
                                                                   LoadContext& ctx,
                                                                   ResourceCache& resources) {
  std::vector<std::unique_ptr<GameObject>> roots;
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    ctx.Error("a scene is {\"objects\": [...]}");
    return roots;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects") {
      ctx.Push(it.key());
      ctx.Error("unknown scene key \"" + it.key() + "\"");
      ctx.Pop();
    }
  Build b{ctx, resources, false};
  ctx.Push("objects");
  b.ForEachObject(doc["objects"], [&](const json& o) {
    if (auto go = b.Object(o)) roots.push_back(std::move(go));
  });
  ctx.Pop();
  std::vector<GameObject*> raw;
  for (auto& r : roots) raw.push_back(r.get());
  // Needs the complete list of roots, as an early object may refer to a later one.
  b.Resolve(raw);
  return roots;
}

std::unique_ptr<GameObject> ContentLoader::BuildTemplate(
    const json& doc, LoadContext& ctx, ResourceCache& resources,
    const std::function<void(const GameObject*)>& built) {
  Build b{ctx, resources, true};
  auto go = b.Object(doc);
  std::vector<GameObject*> raw;
  if (go) raw.push_back(go.get());
  // Called between building and resolving, so the caller can know the tree before Resolve loads
  // other templates, which may refer back to this one. The pointer stays valid as `go` is
  // returned, since only ownership moves.
  if (go && built) built(go.get());
  b.Resolve(raw);
  return go;
}

namespace {
// Copies one object and, depth first, its children. `map` gains a pair for each object, transform
// and component copied, and `copies` lists the new components for Clone's second pass.
std::unique_ptr<GameObject> CopyTree(const GameObject* src, CloneMap& map,
                                     std::vector<Component*>& copies) {
  auto go = std::make_unique<GameObject>(src->name);
  go->tag = src->tag;
  go->layer = src->layer;
  go->SetActive(src->activeSelf());
  const Transform* st = src->transform();
  Transform* t = go->transform();
  t->SetLocalPosition(st->localPosition());
  t->SetLocalEulerAngles(st->localEulerAngles());
  t->SetLocalScale(st->localScale());
  map.Add(src, go.get());
  map.Add(st, t);
  // Starts at 1 because component 0 is the transform, which the new object already has and whose
  // values were copied above.
  for (size_t i = 1; i < src->components().size(); ++i) {
    const Component* c = src->components()[i].get();
    const ComponentType* type = c->type();
    // The copy then lacks this component, and the map has no entry for it.
    if (!type || !type->clone) {
      Log::Error("A component of \"" + src->name + "\" cannot be copied: its type is not registered");
      continue;
    }
    Component* copy = go->AddComponent(type->clone(*c));
    map.Add(c, copy);
    copies.push_back(copy);
  }
  for (Transform* child : st->children()) {
    auto kid = CopyTree(child->gameObject(), map, copies);
    kid.release()->transform()->SetParent(t, false);
  }
  return go;
}
}  // namespace

std::unique_ptr<GameObject> ContentLoader::Clone(const GameObject* original) {
  if (!original) return nullptr;
  CloneMap map;
  std::vector<Component*> copies;
  auto root = CopyTree(original, map, copies);
  // Runs after the whole tree is copied because a field may refer to something later in it: while
  // the first child is copied, the second has no entry in the map yet.
  for (Component* c : copies) {
    const ComponentType* type = c->type();
    for (const FieldInfo& f : type->info.fields)
      if (f.remap) f.remap(static_cast<void*>(c), map);
  }
  return root;
}

}  // namespace wl
