#include "combat/alone_speed_up.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wl {

void AloneSpeedUp::Start() { effectControl = gameObject()->GetComponentInParent<EffectControl>(); }

EffectControl* AloneSpeedUp::Effects() {
  // A sensor may speak before this trait's first frame when both start in the same one.
  if (!effectControl) effectControl = gameObject()->GetComponentInParent<EffectControl>();
  return effectControl.get();
}

void AloneSpeedUp::OnTriggerAloneStart() {
  EffectControl* effects = Effects();
  if (!effects) return;
  Log::Info("AloneSpeedUp: " + effects->gameObject()->name + " runs alone");
  effects->AddEffect("Speed", speedUpAmount, EffectControl::kConstant, nullptr);
}

void AloneSpeedUp::OnTriggerAloneEnd() {
  if (EffectControl* effects = Effects()) effects->RemoveConstantEffect("Speed", speedUpAmount);
}

WL_REGISTER_COMPONENT(AloneSpeedUp);

}  // namespace wl
