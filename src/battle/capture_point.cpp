/*
 * Turns an enemy's contact with the goal into a single "Captured" event and its removal. Physics
 * triggers and the static sweep over the enabled points both end in Capture, which filters by tag
 * and refuses repeats.
 */
#include "battle/capture_point.h"

#include <algorithm>

#include "battle/event_manager.h"
#include "platform/core/game_object.h"

#include "platform/physics/collider_2d.h"

namespace wl {

std::vector<CapturePoint*> CapturePoint::live_;

void CapturePoint::OnEnable() { live_.push_back(this); }

void CapturePoint::OnDisable() { std::erase(live_, this); }

void CapturePoint::CaptureIfInside(const Collider2D& unit) {
  const ColliderShape shape = unit.WorldShape();
  // By index, since Capture runs listeners at once and one that enables a point may reallocate
  // live_.
  for (size_t i = 0; i < live_.size(); ++i) {
    CapturePoint* point = live_[i];
    const Collider2D* goal = point->GetComponent<Collider2D>();
    if (goal && goal->WorldShape().OverlapsCircle(shape.center, shape.radius))
      point->Capture(unit.gameObject());
  }
}

void CapturePoint::OnTriggerEnter2D(Collider2D* other) {
  if (other) Capture(other->gameObject());
}

void CapturePoint::Capture(GameObject* entering) {
  if (!entering || !(entering->CompareTag("Enemy") || entering->CompareTag("FlyingEnemy")))
    return;
  std::erase_if(taken_, [](const Ref<GameObject>& r) { return !r; });
  for (const Ref<GameObject>& r : taken_)
    if (r.get() == entering) return;
  // Recorded before the event goes out, so a listener leading back here finds the enemy already
  // taken.
  taken_.emplace_back(entering);
  Destroy(entering);
  EventManager::TriggerEvent("Captured", entering, std::nullopt);
  if (Effect) Effect->Play();
}

WL_REGISTER_COMPONENT(CapturePoint);

}  // namespace wl
