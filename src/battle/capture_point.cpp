#include "battle/capture_point.h"

#include <algorithm>

#include "battle/event_manager.h"
#include "platform/core/game_object.h"

#include "platform/physics/collider_2d.h"

namespace wl {

void CapturePoint::OnTriggerEnter2D(Collider2D* other) {
  if (other) Capture(other->gameObject());
}

void CapturePoint::Capture(GameObject* entering) {
  if (!entering || !(entering->CompareTag("Enemy") || entering->CompareTag("FlyingEnemy")))
    return;
  std::erase_if(taken_, [](const Ref<GameObject>& r) { return !r; });
  for (const Ref<GameObject>& r : taken_)
    if (r.get() == entering) return;
  taken_.emplace_back(entering);
  Destroy(entering);
  EventManager::TriggerEvent("Captured", entering, std::nullopt);
  if (Effect) Effect->Play();
}

WL_REGISTER_COMPONENT(CapturePoint);

}  // namespace wl
