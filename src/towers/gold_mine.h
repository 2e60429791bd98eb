#pragma once
// A tower that pays gold on a timer: `goldCollect` gold at once when it is built, then every
// `collectPerSecond` seconds of level time (a second less from gold mine upgrade level 3),
// on whole seconds, with a floating "+N" coin text over it.

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class GoldMine : public Component {
 public:
  /// Gold per payment.
  int goldCollect = 1;
  /// Seconds of level time between payments.
  int collectPerSecond = 3;
  /// Seconds the upgrade takes off the interval (0 or 1).
  int rate = 0;
  /// Level time (whole seconds) of the next payment.
  int time = 0;

  static void Describe(TypeBuilder<GoldMine>& t) {
    t.Field("goldCollect", &GoldMine::goldCollect)
        .Field("collectPerSecond", &GoldMine::collectPerSecond)
        .State("rate", &GoldMine::rate)
        .State("time", &GoldMine::time);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The mine's own animator, when it has a "Collect" clip: the payout's look on the tower.
  Ref<Animator> anim_;
};

}  // namespace wl
