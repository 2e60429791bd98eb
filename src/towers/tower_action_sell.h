#pragma once
// Ring icon that sells the tower owning the ring, leaving an empty place. Its label shows
// the refund: half of the tower's price at the moment the ring first opened.

#include "platform/ui/label.h"
#include "towers/tower_action.h"

namespace wl {

class TowerActionSell : public TowerAction {
 public:
  Ref<GameObject> emptyPlacePrefab;
  /// The refund label; when not set, the first label among the icon's children.
  Ref<Label> priceSell;

  void Clicked() override;

  static void Describe(TypeBuilder<TowerActionSell>& t) {
    t.Base<TowerAction>()
        .Field("emptyPlacePrefab", &TowerActionSell::emptyPlacePrefab)
        .Field("priceSell", &TowerActionSell::priceSell);
  }

 protected:
  void Start() override;
};

}  // namespace wl
