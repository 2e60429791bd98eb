#pragma once
// Shows an on or an off picture for a toggle (bound to the toggle's change).

#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"

namespace wl {

class ToggleControl : public Component {
 public:
  Ref<Image> label;
  Sprite iconOn;
  Sprite iconOff;

  void onChecked(bool isChecked);

  static void Describe(TypeBuilder<ToggleControl>& t) {
    t.Field("label", &ToggleControl::label)
        .Field("iconOn", &ToggleControl::iconOn)
        .Field("iconOff", &ToggleControl::iconOff)
        .Message("onChecked", &ToggleControl::OnCheckedText);
  }

 private:
  void OnCheckedText(const std::string& on) { onChecked(on == "True"); }
};

}  // namespace wl
