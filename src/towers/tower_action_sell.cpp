/*
 * Fills the refund label once in Start and passes the empty-place template to the owning Tower on
 * a tap. Halving is whole-number division, so a price of 75 shows 37; without a Price it shows 0.
 */
#include "towers/tower_action_sell.h"

#include <string>

#include "towers/price.h"
#include "towers/tower.h"

namespace wl {

void TowerActionSell::Start() {
  if (!priceSell) priceSell = gameObject()->GetComponentInChildren<Label>(true);
  const Tower* tower = gameObject()->GetComponentInParent<Tower>();
  const Price* cost = tower ? tower->GetComponent<Price>() : nullptr;
  if (Label* label = priceSell.get()) label->SetText(std::to_string((cost ? cost->getPrice() : 0) / 2));
}

void TowerActionSell::Clicked() {
  if (Tower* tower = gameObject()->GetComponentInParent<Tower>()) tower->SellTower(emptyPlacePrefab.get());
}

WL_REGISTER_COMPONENT(TowerActionSell);

}  // namespace wl
