#pragma once
// A spell's burning visual at the cast spot: it plays for `effectDuration` seconds of game
// time (the spell that places it hands over its own), then its particles stop and it goes
// a second later, when the last of them have faded.

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace wl {

class FireStormSpell : public Component {
 public:
  float effectDuration = 2;

  static void Describe(TypeBuilder<FireStormSpell>& t) {
    t.Field("effectDuration", &FireStormSpell::effectDuration);
  }

 protected:
  void Start() override;

 private:
  Routine Burn();
};

}  // namespace wl
