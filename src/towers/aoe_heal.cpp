/*
 * Heals nearby units in pulses timed by fixed steps. FixedUpdate counts up to `cooldown`, restarts
 * the counter and lets HealAround do the work; the log line and the animation follow only when
 * somebody was healed.
 */
#include "towers/aoe_heal.h"

#include <algorithm>
#include <cmath>

#include "combat/damage_taker.h"
#include "combat/tag_list.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"

namespace wl {

namespace {
// The healer's own health: a corpse lying in the aura must not go on healing its friends.
bool HealerIsDead(const Component* feature) {
  DamageTaker* health = feature->gameObject()->GetComponentInParent<DamageTaker>();
  // A healer without a DamageTaker on itself or an ancestor never counts as dead.
  return health && health->isDie();
}
}  // namespace

bool AoeHeal::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void AoeHeal::Start() {
  anim = gameObject()->GetComponentInParent<Animator>();
  cooldownCounter = cooldown;
  if (CircleCollider2D* c = radius.get()) c->SetEnabled(false);
}

void AoeHeal::FixedUpdate() {
  if (cooldownCounter < cooldown) {
    cooldownCounter += Time::fixedDeltaTime();
    return;
  }
  // Restarted before the checks below, so a pulse that finds nobody hurt still costs a full
  // cooldown.
  cooldownCounter = 0;
  if (HealerIsDead(this)) return;
  const int healed = HealAround();
  if (healed == 0) return;
  Log::Info("AoeHeal: " + transform()->root()->gameObject()->name + " heals " + std::to_string(healed));
  Animator* animator = anim.get();
  if (!animator) return;
  std::vector<std::string> clips = animator->GetClipNames();
  // The trigger is set only for animators that own a "Special" clip; others are left alone.
  if (std::find(clips.begin(), clips.end(), "Special") != clips.end()) animator->SetTrigger("special");
}

int AoeHeal::HealAround() {
  // A mirrored object has a negative x scale: radius 2 at scale -1.5 gives -3, which the query
  // takes as 3. Without a collider the reach is 0.
  const float reach = radius ? radius->radius * transform()->localScale().x : 0;
  std::vector<Ref<Collider2D>> reached;
  for (Collider2D* c : Physics2D::OverlapCircleAll(Vector2(transform()->position()), std::abs(reach)))
    reached.emplace_back(c);
  int healed = 0;
  for (const Ref<Collider2D>& ref : reached) {
    Collider2D* c = ref.get();
    if (!c || !IsTagAllowed(c->tag())) continue;
    DamageTaker* unit = c->gameObject()->GetComponent<DamageTaker>();
    if (!unit || unit->currentHitpoints >= unit->hitpoints) continue;
    // Healing goes through the damage path as a negative amount.
    unit->TakeDamage(-healAmount);
    if (GameObject* fx = healVisualPrefab.get()) Destroy(Instantiate(fx, unit->transform()), healVisualDuration);
    ++healed;
  }
  return healed;
}

WL_REGISTER_COMPONENT(AoeHeal);

}  // namespace wl
