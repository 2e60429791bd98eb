#pragma once
// A named thing in a scene: a transform, owned components and children.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace wl {

class World;
class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and all its ancestors.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating wakes components that never woke and enables them; deactivating disables
  /// them and stops their routines.
  void SetActive(bool active);

  /// Order of entry into the world: an object that entered later has a larger serial (0 for
  /// templates). Fixed for the object's life, unlike its place in the world's list.
  uint64_t serial() const { return serial_; }

  /// The world it lives in; null for templates (content prototypes) and loose objects.
  World* world() const { return world_; }
  Scene* scene() const { return scene_; }

  template <class T>
  T* AddComponent();
  /// Adds a component made elsewhere (content loading, cloning).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// Searches this object, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Goes up whenever a component is added, so caches of what the components do can tell
  /// they are stale (removing components only ever takes behaviour away).
  uint32_t componentsAdded() const { return componentsAdded_; }

  /// Calls the message `method` (registered on the component types) on every component of
  /// this object that has one. Returns how many were called.
  int SendMessage(std::string_view method);

  /// Finds an active object by name in the loaded scenes (a "/" path searches below a root).
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class ContentLoader;

  void ForEachSelfAndDescendant(const std::function<void(GameObject*)>& fn);

  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t componentsAdded_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  World* world_ = nullptr;
  Scene* scene_ = nullptr;
  bool destroyScheduled_ = false;
  int registryIndex_ = -1;
  uint64_t serial_ = 0;
};

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto visit = [&](auto& self, const GameObject* go) -> void {
    if (!includeInactive && !go->activeInHierarchy_ && go->world_) return;
    for (auto& c : go->components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : go->transform_->children()) self(self, child->gameObject());
  };
  visit(visit, this);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

/// Copies a template or a live object (its components, fields and children). The copy is
/// named "<name>(Clone)", placed at the given world position and rotation (else the
/// original's local ones) under `parent` (else at the root of the active scene), and wakes
/// at once when active. References inside the copied hierarchy point into the copy.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, Transform* parent);
GameObject* Instantiate(const GameObject* original, Vector3 position, float rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Vector3 eulerAngles,
                        Transform* parent = nullptr);
/// Same, returning the copy's counterpart of `component`.
template <class T>
T* Instantiate(const T* component, Vector3 position, float rotation,
               Transform* parent = nullptr);

/// Destroys an object (with its children) or a component at the end of this frame, or
/// after `delay` game seconds. Refs to it empty once it is gone.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
/// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace wl

#include "platform/core/world.h"

namespace wl {

template <class T>
T* Instantiate(const T* component, Vector3 position, float rotation, Transform* parent) {
  if (!component) return nullptr;
  const GameObject* src = component->gameObject();
  // Position of the component among its object's components maps it to the copy.
  size_t index = 0;
  for (; index < src->components().size(); ++index)
    if (src->components()[index].get() == component) break;
  GameObject* copy = Instantiate(src, position, rotation, parent);
  if (!copy || index >= copy->components().size()) return nullptr;
  return dynamic_cast<T*>(copy->components()[index].get());
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  World* w = World::Current();
  if (!w) return nullptr;
  for (GameObject* go : w->objects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  World* w = World::Current();
  if (!w) return out;
  for (GameObject* go : w->objects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

}  // namespace wl
