#pragma once
// A button that shrinks to 90 % of its size while pressed and springs back on release
// (0.1 s each way, real time, so it also works in a paused game). It replaces the base
// button's own press shrink.

#include "platform/core/type_registry.h"
#include "platform/ui/button.h"

namespace wl {

class ShrinkButton : public Button {
 public:
  float defaultScale = 1;
  float pressScale = 0.9f;

  ShrinkButton() { pressedScale = 1; }

  void OnPointerDown() override;
  void OnPointerUp(bool inside) override;

  static void Describe(TypeBuilder<ShrinkButton>& t) {
    t.Base<Button>()
        .Field("defaultScale", &ShrinkButton::defaultScale)
        .Field("pressScale", &ShrinkButton::pressScale);
  }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace wl
