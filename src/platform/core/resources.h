#pragma once
// Content files by resource path: templates ("templates/enemies/orc" →
// content/templates/enemies/orc.json), scenes ("scenes/Map1") and their parsed JSON.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wl {

class GameObject;
class Engine;

class ResourceCache {
 public:
  explicit ResourceCache(std::string contentDir);
  ~ResourceCache();

  const std::string& contentDir() const { return contentDir_; }
  /// Absolute (or content-relative) file path of a resource path with an extension.
  std::string FilePath(const std::string& resourcePath, const char* extension) const;
  bool Exists(const std::string& resourcePath, const char* extension) const;
  /// Resource paths of the JSON files directly in `folder` ("templates/enemies" →
  /// "templates/enemies/bat", …), sorted; empty when the folder is missing or not inside
  /// the content folder.
  std::vector<std::string> List(const std::string& folder) const;

  /// The template at `path`, built once and kept for the engine's life; null (logged)
  /// when the file is missing or unreadable. Field errors are logged, defaults kept.
  const GameObject* LoadTemplate(const std::string& path);
  /// Whether the template at `path` is made but still resolving its references (a template
  /// it refers to is being built): a copy of it now would miss them.
  bool Resolving(const std::string& path) const { return building_.count(path) > 0; }
  /// Parsed JSON of "<path>.json"; null (logged once) when missing or malformed.
  const nlohmann::json* LoadJson(const std::string& path);

  /// Errors collected while loading templates (the content checker reads them).
  const std::vector<std::string>& errors() const { return errors_; }
  void AddErrors(const std::vector<std::string>& errors);

 private:
  std::string contentDir_;
  std::map<std::string, std::unique_ptr<GameObject>> templates_;
  // Templates made but still resolving their references: what a template that refers back
  // to them gets.
  std::map<std::string, const GameObject*> building_;
  std::map<std::string, std::unique_ptr<nlohmann::json>> json_;
  std::vector<std::string> errors_;
};

/// Static face of the current engine's resources.
class Resources {
 public:
  /// Template by resource path ("templates/Brindlecove/Toast2"); null when missing.
  static const GameObject* LoadTemplate(const std::string& path);
  /// ResourceCache::List of the current engine; empty without one.
  static std::vector<std::string> List(const std::string& folder);
  template <class T>
  static const T* Load(const std::string& path);
};

}  // namespace wl

#include "platform/core/game_object.h"

namespace wl {
template <class T>
const T* Resources::Load(const std::string& path) {
  const GameObject* go = LoadTemplate(path);
  if constexpr (std::is_same_v<T, GameObject>) return go;
  else return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace wl
