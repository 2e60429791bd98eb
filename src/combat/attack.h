#pragma once
// Base of the attacks: turns the attack state's "hit this target now" into damage. Each
// attack keeps its own cooldown. The base versions of the three operations do nothing.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Transform;

class Attack : public Component {
 public:
  /// Damage per hit; the ground damage for attacks that treat flying targets apart.
  int damage = 1;
  /// Damage against "FlyingEnemy" targets (ballista, light tower).
  int airdamage = 1;
  /// Seconds between two attacks at least.
  float cooldown = 1;
  /// Wind-up: seconds from the start of the attack to the hit or shot.
  float fireDelay = 0;
  /// Attack sounds: names of sound groups; empty for none. `sfx3` is never played.
  std::string sfx, sfx2, sfx3;
  /// True while a cannon's barrel recoils.
  bool isPause = false;

  /// Attacks `target` when the cooldown allows.
  virtual void TryAttack(Transform* target);
  /// Starts the attack sequence now, whatever the cooldown.
  virtual void Fire(Transform* target);
  /// `target` left the range; `targetNumber` colliders are still in the attack state's ranges.
  virtual void LostTarget(Transform* target, int targetNumber);

  /// Plays `sfx` on the attack channel: shots and blasts, which come in floods. Nothing for
  /// an empty name.
  static void PlayAttack(const std::string& sfx);
  /// Plays `sfx` as a plain sound, overlapping whatever plays. Nothing for an empty name.
  static void PlaySound(const std::string& sfx);

  static void Describe(TypeBuilder<Attack>& t) {
    t.Field("damage", &Attack::damage)
        .Field("airdamage", &Attack::airdamage)
        .Field("cooldown", &Attack::cooldown)
        .Field("fireDelay", &Attack::fireDelay)
        .Field("sfx", &Attack::sfx)
        .Field("sfx2", &Attack::sfx2)
        .Field("sfx3", &Attack::sfx3)
        .State("isPause", &Attack::isPause);
  }

 protected:
  /// Cooldown shared by both attack kinds: `counter` grows by the fixed step up to
  /// `cooldown`; Ready() resets it when it has got there.
  void GrowCounter(float& counter) const;
  bool Ready(float& counter) const;
};

}  // namespace wl
