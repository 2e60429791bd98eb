#pragma once
// The battle's pause button: opens the pause dialog. The device's back key does the same
// while no dialog is open (the dialog itself answers the key once it is).

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class ButtonPause : public Component {
 public:
  void onClick();

  static void Describe(TypeBuilder<ButtonPause>& t) {
    t.Message("onClick", &ButtonPause::onClick);
  }

 protected:
  void Update() override;
};

}  // namespace wl
