#pragma once
// A call authored in content: a component and the name of one of its registered messages,
// with an optional text argument. Button click lists and toggle change lists hold these.
//   {"target": "@Canvas/Menu:MenuPanel", "method": "Open", "argument": "Map2"}

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

struct PersistentCall {
  Ref<Component> target;
  std::string method;
  std::string argument;

  /// Runs the call; a gone target or unknown method is logged and skipped.
  void Invoke() const;
  static void Describe(TypeBuilder<PersistentCall>& t) {
    t.Field("target", &PersistentCall::target)
        .Field("method", &PersistentCall::method)
        .Field("argument", &PersistentCall::argument);
  }
};

/// Runs each call in order.
void InvokeAll(const std::vector<PersistentCall>& calls);

}  // namespace wl
