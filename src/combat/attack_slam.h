#pragma once
// A heavy melee blow that shakes the ground: every `slamEvery`-th blow that lands also
// creates `slam` where it fell and removes it at once, so the area effect the template
// carries (a stun on the defenders around, its dust and its sound) acts on that spot.
// Otherwise a plain melee strike.

#include "combat/attack_melee.h"
#include "platform/core/game_object.h"

namespace wl {

class AttackSlam : public AttackMelee {
 public:
  /// Created at the struck unit's feet and destroyed in the same frame; may be none.
  Ref<GameObject> slam;
  /// The slam comes with this many landed blows (1: every blow); below 1 counts as 1.
  int slamEvery = 1;
  /// Blows landed so far.
  int blowsLanded = 0;

  static void Describe(TypeBuilder<AttackSlam>& t) {
    t.Base<AttackMelee>()
        .Field("slam", &AttackSlam::slam)
        .Field("slamEvery", &AttackSlam::slamEvery)
        .State("blowsLanded", &AttackSlam::blowsLanded);
  }

 protected:
  void Landed(Transform* target) override;
};

}  // namespace wl
