#pragma once
// Timed, named status effects of a unit ("Speed", "Stun"). Only the entry point that area
// effects call is here so far; the effects themselves come with the status-effect code.

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class GameObject;

class EffectControl : public Component {
 public:
  /// Adds a modifier of the effect `effectName` for `duration` game seconds, with a copy of
  /// `fxPrefab` (may be null) attached to the unit while the effect lasts.
  virtual void AddEffect(const std::string& effectName, float modifier, float duration,
                         GameObject* fxPrefab);

  static void Describe(TypeBuilder<EffectControl>&) {}
};

}  // namespace wl
