#pragma once
// The freeze spell's effect at the cast spot: a frozen lake with falling snow. After a
// second the ice takes hold and for five seconds every enemy standing in its trigger area
// gets one chilling status object (made from `smartFire`) as a child; the status itself
// slows the enemy and removes itself. Then the snow stops, the lake thaws over 3 s and the
// effect goes.

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "towers/status_holder.h"

namespace wl {

class IceSpell : public Component {
 public:
  /// Seconds from the cast until the ice takes hold.
  static constexpr float kHoldDelay = 1;
  /// Seconds the ice chills once it has taken hold.
  static constexpr float kHoldSeconds = 5;
  /// Seconds the lake takes to thaw; the effect goes when it has.
  static constexpr float kThawSeconds = 3;

  /// Template of the status given to enemies in the area (normally the chilling one).
  Ref<GameObject> smartFire;
  /// The frozen ground; may be none.
  Ref<SpriteRenderer> lake;
  /// Falling snow; may be none.
  Ref<ParticleSystem> snow;
  /// Sound group or clip played when the ice takes hold; empty for none.
  std::string sfx;
  /// True while the ice chills.
  bool isSlowalbe = false;

  static void Describe(TypeBuilder<IceSpell>& t) {
    t.Field("smartFire", &IceSpell::smartFire)
        .Field("lake", &IceSpell::lake)
        .Field("snow", &IceSpell::snow)
        .Field("sfx", &IceSpell::sfx)
        .State("isSlowalbe", &IceSpell::isSlowalbe);
  }

 protected:
  void Start() override;
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  Routine Freeze();
  StatusHolder statuses_;
};

}  // namespace wl
