#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Applies the player's stored music and sound switches (and volumes) to the audio at its
/// first frame. Sits in the main menu; the first one of a run does the work.
class SettingLoad : public Component {
 public:
  static void Describe(TypeBuilder<SettingLoad>&) {}

 protected:
  void Start() override;
};

}  // namespace wl
