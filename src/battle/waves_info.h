#pragma once
// The wave timing table of a map: the countdown before each wave.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class WavesInfo : public Component {
 public:
  /// Seconds of countdown before each wave, one entry per wave; wave i + 1 starts
  /// wavesTimeouts[i + 1] seconds after wave i.
  std::vector<float> wavesTimeouts;

  static void Describe(TypeBuilder<WavesInfo>& t) {
    t.Field("wavesTimeouts", &WavesInfo::wavesTimeouts);
  }
};

}  // namespace wl
