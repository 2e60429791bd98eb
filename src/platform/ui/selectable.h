#pragma once
// Base of interface controls: whether the player can use it, and the pressed look (a tint
// of its target graphic and a slight shrink) while the pointer holds it.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/ui/graphic.h"

namespace wl {

class Selectable : public Component {
 public:
  bool interactable = true;
  /// The graphic tinted by the states (may be empty).
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  /// Uniform scale while pressed (1 keeps the size).
  float pressedScale = 0.95f;

  bool isPressed() const { return pressed_; }
  /// Interactable and not inside a canvas group that blocks interaction.
  bool IsInteractable() const;

  /// Pointer events, sent by the interface input pass.
  virtual void OnPointerDown();
  virtual void OnPointerUp(bool inside);
  /// The pointer moved while it holds this control, at a screen position (bottom-left
  /// origin); also sent on the press and the release. Nothing by default.
  virtual void OnDrag(Vector2 /*screenPosition*/) {}

  static void Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedScale", &Selectable::pressedScale);
  }

 protected:
  void LateUpdate() override;

 private:
  bool pressed_ = false;
  bool scaled_ = false;
  Vector3 restScale_{1, 1, 1};
};

}  // namespace wl
