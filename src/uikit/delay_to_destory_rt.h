#pragma once
// Lifetime of an effect on real time: every time its object is enabled, `time` real
// seconds later it is deactivated (isDeactiveOnly, for pooled copies) or destroyed.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class DelayToDestoryRT : public Component {
 public:
  float time = 3;
  bool isDeactiveOnly = false;

  /// Starts the full delay again from now.
  void ResetDelay();

  static void Describe(TypeBuilder<DelayToDestoryRT>& t) {
    t.Field("time", &DelayToDestoryRT::time)
        .Field("isDeactiveOnly", &DelayToDestoryRT::isDeactiveOnly)
        .Message("ResetDelay", &DelayToDestoryRT::ResetDelay);
  }

 protected:
  void OnEnable() override;

 private:
  Routine Expire();
  RoutineHandle routine_;
};

}  // namespace wl
