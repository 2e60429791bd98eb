#pragma once

#include "battle/pathway.h"
#include "combat/ai_state.h"
#include "combat/animation_skeleton.h"

namespace wl {

/// Walks a pathway waypoint by waypoint. The waypoint it heads for survives leaving the
/// state, so an enemy that stopped to fight walks on to where it was going. At the end of a
/// path that does not loop it stays, still patrolling.
class AiStatePatrol : public AiState {
 public:
  /// Set by the spawner; when none, the first Pathway of the scene is taken on entry.
  Ref<Pathway> path;
  bool loop = false;
  /// The waypoint being walked to; none before the first entry and after a finished walk.
  Ref<Waypoint> destination;
  Ref<wl::AnimationSkeleton> AnimationSkeleton;

  void OnStateEnter(AiState* previousState, AiState* newState) override;
  void OnStateExit(AiState* previousState, AiState* newState) override;

  /// With `getNearestWaypoint`, heads for the path's waypoint nearest the unit; then, when
  /// this state is current, points the mover at the destination.
  void UpdateDestination(bool getNearestWaypoint);
  /// Straight distance to the destination plus the path beyond it; 0 without destination.
  float GetRemainingPath() const;

  static void Describe(TypeBuilder<AiStatePatrol>& t) {
    t.Base<AiState>()
        .Field("path", &AiStatePatrol::path)
        .Field("loop", &AiStatePatrol::loop)
        .State("destination", &AiStatePatrol::destination);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace wl
