#pragma once
// The sound settings, kept whole in "/GameConfigs.dat".

#include "platform/core/type_registry.h"

namespace wl {

struct GameConfigurations {
  float soundVolume = 0.5f;
  float musicVolume = 0.5f;

  static void Describe(TypeBuilder<GameConfigurations>& t) {
    t.Field("soundVolume", &GameConfigurations::soundVolume)
        .Field("musicVolume", &GameConfigurations::musicVolume);
  }
};

}  // namespace wl
