#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Base of optional unit traits that react to sensor notifications by name
/// ("OnTriggerAloneStart", "OnTriggerAloneEnd").
class AiFeature : public Component {
 public:
  static void Describe(TypeBuilder<AiFeature>&) {}
};

}  // namespace wl
