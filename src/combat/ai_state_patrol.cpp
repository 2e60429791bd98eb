/*
 * Leads the mover along a pathway one waypoint at a time: entry settles the path and the first
 * waypoint, and FixedUpdate asks the path for the next one on each arrival. The destination is
 * shared with the mover by copying its position, so every change of waypoint must be passed on to
 * the mover as well. Attack states read the remaining distance to rank targets.
 */
#include "combat/ai_state_patrol.h"

#include "combat/ai_behavior.h"
#include "platform/core/game_object.h"

namespace wl {

namespace {
NavAgent* MoverOf(const Ref<AiBehavior>& host) { return host ? host->navAgent.get() : nullptr; }
}  // namespace

void AiStatePatrol::Start() { AnimationSkeleton = GetComponent<wl::AnimationSkeleton>(); }

void AiStatePatrol::OnStateEnter(AiState*, AiState*) {
  if (!path) path = FindObjectOfType<Pathway>();
  // A destination kept from an earlier visit is not replaced, so the walk resumes there instead of
  // at the nearest waypoint.
  if (!destination && path) destination = path->GetNearestWaypoint(transform()->position());
  if (NavAgent* nav = MoverOf(aiBehavior)) {
    if (Waypoint* w = destination.get()) nav->destination = Vector2(w->transform()->position());
    nav->move = true;
    nav->turn = true;
  }
  // The host may enter this state before this component's own first frame.
  if (!AnimationSkeleton) AnimationSkeleton = GetComponent<wl::AnimationSkeleton>();
  if (wl::AnimationSkeleton* skeleton = AnimationSkeleton.get())
    if (skeleton->skeletonAnimation) skeleton->Play(skeleton->NameOfActionMove, true);
}

void AiStatePatrol::OnStateExit(AiState*, AiState*) {
  if (NavAgent* nav = MoverOf(aiBehavior)) {
    nav->move = false;
    nav->turn = false;
  }
}

void AiStatePatrol::FixedUpdate() {
  Waypoint* w = destination.get();
  if (!w || !path) return;
  Vector2 delta = Vector2(transform()->position()) - Vector2(w->transform()->position());
  if (delta.sqrMagnitude() >= 1e-10f) return;
  // When the path returns no next waypoint, destination becomes empty and later steps return
  // early.
  destination = path->GetNextWaypoint(w, loop);
  if (Waypoint* next = destination.get())
    if (NavAgent* nav = MoverOf(aiBehavior)) nav->destination = Vector2(next->transform()->position());
}

void AiStatePatrol::UpdateDestination(bool getNearestWaypoint) {
  if (getNearestWaypoint && path) destination = path->GetNearestWaypoint(transform()->position());
  // While disabled only the stored waypoint changes, leaving the mover to the current state;
  // OnStateEnter passes the waypoint on later.
  if (!enabled()) return;
  if (Waypoint* w = destination.get())
    if (NavAgent* nav = MoverOf(aiBehavior)) nav->destination = Vector2(w->transform()->position());
}

// For a waypoint 3 units away with 10 units of path beyond it, the result is 13.
float AiStatePatrol::GetRemainingPath() const {
  Waypoint* w = destination.get();
  if (!w) return 0;
  float straight = Vector2::Distance(Vector2(transform()->position()), Vector2(w->transform()->position()));
  return straight + (path ? path->GetPathDistance(w) : 0);
}

WL_REGISTER_COMPONENT(AiStatePatrol);

}  // namespace wl
