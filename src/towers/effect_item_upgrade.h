#pragma once
// The sparkle on the next affordable upgrade item: its particles play only while it is on
// screen.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/render/particle_system.h"

namespace wl {

class effectItemUpgrade : public Component {
 public:
  /// Either may be empty.
  Ref<ParticleSystem> a1;
  Ref<ParticleSystem> a2;

  static void Describe(TypeBuilder<effectItemUpgrade>& t) {
    t.Field("a1", &effectItemUpgrade::a1).Field("a2", &effectItemUpgrade::a2);
  }

 protected:
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace wl
