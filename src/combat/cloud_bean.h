#pragma once
// A marker with no behaviour of its own.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class CloudBean : public Component {
 public:
  static void Describe(TypeBuilder<CloudBean>&) {}
};

}  // namespace wl
