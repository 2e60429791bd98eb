#pragma once
// A row of result stars (a victory's, a map card's best): the first `n` images show the
// lit star, the rest the unlit one. The unlit star is an outline, so the count reads by
// shape as well as by colour.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"

namespace wl {

class StarRow : public Component {
 public:
  /// The star images, left to right.
  std::vector<Ref<Image>> stars;
  Sprite starOn;
  Sprite starOff;
  /// Stars lit (0 to the number of images).
  int lit = 0;

  /// Lights the first `n` stars.
  void SetStars(int n);

  static void Describe(TypeBuilder<StarRow>& t) {
    t.Field("stars", &StarRow::stars)
        .Field("starOn", &StarRow::starOn)
        .Field("starOff", &StarRow::starOff)
        .State("lit", &StarRow::lit);
  }
};

}  // namespace wl
