#pragma once
// Lights the building place under the mouse, so a desktop player sees what a click would
// open: the place's stone ring is tinted while the pointer rests on it (on the empty place
// or on the tower standing there). Nothing is lit while a button is
// held, a dialog is open or the battle is over, or on a touch screen.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

class PlaceHighlight : public Component {
 public:
  Color tint{1, 0.85f, 0.35f, 1};

  /// The place lit now; null when none.
  GameObject* lit() const { return lit_.get(); }

  static void Describe(TypeBuilder<PlaceHighlight>& t) {
    t.Field("tint", &PlaceHighlight::tint);
  }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Light(GameObject* place);

  Ref<GameObject> lit_;
  Color litColour_{1, 1, 1, 1};
  Vector2 lastMouse_{-1, -1};
};

}  // namespace wl
