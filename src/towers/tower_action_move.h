#pragma once
// Barracks ring icon: starts a move of the building place's rally point. The rally flag
// shows and the tower's range stays shown while the player picks the new spot on the map.

#include "towers/defend_point.h"
#include "towers/tower.h"
#include "towers/tower_action.h"

namespace wl {

class TowerActionMove : public TowerAction {
 public:
  Ref<DefendPoint> defendPoint;
  Ref<Tower> tower;

  void Clicked() override;

  static void Describe(TypeBuilder<TowerActionMove>& t) { t.Base<TowerAction>(); }

 protected:
  void Start() override;
};

}  // namespace wl
