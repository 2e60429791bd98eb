#pragma once
// Small helpers for the unit and battle tests: a bus, a recorder of bus events, pathways
// built from points.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "battle/pathway.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl::testkit {

/// Records the bus events it listens to, in the order they came.
class EventRecorder : public Component {
 public:
  struct Entry {
    std::string event;
    Ref<GameObject> sender;
    std::string senderName;  // kept, as the sender may be gone by the time a test looks
    Text param;
  };
  std::vector<Entry> entries;

  int Count(const std::string& event) const;
  std::vector<std::string> Events() const;
  std::vector<std::string> SenderNames(const std::string& event) const;
};

/// Makes a bus object.
EventManager* MakeBus(Engine& engine);
/// A recorder hearing `events` (one listening child per name, as handlers get no name).
EventRecorder* MakeRecorder(Engine& engine, const std::vector<std::string>& events);

/// A pathway object `name` with one Waypoint child per point, named W0, W1, …
Pathway* MakePath(Engine& engine, const std::string& name, const std::vector<Vector2>& points);

}  // namespace wl::testkit
