#pragma once
// A melee strike: after the attack animation's wind-up (`fireDelay`) the target takes
// `damage`, if it still lives, and the blow sounds: the sound group `sfx` when set, else the
// common "Attack". Sits on a direct child of the unit (its melee range), and reads the unit's
// tag and skeletal animation from that parent.

#include "combat/animation_skeleton.h"
#include "combat/attack.h"
#include "platform/core/routine.h"

namespace wl {

class AttackMelee : public Attack {
 public:
  /// Seconds since the last attack; starts at `cooldown`, so the first attack comes at once.
  float cooldownCounter = 0;
  /// The parent unit's skeletal animation link; may be none.
  Ref<wl::AnimationSkeleton> AnimationSkeleton;

  void TryAttack(Transform* target) override;
  void Fire(Transform* target) override;
  void LostTarget(Transform* target, int targetNumber) override;

  static void Describe(TypeBuilder<AttackMelee>& t) {
    t.Base<Attack>().State("cooldownCounter", &AttackMelee::cooldownCounter);
  }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  /// Called once a blow has hurt a living `target`, after its damage and sound; nothing here.
  virtual void Landed(Transform* target) { (void)target; }

 private:
  Routine Strike(Ref<Transform> target);
};

}  // namespace wl
