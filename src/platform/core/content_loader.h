#pragma once
// Builds objects from content JSON.
//
// An object:   {"name", "tag", "layer", "active", "position": [x, y(, z)],
//               "rotation": degrees or [x, y, z], "scale": [x, y(, z)] or a number,
//               "components": [{"type": "TypeName", "enabled": true, ...fields}],
//               "children": [objects]}
// or a template copy: {"template": "templates/x", then any of the keys above to override,
//               "set": {"TypeName": {fields}} to change fields of a component of the copy's
//               root, {"A/B:TypeName": {fields}} of one on its descendant A/B}.
// A scene file: {"objects": [objects]}. A template file: one object.
//
// Parts: {"include": "parts/x"} stands for the JSON of content/parts/x.json. In a list of
// objects ("objects", "children") the part is an array of objects (spliced in) or one
// object; as a component field's value it is the value. A part is read as if written where
// it is included, so its references resolve in the including file: a hand-made scene keeps
// what is drawn by hand and includes what a generator writes from the tables.
//
// References inside a file: "@A/B" names an object by its path of names — in a scene the
// first name is a root object; in a template the path starts below the template's root
// ("@" alone is the root). "@A/B:TypeName" is a component on it. "res:templates/x" is a
// template (":TypeName" for a component on its root); "img:art/x" is an image.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"

namespace wl {

class GameObject;
class ResourceCache;

class ContentLoader {
 public:
  /// Builds the objects of a scene document. Errors go to ctx.
  static std::vector<std::unique_ptr<GameObject>> BuildScene(const nlohmann::json& doc,
                                                             LoadContext& ctx,
                                                             ResourceCache& resources);
  /// Builds one template object. `built`, when given, sees the object after it is made and
  /// before its references resolve, so a cache can hand it out to templates it refers to
  /// (an empty place refers to its towers, whose sell action refers back to it).
  static std::unique_ptr<GameObject> BuildTemplate(
      const nlohmann::json& doc, LoadContext& ctx, ResourceCache& resources,
      const std::function<void(const GameObject*)>& built = {});
  /// Deep copy with references inside the hierarchy re-pointed into the copy.
  static std::unique_ptr<GameObject> Clone(const GameObject* original);

 private:
  struct Build;
};

}  // namespace wl
