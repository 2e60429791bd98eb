#pragma once
// A road tile of a map that can switch to the desert look.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Road : public Component {
 public:
  /// Image of the first road tile on desert maps.
  static constexpr const char* kDesertTile = "art/tiles/desert_1";

  /// 2 is the desert road.
  int mode = 0;

  static void Describe(TypeBuilder<Road>& t) { t.Field("mode", &Road::mode); }

 protected:
  void Start() override;
};

}  // namespace wl
