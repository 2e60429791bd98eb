#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Lifetime of an effect template (a death puff, a splash): at its first frame the object
/// is scheduled for destruction `time` game seconds later.
class DelayToDestroyOnStart : public Component {
 public:
  float time = 3;

  static void Describe(TypeBuilder<DelayToDestroyOnStart>& t) {
    t.Field("time", &DelayToDestroyOnStart::time);
  }

 protected:
  void Start() override;
};

}  // namespace wl
