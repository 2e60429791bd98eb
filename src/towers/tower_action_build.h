#pragma once
// Ring icon that builds a tower from a template on the tower object that owns the ring:
// on an empty place, or over a built tower to reach its next tier. Its label shows the
// template's price (after upgrade discounts), red while the HUD's gold is short of it
// (the palette's colours, ColourSafe; in the colour-blind-safe look a cross mark beside a
// price that cannot be paid says it by shape too, and a switch of the look shows at once).
// A template the level does not allow leaves the icon disabled for the whole battle. Its
// name label names the tower it builds, read from the template.

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "battle/ui_manager.h"
#include "platform/core/math.h"
#include "platform/ui/label.h"
#include "towers/tower_action.h"

namespace wl {

class TowerActionBuild : public TowerAction {
 public:
  Ref<GameObject> towerPrefab;
  /// The icon's look while the template is not allowed on this level.
  Ref<GameObject> disabledIcon;
  /// The price label, found among the icon's children at the first frame.
  Ref<Label> priceTxt;
  /// Shows the name of the tower the icon builds; may be none.
  Ref<Label> nameTxt;
  /// Beside the price while it cannot be paid, in the colour-blind-safe look; may be none.
  Ref<GameObject> shortMark;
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
        .Field("shortMark", &TowerActionBuild::shortMark)
        .State("price", &TowerActionBuild::price)
        .State("time", &TowerActionBuild::time);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Recolour();
  void OnColourSafeChanged(GameObject*, const Text&, const Text&) { Recolour(); }
};

}  // namespace wl
