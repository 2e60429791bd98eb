#pragma once
// Ring icon that builds a tower from a template on the tower object that owns the ring:
// on an empty place, or over a built tower to reach its next tier. Its label shows the
// template's price (after upgrade discounts), red while the HUD's gold is short of it.
// A template the level does not allow leaves the icon disabled for the whole battle. Its
// name label names the tower it builds, read from the template.

#include "battle/level_manager.h"
#include "battle/ui_manager.h"
#include "platform/core/math.h"
#include "platform/ui/label.h"
#include "towers/tower_action.h"

namespace wl {

class TowerActionBuild : public TowerAction {
 public:
  static constexpr Color kPriceShort{1, 0, 0, 1};
  static constexpr Color kPriceAffordable{1, 0.92156863f, 0.015686275f, 1};

  Ref<GameObject> towerPrefab;
  /// The icon's look while the template is not allowed on this level.
  Ref<GameObject> disabledIcon;
  /// The price label, found among the icon's children at the first frame.
  Ref<Label> priceTxt;
  /// Shows the name of the tower the icon builds; may be none.
  Ref<Label> nameTxt;
  Ref<LevelManager> levelManager;
  Ref<UiManager> uiManager;
  int price = 0;
  /// Whole second of level time at which the label's colour is refreshed next.
  int time = 0;

  void Clicked() override;

  static void Describe(TypeBuilder<TowerActionBuild>& t) {
    t.Base<TowerAction>()
        .Field("towerPrefab", &TowerActionBuild::towerPrefab)
        .Field("disabledIcon", &TowerActionBuild::disabledIcon)
        .Field("nameTxt", &TowerActionBuild::nameTxt)
        .State("price", &TowerActionBuild::price)
        .State("time", &TowerActionBuild::time);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Recolour();
};

}  // namespace wl
