#pragma once

#include "combat/ai_feature.h"
#include "combat/effect_control.h"

namespace wl {

/// A trait of an enemy that runs faster while no other unit is near it: the alone sensor's
/// "OnTriggerAloneStart" adds a constant speed modifier `speedUpAmount` (2: three times as
/// fast), "OnTriggerAloneEnd" ends it at the next fixed step.
class AloneSpeedUp : public AiFeature {
 public:
  float speedUpAmount = 2;
  /// The EffectControl on this object or its nearest ancestor, found at the first frame.
  Ref<EffectControl> effectControl;

  void OnTriggerAloneStart();
  void OnTriggerAloneEnd();

  static void Describe(TypeBuilder<AloneSpeedUp>& t) {
    t.Base<AiFeature>()
        .Field("speedUpAmount", &AloneSpeedUp::speedUpAmount)
        .Message("OnTriggerAloneStart", &AloneSpeedUp::OnTriggerAloneStart)
        .Message("OnTriggerAloneEnd", &AloneSpeedUp::OnTriggerAloneEnd);
  }

 protected:
  void Start() override;

 private:
  EffectControl* Effects();
};

}  // namespace wl
