/*
 * Heals from trigger contacts, sharing one cooldown among all units inside: FixedUpdate() refills
 * the counter, and the first contact that passes every check empties it.
 */
#include "towers/heal.h"

#include <algorithm>

#include "combat/damage_taker.h"
#include "combat/tag_list.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"

namespace wl {

bool Heal::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void Heal::Start() { cooldownCounter = cooldown; }

void Heal::FixedUpdate() {
  if (cooldownCounter < cooldown) cooldownCounter += Time::fixedDeltaTime();
}

void Heal::OnTriggerStay2D(Collider2D* other) {
  if (!other || cooldownCounter < cooldown || !IsTagAllowed(other->tag())) return;
  DamageTaker* healer = gameObject()->GetComponentInParent<DamageTaker>();
  // The healer may sit on a parent object; with no DamageTaker up there, healing is never blocked.
  if (healer && healer->isDie()) return;
  DamageTaker* unit = other->gameObject()->GetComponent<DamageTaker>();
  if (!unit || unit->currentHitpoints >= unit->hitpoints) return;
  // Spent only here, so contacts with unhurt or unaccepted units do not use up the heal.
  cooldownCounter = 0;
  unit->TakeDamage(-healAmount);
  if (GameObject* fx = healVisualPrefab.get()) Destroy(Instantiate(fx, unit->transform()), healVisualDuration);
}

WL_REGISTER_COMPONENT(Heal);

}  // namespace wl
