#pragma once
// Removes an effect once its renderer has left every camera's view: at once when `time`
// is 0, else `time` game seconds later.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class DestroyOnInvibility : public Component {
 public:
  float time = 0;

  static void Describe(TypeBuilder<DestroyOnInvibility>& t) {
    t.Field("time", &DestroyOnInvibility::time);
  }

 protected:
  void OnBecameInvisible() override;
};

}  // namespace wl
