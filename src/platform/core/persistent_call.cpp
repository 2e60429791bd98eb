#include "platform/core/persistent_call.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wl {

void PersistentCall::Invoke() const {
  Component* c = target.get();
  if (!c) {
    Log::Warning("A content call to \"" + method + "\" has no target");
    return;
  }
  const ComponentType* type = c->type();
  auto it = type ? type->info.messages.find(method) : decltype(type->info.messages)::const_iterator{};
  if (!type || it == type->info.messages.end()) {
    Log::Warning("\"" + c->name() + "\" has no message \"" + method + "\"");
    return;
  }
  it->second(static_cast<void*>(c), &argument);
}

void InvokeAll(const std::vector<PersistentCall>& calls) {
  // A call may change the list (a button that rebuilds its menu), so copy it first.
  auto copy = calls;
  for (const PersistentCall& call : copy) call.Invoke();
}

}  // namespace wl
