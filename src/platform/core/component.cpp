/*
 * Connects a component to its object, world and engine: accessors fall back to null or an empty
 * string without an object, enable changes are passed to the world, and routine calls go to the
 * current engine's scheduler.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

// World slots, lifecycle flags and the routine count are left at their defaults, so a copy never
// claims the original's places in the world's lists.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
  static const std::string none;
  return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->tag == t; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already changed when the world hears of it; outside a world only the flag changes.
  if (gameObject_ && gameObject_->world()) gameObject_->world()->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* e = Engine::Current();
  if (!e || destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
    // Like a coroutine on an inactive object: it never runs.
    return {};
  }
  return e->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* e = Engine::Current()) e->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::Current()) e->routines().StopAll(this);
}

// typeid on the dereferenced object gives the subclass, not Component.
const ComponentType* Component::type() const { return ComponentRegistry::Find(typeid(*this)); }

}  // namespace wl
