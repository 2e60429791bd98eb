#pragma once
// Floating numbers over the map ("-70" when a tower is bought, "+3" for a gem): each
// "EffectManager_TextCrit" on the bus takes a crit text from the pool, colours it by its
// code and lets it pop up at the sender's position.

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class CritText : public Component {
 public:
  /// Template of one floating text (carries a CritTextControler).
  Ref<GameObject> critText;

  /// Handler of "EffectManager_TextCrit": sender = where, param = the text, param2 = the
  /// colour code as a decimal integer. A code that is not one shows nothing.
  void ShowText(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<CritText>& t) { t.Field("critText", &CritText::critText); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wl
