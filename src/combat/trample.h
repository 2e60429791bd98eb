#pragma once
// A unit that no defender holds: it never stops to fight, and a defender it runs into is
// knocked down, hurt by `damage` and stunned for `stunDuration` seconds while the unit walks
// on. Sits on a trigger child of the unit (its front), one knock per `cooldown` seconds,
// ready at once; a defender already stunned is passed over, and a dead rammer knocks no more.

#include <string>
#include <vector>

#include "combat/animation_skeleton.h"
#include "combat/damage_taker.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace wl {

class Trample : public Component {
 public:
  int damage = 10;
  float stunDuration = 1.5f;
  float cooldown = 1.5f;
  /// Accepted tags of the units knocked down; empty accepts every tag.
  std::vector<std::string> tags;
  /// Shown on the knocked unit for as long as it is stunned (the stun's effect); may be none.
  Ref<GameObject> knockFx;
  /// Sound (clip or group) of a knock, on the attack channel; empty for none.
  std::string sfx;
  float cooldownCounter = 0;

  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<Trample>& t) {
    t.Field("damage", &Trample::damage)
        .Field("stunDuration", &Trample::stunDuration)
        .Field("cooldown", &Trample::cooldown)
        .Field("tags", &Trample::tags)
        .Field("knockFx", &Trample::knockFx)
        .Field("sfx", &Trample::sfx)
        .State("cooldownCounter", &Trample::cooldownCounter);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  void Knock(Collider2D* other);
  /// The rammer's swing once, then its walk again unless something else took over.
  Routine Swing();

  Ref<DamageTaker> rammer_;
  Ref<wl::AnimationSkeleton> skeleton_;
};

}  // namespace wl
