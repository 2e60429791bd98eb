#pragma once
// A label with the player's gem total, in menus: set when it starts and on "GemChange".

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"

namespace wl {

class GemText : public Component {
 public:
  /// The label; the one on this object when not set.
  Ref<Label> text;

  void setText();
  void GemChange(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<GemText>& t) { t.Field("text", &GemText::text); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace wl
