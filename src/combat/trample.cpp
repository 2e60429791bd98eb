/*
 * Turns trigger contacts into knocks rationed by a counter. Enter and stay contacts share Knock,
 * so a defender touched during the cooldown can still be hit when it ends, if contact lasts. Knock
 * applies damage and stun at once and leaves the animation to the Swing routine.
 */
#include "combat/trample.h"

#include <algorithm>

#include "combat/attack.h"
#include "combat/effect_control.h"
#include "combat/tag_list.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"

namespace wl {

bool Trample::IsTagAllowed(const std::string& tag) const {
  return TagListAllows(tags, tag);
}

void Trample::Awake() {
  rammer_ = gameObject()->GetComponentInParent<DamageTaker>();
  skeleton_ = gameObject()->GetComponentInParent<wl::AnimationSkeleton>();
}

// A full counter means ready, so the first contact knocks without a wait.
void Trample::Start() { cooldownCounter = cooldown; }

void Trample::FixedUpdate() {
  if (cooldownCounter < cooldown) cooldownCounter += Time::fixedDeltaTime();
}

void Trample::OnTriggerEnter2D(Collider2D* other) { Knock(other); }
void Trample::OnTriggerStay2D(Collider2D* other) { Knock(other); }

void Trample::Knock(Collider2D* other) {
  if (!other || cooldownCounter < cooldown || !IsTagAllowed(other->tag())) return;
  if (const DamageTaker* self = rammer_.get(); self && self->isDie()) return;
  GameObject* unit = other->gameObject();
  DamageTaker* victim = unit->GetComponent<DamageTaker>();
  if (!victim || victim->currentHitpoints <= 0) return;
  EffectControl* effects = unit->GetComponent<EffectControl>();
  // Returning before the counter is cleared leaves the knock available for another unit.
  if (effects && effects->HasActiveEffect("Stun")) return;
  cooldownCounter = 0;
  victim->TakeDamage(damage);
  // Damage comes first, so a unit it kills gets no stun.
  if (effects && victim->currentHitpoints > 0) effects->AddEffect("Stun", 1, stunDuration, knockFx.get());
  Attack::PlayAttack(sfx);
  StartRoutine(Swing());
}

Routine Trample::Swing() {
  wl::AnimationSkeleton* skeleton = skeleton_.get();
  if (!skeleton || !skeleton->skeletonAnimation) co_return;
  const std::string swing = skeleton->NameOfActionAttack1;
  skeleton->Play(swing, false);
  const SkeletonAnimation* player = skeleton->skeletonAnimation.get();
  // A 1 s clip at timeScale 2 waits 0.5 s; the floor of 0.05 prevents division by zero and caps
  // that clip's wait at 20 s.
  co_await WaitSeconds(player->AnimationDuration() / std::max(player->timeScale, 0.05f));
  // Both references are fetched anew because the objects may have gone during the wait.
  skeleton = skeleton_.get();
  const DamageTaker* self = rammer_.get();
  if (!skeleton || !skeleton->skeletonAnimation || (self && self->isDie())) co_return;
  if (skeleton->skeletonAnimation->AnimationName() == swing) skeleton->Play(skeleton->NameOfActionMove, true);
}

WL_REGISTER_COMPONENT(Trample);

}  // namespace wl
