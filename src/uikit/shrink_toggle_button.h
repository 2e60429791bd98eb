/*
 * Declares a toggle whose rest and press scales are read from its transform in Start, which
 * replaces whatever the two fields held before.
 */
#pragma once
// A toggle that shrinks to 90 % while pressed, like ShrinkButton.

#include "platform/core/type_registry.h"
#include "platform/ui/toggle.h"

namespace wl {

class ShrinkToggleButton : public Toggle {
 public:
  float defaultScale = 1;
  float pressScale = 0.9f;

  // A factor of 1 keeps the base's press scale neutral, so the tweens decide the size.
  ShrinkToggleButton() { pressedScale = 1; }

  void OnPointerDown() override;
  void OnPointerUp(bool inside) override;

  static void Describe(TypeBuilder<ShrinkToggleButton>& t) {
    t.Base<Toggle>()
        .Field("defaultScale", &ShrinkToggleButton::defaultScale)
        .Field("pressScale", &ShrinkToggleButton::pressScale);
  }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace wl
