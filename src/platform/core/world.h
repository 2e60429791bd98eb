#pragma once
// The scene graph of one engine: loaded scenes, every live object, the update lists,
// deferred destruction and deferred scene loads.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace wl {

class GameObject;
class Component;
class Engine;
class Transform;

enum class LoadSceneMode { Single, Additive };

class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of the current engine, or null when none runs.
  static World* Current();

  Engine& engine() const { return engine_; }

  /// Creates an empty active object at the root of the active scene.
  GameObject* CreateObject(std::string name);
  /// Puts a built hierarchy (not yet in any world) under `parent` (null: at the root of
  /// `scene`, null: the active scene), at the given world position and angles if any,
  /// then wakes it when active.
  GameObject* Adopt(std::unique_ptr<GameObject> root, Scene* scene, GameObject* parent,
                    const Vector3* position = nullptr, const Vector3* eulerAngles = nullptr);

  void Destroy(GameObject* object, float delay);
  void Destroy(Component* component, float delay);
  void DontDestroyOnLoad(GameObject* object);

  /// Scene loads take effect at the end of the frame.
  void LoadScene(std::string name, LoadSceneMode mode);
  /// Loads at once (start-up and tests). Returns false when the scene does not exist.
  bool LoadSceneNow(const std::string& name, LoadSceneMode mode);
  Scene* activeScene() const { return active_; }
  std::vector<Scene*> scenes() const;
  Scene* FindScene(std::string_view name) const;
  /// Game time at which the active scene was loaded.
  double levelLoadTime() const { return levelLoadTime_; }

  const std::vector<GameObject*>& objects() const { return objects_; }
  GameObject* Find(std::string_view name) const;

  // Frame phases, called by the engine in order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  /// Delayed destroys that fell due, pending destroys, then pending scene loads.
  void EndOfFrame(double gameTime);
  /// Destroys everything (engine shutdown), calling OnDisable/OnDestroy.
  void Clear();
  void ApplicationQuit();
  void ApplicationPause(bool paused);

  // Hooks for GameObject, Transform and Component.
  void OnParentChanged(GameObject* object, bool wasRoot);
  int RootIndex(const GameObject* object) const;
  void SetRootIndex(GameObject* object, int index);
  void OnActiveChanged(GameObject* object);
  void OnEnabledChanged(Component* component);
  void OnComponentAdded(Component* component);
  /// Called by a watched transform the first time it moves after the last take.
  void ListMoved(Transform* transform);
  /// Hands over the watched transforms that moved (see Transform::AddWatch), each once, in
  /// the order they first moved, and starts a new list. `out` is cleared first; its
  /// capacity is reused. Transforms destroyed since they moved are left out.
  void TakeMovedTransforms(std::vector<Transform*>& out);

 private:
  struct DelayedDestroy {
    Ref<Object> target;
    bool isComponent;
    double due;
  };
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
  };

  void Register(GameObject* object, Scene* scene);
  void Unregister(GameObject* object);
  void Wake(GameObject* root);
  void RefreshActive(GameObject* object, bool parentActive);
  void RunEnable(Component* c);
  void RunDisable(Component* c);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void UnloadScene(Scene* scene);
  /// Closes the gaps of destroyed objects; the component lists only once a quarter of a
  /// list is gaps (or with `all`), since every component is touched to close them.
  void Compact(bool all = false);
  void AddToLists(Component* c);
  void RemoveFromLists(Component* c);
  template <class Fn>
  void RunCall(int call, Fn fn);

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* persistent_ = nullptr;
  Scene* active_ = nullptr;
  std::vector<GameObject*> objects_;
  std::vector<Component*> behaviours_;
  // For FixedUpdate, Update and LateUpdate: the components that have one of their own (or
  // have not been called yet), in the order of behaviours_.
  std::vector<Component*> calls_[3];
  std::vector<Transform*> moved_;  // null where a listed transform was destroyed
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<DelayedDestroy> delayed_;
  std::vector<PendingLoad> pendingLoads_;
  double levelLoadTime_ = 0;
  uint64_t nextSerial_ = 1;
  bool needsCompact_ = false;
  // Empty slots in behaviours_ and in each of calls_ (they are skipped until compacted).
  size_t behaviourGaps_ = 0;
  size_t callGaps_[3] = {0, 0, 0};
};

}  // namespace wl
