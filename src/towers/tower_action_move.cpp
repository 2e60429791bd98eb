/*
 * Finds the rally point, searched from the building place above the icon, and the tower once in
 * Start; a tap shows whichever of the two was found.
 */
#include "towers/tower_action_move.h"

#include "towers/building_place.h"

namespace wl {

void TowerActionMove::Start() {
  if (BuildingPlace* place = gameObject()->GetComponentInParent<BuildingPlace>())
    defendPoint = place->gameObject()->GetComponentInChildren<DefendPoint>(true);
  tower = gameObject()->GetComponentInParent<Tower>();
}

void TowerActionMove::Clicked() {
  if (DefendPoint* point = defendPoint.get()) point->SetVisible(true);
  if (Tower* t = tower.get()) t->ShowRange(true);
}

WL_REGISTER_COMPONENT(TowerActionMove);

}  // namespace wl
