#pragma once
// The battle's event bus: named events carrying a sender and two texts. Senders and
// receivers only agree on the name; see the event list in event_catalogue.md.
//
// Components register in OnEnable and unregister in OnDisable:
//   EventManager::StartListening("WaveStart", this, &SpawnPoint::OnWaveStart);
//   EventManager::StopListening("WaveStart", this, &SpawnPoint::OnWaveStart);
// A handler is void(GameObject* sender, const Text& param, const Text& param2).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

/// An event value: none differs from "". Numbers travel as decimal text, flags as
/// "True"/"False".
using Text = std::optional<std::string>;

/// A listener: a receiving component and one of its handlers, compared by value.
class EventListener {
 public:
  template <class T>
  EventListener(T* receiver, void (T::*handler)(GameObject*, const Text&, const Text&))
      : receiver_(receiver), handler_(static_cast<Handler>(handler)) {}

  bool operator==(const EventListener& o) const {
    return receiver_.get() == o.receiver_.get() && handler_ == o.handler_;
  }
  void Invoke(GameObject* sender, const Text& param, const Text& param2) const {
    if (Component* c = receiver_.get()) (c->*handler_)(sender, param, param2);
  }

 private:
  // The receiver's handler as a member of its Component base: a dispatch is then one call
  // through the member pointer, which carries the adjustment to the receiver's own type.
  using Handler = void (Component::*)(GameObject*, const Text&, const Text&);

  Ref<Component> receiver_;
  Handler handler_;
};

/// A multicast event: its listeners in the order they were added.
class MyEvent {
 public:
  MyEvent() : list_(new List) {}
  MyEvent(const MyEvent& o) : list_(new List{1, o.list_->items}) {}
  MyEvent& operator=(const MyEvent&) = delete;
  ~MyEvent() { Release(list_); }

  void AddListener(const EventListener& l) { Writable().push_back(l); }
  /// Removes the first listener equal to `l`.
  void RemoveListener(const EventListener& l);
  /// Calls the listeners registered when the call began; changes made by the handlers
  /// take effect from the next call. Makes no allocation.
  void Invoke(GameObject* sender, const Text& param, const Text& param2) const;
  size_t count() const { return list_->items.size(); }

 private:
  // The list is shared with the dispatches running over it (a plain count: main thread
  // only) and copied on the first change made during one.
  struct List {
    uint32_t refs = 1;
    std::vector<EventListener> items;
  };
  static void Release(List* l) {
    if (--l->refs == 0) delete l;
  }
  std::vector<EventListener>& Writable();
  List* list_;
};

class EventManager : public Component {
 public:
  /// The live bus. A bus destroyed with its scene reads as none.
  static Ref<EventManager> instance;

  static void StartListening(std::string_view eventName, const EventListener& listener);
  static void StopListening(std::string_view eventName, const EventListener& listener);
  static void TriggerEvent(std::string_view eventName, GameObject* sender, const Text& param,
                           const Text& param2);
  static void TriggerEvent(std::string_view eventName, GameObject* sender, const Text& param);

  template <class T>
  static void StartListening(std::string_view eventName, T* receiver,
                             void (T::*handler)(GameObject*, const Text&, const Text&)) {
    StartListening(eventName, EventListener(receiver, handler));
  }
  template <class T>
  static void StopListening(std::string_view eventName, T* receiver,
                            void (T::*handler)(GameObject*, const Text&, const Text&)) {
    StopListening(eventName, EventListener(receiver, handler));
  }

  /// Listeners under a name (0 when it has no entry); for tests and dumps.
  size_t ListenerCount(std::string_view eventName) const;

  static void Describe(TypeBuilder<EventManager>&) {}

 protected:
  void Awake() override;

 private:
  struct NameHash {
    using is_transparent = void;
    // FNV-1a: event names are short, and this is the one hash of every trigger.
    size_t operator()(std::string_view s) const {
      uint64_t h = 1469598103934665603ull;
      for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
      return static_cast<size_t>(h);
    }
  };
  std::unordered_map<std::string, MyEvent, NameHash, std::equal_to<>> eventDictionary;
};

}  // namespace wl
