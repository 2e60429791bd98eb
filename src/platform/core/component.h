#pragma once
// The unit of behaviour. Lifecycle, written once here for every component:
//   Awake      once, when its object is first active in a loaded scene (a copy made
//              inactive wakes when it is activated);
//   OnEnable   after Awake and whenever it becomes active and enabled again;
//   Start      once, before its first Update (or FixedUpdate);
//   FixedUpdate / Update / LateUpdate every fixed step / frame while active and enabled;
//   OnDisable  when its object is deactivated, it is disabled, or before it is destroyed;
//   OnDestroy  once, when it is destroyed (at the end of the frame of the Destroy call).
// Creation order inside one scene is not guaranteed to callers.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace wl {

class GameObject;
class Transform;
class Collider2D;
class Engine;
struct ComponentType;

class Component : public Object {
 public:
  Component() = default;
  /// Copies keep the enabled flag and the subclass's fields; they belong to no object yet.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  /// The object's name (shortcut).
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  /// Enables or disables this component; calls OnEnable/OnDisable when that changes
  /// whether it runs.
  void SetEnabled(bool enabled);
  /// Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Starts a routine owned by this component: it runs at once up to its first wait.
  /// It stops when this component is destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// The registered content type of this component (null for unregistered types).
  const ComponentType* type() const;

  /// Same as gameObject()->GetComponent<T>() (defined in game_object.h).
  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults of the three mark the component, so the world stops calling that
  // one: an override never calls them.
  virtual void Update() { noCall_ |= CallBit(Call::Update); }
  virtual void FixedUpdate() { noCall_ |= CallBit(Call::FixedUpdate); }
  virtual void LateUpdate() { noCall_ |= CallBit(Call::LateUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The empty defaults mark the component, so the physics world stops sending it reports
  // of that kind: an override never calls them.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) { deafTo_ |= kDeafToEnter; }
  virtual void OnTriggerStay2D(Collider2D* /*other*/) { deafTo_ |= kDeafToStay; }
  virtual void OnTriggerExit2D(Collider2D* /*other*/) { deafTo_ |= kDeafToExit; }
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class World;
  friend class ComponentCalls;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;    // OnEnable has been called without a matching OnDisable
  bool destroyed_ = false;  // scheduled or done: no more callbacks
  bool inWorld_ = false;
  int worldIndex_ = -1;     // slot in the world's list of every component
  // The per-step and per-frame calls, each with its list in the world.
  enum class Call { FixedUpdate, Update, LateUpdate };
  static constexpr int kCallCount = 3;
  static constexpr uint8_t CallBit(Call c) { return static_cast<uint8_t>(1u << static_cast<int>(c)); }
  int callIndex_[kCallCount] = {-1, -1, -1};  // slot in each call list, -1 when not on it
  uint8_t noCall_ = 0;      // the calls its type has no override of (found when called)
  int routineCount_ = 0;    // live routines owned, so stopping them can skip a search
  // Trigger reports it has no handler for (set by the default handlers).
  static constexpr uint8_t kDeafToEnter = 1, kDeafToStay = 2, kDeafToExit = 4;
  uint8_t deafTo_ = 0;
};

/// Lets engine modules (physics, rendering) deliver callbacks that are protected on
/// Component, without making them public to game code.
class ComponentCalls {
 public:
  /// Trigger reports skip a component known to have no handler for them: only its
  /// type's override could do anything with them.
  static void TriggerEnter(Component* c, Collider2D* o) {
    if (!(c->deafTo_ & Component::kDeafToEnter)) c->OnTriggerEnter2D(o);
  }
  static void TriggerStay(Component* c, Collider2D* o) {
    if (!(c->deafTo_ & Component::kDeafToStay)) c->OnTriggerStay2D(o);
  }
  static void TriggerExit(Component* c, Collider2D* o) {
    if (!(c->deafTo_ & Component::kDeafToExit)) c->OnTriggerExit2D(o);
  }
  /// Whether `c` is known to ignore Stay reports (checked before the costlier Receives).
  static bool DeafToStay(const Component* c) { return c->deafTo_ & Component::kDeafToStay; }
  static void BecameVisible(Component* c) { c->OnBecameVisible(); }
  static void BecameInvisible(Component* c) { c->OnBecameInvisible(); }
  /// Whether `c` may get engine callbacks now: it has started, had OnEnable without a
  /// matching OnDisable, and is enabled on an active object that is not being destroyed
  /// (the last two also cover the moments while a deactivation or destruction is still
  /// running its OnDisable calls). Modules check this before each call, since an earlier
  /// callback may have disabled or destroyed it.
  static bool Receives(const Component* c) {
    return c->running_ && c->started_ && c->isActiveAndEnabled();
  }
};

}  // namespace wl
