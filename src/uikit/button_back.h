#pragma once
// A back button that also answers the device's back key: it loads `sceneName` (when set)
// and, with `isExit`, asks whether to quit. The key is ignored while a confirm-style
// dialog blocks it.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class ButtonBack : public Component {
 public:
  std::string sceneName;
  bool isExit = false;

  void onClick();

  static void Describe(TypeBuilder<ButtonBack>& t) {
    t.Field("sceneName", &ButtonBack::sceneName)
        .Field("isExit", &ButtonBack::isExit)
        .Message("onClick", &ButtonBack::onClick);
  }

 protected:
  void Update() override;
};

}  // namespace wl
