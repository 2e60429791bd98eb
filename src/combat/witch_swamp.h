#pragma once

#include <string>

#include "battle/event_manager.h"
#include "combat/animation_skeleton.h"
#include "combat/damage_taker.h"
#include "combat/nav_agent.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

/// A summoner: it walks for 8 seconds, then stands and calls up `numberSwapm` copies of
/// `Swapm` onto its own pathway, 2 seconds apart, walks again 2 seconds after the last, and
/// so on, until it dies or the battle ends ("StopSwampUnit"). Phases fall on whole seconds
/// of level time.
class WitchSwamp : public Component {
 public:
  Ref<wl::AnimationSkeleton> AnimationSkeleton;
  Ref<NavAgent> navAgent;
  /// The enemy template summoned.
  Ref<GameObject> Swapm;
  /// Shown where each summon appears; may be none.
  Ref<GameObject> Effect;
  /// Sound group of a summon; empty for none.
  std::string audioShot;
  int numberSwapm = 2;
  Ref<DamageTaker> damgeTaker;
  /// Level second at which the next phase step is due.
  int time = 0;
  /// Summons made in the current standing phase.
  int count = 0;
  /// Cleared for good by "StopSwampUnit".
  bool canSwampUnit = true;

  /// Handler of "StopSwampUnit".
  void StopSwampUnit(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<WitchSwamp>& t) {
    t.Field("AnimationSkeleton", &WitchSwamp::AnimationSkeleton)
        .Field("navAgent", &WitchSwamp::navAgent)
        .Field("Swapm", &WitchSwamp::Swapm)
        .Field("Effect", &WitchSwamp::Effect)
        .Field("audioShot", &WitchSwamp::audioShot)
        .Field("numberSwapm", &WitchSwamp::numberSwapm)
        .Field("damgeTaker", &WitchSwamp::damgeTaker)
        .State("time", &WitchSwamp::time)
        .State("count", &WitchSwamp::count)
        .State("canSwampUnit", &WitchSwamp::canSwampUnit);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Stops the summoner where it stands. Put this component after the unit's AiBehavior on
  /// its template: the patrol entered at the AI's first frame sets the mover going, and this
  /// first frame has to come after it.
  void Start() override;
  void Update() override;

 private:
  void Summon();
};

}  // namespace wl
