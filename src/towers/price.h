#pragma once
// The base price in gold of what stands on this object: a tower type's build price, or an
// enemy's bounty. getPrice() applies the gem-upgrade discount of the tower type when the
// object is a tower.

#include <map>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class Price : public Component {
 public:
  int price = 0;

  /// The price after the discount of this tower type's upgrade level; the base price for
  /// objects without a Tower (enemies), without an upgrade entry or without game data.
  int getPrice() const;

  /// The discount rule on its own: `price` less the percentage of the tower type
  /// `towerID` at `level` (integer arithmetic, truncating). Levels below 1 give none.
  static int Discounted(int price, int towerID, int level);

  static void Describe(TypeBuilder<Price>& t) { t.Field("price", &Price::price); }
};

}  // namespace wl
