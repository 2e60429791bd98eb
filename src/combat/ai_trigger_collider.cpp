/*
 * Turns the physics callbacks of one collider into AI contacts. All three go through Forward,
 * which filters by tag and passes this sensor's own collider along, so the current state can tell
 * which range was touched. Contacts start with Start, which enables the collider that Awake
 * switched off.
 */
#include "combat/ai_trigger_collider.h"

#include <algorithm>

#include "combat/tag_list.h"
#include "platform/core/game_object.h"

namespace wl {

void AiTriggerCollider::Awake() {
  col = GetComponent<Collider2D>();
  aiBehavior = gameObject()->GetComponentInParent<AiBehavior>();
  // No contact may arrive before the sensor's first frame.
  if (Collider2D* c = col.get()) c->SetEnabled(false);
}

void AiTriggerCollider::Start() {
  if (Collider2D* c = col.get()) c->SetEnabled(true);
}

bool AiTriggerCollider::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

// A null collider or an unaccepted tag ends here, and without a host the contact is dropped.
void AiTriggerCollider::Forward(AiState::Trigger trigger, Collider2D* other) {
  if (!other || !IsTagAllowed(other->tag())) return;
  if (AiBehavior* host = aiBehavior.get()) host->OnTrigger(trigger, col.get(), other);
}

void AiTriggerCollider::OnTriggerEnter2D(Collider2D* other) { Forward(AiState::Trigger::TriggerEnter, other); }
void AiTriggerCollider::OnTriggerStay2D(Collider2D* other) { Forward(AiState::Trigger::TriggerStay, other); }
void AiTriggerCollider::OnTriggerExit2D(Collider2D* other) { Forward(AiState::Trigger::TriggerExit, other); }

WL_REGISTER_COMPONENT(AiTriggerCollider);

}  // namespace wl
