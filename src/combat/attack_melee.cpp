/*
 * Turns an attack order into one delayed hit on a single target. TryAttack passes only when the
 * counter fed by FixedUpdate has reached the cooldown; Fire then starts Strike, which plays the
 * animation, waits out `fireDelay`, deals the damage and ends in the Landed hook. Calling Fire
 * directly skips the cooldown and leaves the counter as it was.
 */
#include "combat/attack_melee.h"

#include "combat/damage_taker.h"
#include "platform/audio/sound.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "progress/data_manager.h"

namespace wl {

void AttackMelee::Awake() {
  Transform* parent = transform()->parent();
  GameObject* unit = parent ? parent->gameObject() : nullptr;
  if (unit && unit->CompareTag("Defender"))
    if (DataManager* data = DataManager::instance.get()) {
      auto it = data->progress.towerLevels.find(DataManager::TowerID_barrack_id);
      // Whole-number maths rounds the 20% bonus down: damage 7 gains 140 / 100 = 1, while damage 4
      // gains nothing.
      if (it != data->progress.towerLevels.end() && it->second > 2) damage += damage * 20 / 100;
    }
  AnimationSkeleton = unit ? unit->GetComponent<wl::AnimationSkeleton>() : nullptr;
  cooldownCounter = cooldown;
}

void AttackMelee::FixedUpdate() { GrowCounter(cooldownCounter); }

void AttackMelee::TryAttack(Transform* target) {
  if (Ready(cooldownCounter)) Fire(target);
}

void AttackMelee::Fire(Transform* target) { StartRoutine(Strike(target)); }

Routine AttackMelee::Strike(Ref<Transform> target) {
  if (!target) co_return;
  DamageTaker* victim = target->GetComponent<DamageTaker>();
  if (victim && victim->currentHitpoints > 0)
    if (wl::AnimationSkeleton* skeleton = AnimationSkeleton.get())
      if (skeleton->skeletonAnimation) {
        const std::string& name = !skeleton->NameOfActionAttack2.empty() && Random::Range(0, 2) == 1
                                      ? skeleton->NameOfActionAttack2
                                      : skeleton->NameOfActionAttack1;
        skeleton->Play(name, true);
      }
  co_await WaitSeconds(fireDelay);
  // The target may have gone or died during the wait, so it and its hitpoints are looked up
  // afresh; a dead one gets no blow and no sound.
  if (!target) co_return;
  victim = target->GetComponent<DamageTaker>();
  if (!victim || victim->currentHitpoints <= 0) co_return;
  victim->TakeDamage(damage);
  // Every blow sounds the common "Attack" group, unless the unit has a blow of its own (a
  // golem's thud, a hound's bite).
  Sound::PlayGroup(sfx.empty() ? std::string("Attack") : sfx);
  Landed(target.get());
}

void AttackMelee::LostTarget(Transform*, int) {
  if (wl::AnimationSkeleton* skeleton = AnimationSkeleton.get())
    if (!skeleton->NameOfActionStand.empty()) skeleton->Play(skeleton->NameOfActionStand, true);
}

WL_REGISTER_COMPONENT(AttackMelee);

}  // namespace wl
