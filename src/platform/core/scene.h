#pragma once

#include <string>
#include <vector>

namespace wl {

class GameObject;

/// A loaded scene: a name and its root objects in order. Owned by the world.
class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  std::string name;
  /// The scene that keeps objects across loads ("DontDestroyOnLoad").
  bool persistent = false;
  /// True while the world destroys this scene's objects (a scene load replacing it, engine
  /// shutdown): OnDestroy code that would spawn objects or deal damage checks it.
  bool unloading = false;
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  friend class World;
  std::vector<GameObject*> roots_;
};

}  // namespace wl
