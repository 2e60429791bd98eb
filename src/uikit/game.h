#pragma once
// The run-wide holder object: the first one survives every scene change, any later copy
// (the first scene loaded again) removes itself at once.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Game : public Component {
 public:
  static Ref<Game> instance;

  static void Describe(TypeBuilder<Game>&) {}

 protected:
  void Awake() override;
};

}  // namespace wl
