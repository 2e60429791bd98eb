/*
 * Delivers named events synchronously: a trigger looks the name up in the live bus and calls the
 * listeners in order before it returns. Listener lists are copied on write, so a handler may
 * subscribe or unsubscribe while its own event is running. Without a bus, triggers and removals do
 * nothing.
 */
#include "battle/event_manager.h"

#include <algorithm>

#include "platform/core/log.h"

namespace wl {

Ref<EventManager> EventManager::instance;

std::vector<EventListener>& MyEvent::Writable() {
  if (list_->refs > 1) {
    // A dispatch still holds the old list, so the change goes to a copy. With one dispatch
    // running, refs drops from 2 to 1 here and to 0 when Invoke ends, which frees it.
    List* copy = new List{1, list_->items};
    Release(list_);
    list_ = copy;
  }
  return list_->items;
}

void MyEvent::RemoveListener(const EventListener& l) {
  auto& v = list_->items;
  auto it = std::find(v.begin(), v.end(), l);
  if (it == v.end()) return;
  // Writable may swap in a copy, leaving `it` in the old list; the index fits both.
  auto index = it - v.begin();
  auto& w = Writable();
  w.erase(w.begin() + index);
}

void MyEvent::Invoke(GameObject* sender, const Text& param, const Text& param2) const {
  // Holding the list keeps it unchanged for this dispatch, however handlers edit it.
  List* snapshot = list_;
  ++snapshot->refs;
  for (const EventListener& l : snapshot->items) l.Invoke(sender, param, param2);
  // Releases the list taken above, as list_ may point to a copy by now.
  Release(snapshot);
}

void EventManager::Awake() {
  // The first bus of the loaded scenes serves them all; a second one stays idle.
  if (!instance) instance = this;
}

void EventManager::StartListening(std::string_view eventName, const EventListener& listener) {
  // A component can be enabled before the bus has run Awake, so the bus is searched for on demand.
  if (!instance) {
    if (EventManager* found = FindObjectOfType<EventManager>()) instance = found;
  }
  if (!instance) {
    Log::Info("Have no event manager on scene");
    return;
  }
  auto& dict = instance->eventDictionary;
  auto it = dict.find(eventName);
  if (it == dict.end()) it = dict.emplace(std::string(eventName), MyEvent()).first;
  it->second.AddListener(listener);
}

void EventManager::StopListening(std::string_view eventName, const EventListener& listener) {
  if (!instance) return;
  auto& dict = instance->eventDictionary;
  auto it = dict.find(eventName);
  if (it != dict.end()) it->second.RemoveListener(listener);
}

void EventManager::TriggerEvent(std::string_view eventName, GameObject* sender,
                                const Text& param, const Text& param2) {
  EventManager* bus = instance.get();
  if (!bus) return;
  auto it = bus->eventDictionary.find(eventName);
  if (it == bus->eventDictionary.end()) return;
  it->second.Invoke(sender, param, param2);
}

void EventManager::TriggerEvent(std::string_view eventName, GameObject* sender,
                                const Text& param) {
  TriggerEvent(eventName, sender, param, std::nullopt);
}

size_t EventManager::ListenerCount(std::string_view eventName) const {
  auto it = eventDictionary.find(eventName);
  return it == eventDictionary.end() ? 0 : it->second.count();
}

WL_REGISTER_COMPONENT(EventManager);

}  // namespace wl
