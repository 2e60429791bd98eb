#pragma once
// The version label of the main menu: "v." and the application's version.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Ver : public Component {
 public:
  static void Describe(TypeBuilder<Ver>&) {}

 protected:
  void Start() override;
};

}  // namespace wl
