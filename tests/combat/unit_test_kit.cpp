/*
 * Builds the pieces that combat tests share: a bus, a recorder of bus events and a pathway made
 * from points. Each event name gets its own EventTap, which adds what it hears to the recorder's
 * single list, so the order between different events is kept as well.
 */
#include "combat/unit_test_kit.h"

namespace wl::testkit {

namespace {

class EventTap : public Component {
 public:
  std::string event;
  Ref<EventRecorder> owner;
  // The name is copied now, with "-" standing for an event without a sender. If the recorder is
  // gone, the event is dropped.
  void Hear(GameObject* sender, const Text& p, const Text&) {
    if (EventRecorder* r = owner.get())
      r->entries.push_back({event, sender, sender ? sender->name : std::string("-"), p});
  }
};

}  // namespace

int EventRecorder::Count(const std::string& event) const {
  int n = 0;
  for (const Entry& e : entries) n += e.event == event;
  return n;
}

std::vector<std::string> EventRecorder::Events() const {
  std::vector<std::string> out;
  for (const Entry& e : entries) out.push_back(e.event);
  return out;
}

std::vector<std::string> EventRecorder::SenderNames(const std::string& event) const {
  std::vector<std::string> out;
  for (const Entry& e : entries)
    if (e.event == event) out.push_back(e.senderName);
  return out;
}

EventManager* MakeBus(Engine& engine) {
  return engine.world().CreateObject("Bus")->AddComponent<EventManager>();
}

EventRecorder* MakeRecorder(Engine& engine, const std::vector<std::string>& events) {
  GameObject* go = engine.world().CreateObject("Recorder");
  auto* recorder = go->AddComponent<EventRecorder>();
  for (const std::string& name : events) {
    GameObject* child = engine.world().CreateObject("Tap " + name);
    child->transform()->SetParent(go->transform());
    auto* tap = child->AddComponent<EventTap>();
    // The handler isn't told which event called it, so the tap carries the name. A name listed
    // twice gets two taps and is recorded twice.
    tap->event = name;
    tap->owner = recorder;
    EventManager::StartListening(name, tap, &EventTap::Hear);
  }
  return recorder;
}

Pathway* MakePath(Engine& engine, const std::string& name, const std::vector<Vector2>& points) {
  GameObject* go = engine.world().CreateObject(name);
  auto* path = go->AddComponent<Pathway>();
  // Waypoints are added as children in the order of the points; an empty list leaves a pathway
  // without waypoints.
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject* w = engine.world().CreateObject("W" + std::to_string(i));
    w->transform()->SetParent(go->transform());
    w->transform()->SetPosition({points[i].x, points[i].y, 0});
    w->AddComponent<Waypoint>();
  }
  return path;
}

}  // namespace wl::testkit
