#pragma once
// What stands on a building place: an empty place (its ring offers the build actions) or a
// built tower. A tap on it opens its action ring, in slow motion, and shows its range; any
// other tap closes them. Building replaces this object with a new tower made from a
// template, selling replaces it with an empty place and refunds half the price.

#include <string>

#include "battle/event_manager.h"
#include "battle/ui_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class Tower : public Component {
 public:
  /// Seconds of game time between opening the ring and the slow motion.
  static constexpr float kSlowMotionDelay = 0.2f;

  /// The tower type (DataManager::TowerID_…), the key of its upgrade level; 0 for an empty
  /// place.
  int ID = 0;
  /// The action ring, a child object shown while the ring is open.
  Ref<GameObject> actions;
  /// The range indicator, a child object; may be empty. Its local x scale is the range
  /// (reach in world units = 2 × scale) and may have an animator with "RangeAnimX<10·scale>".
  Ref<GameObject> range;
  /// Template spawned at the tower when a build fails for lack of gold; may be empty.
  Ref<GameObject> effectNotEnoughGoild;
  /// The battle HUD, found at the first frame.
  Ref<UiManager> uiManager;

  /// Shows the ring; 0.2 s of game time later, if it is still open, slows the game to 0.3.
  void OpenActions();
  /// Hides an open ring and restores the time scale to the chosen game speed; nothing
  /// when the ring is already hidden.
  void CloseActions();
  /// Shows or hides the range indicator; showing plays its range animation.
  void ShowRange(bool condition);
  /// Replaces this object with a tower made from `towerPrefab` when the HUD's gold covers
  /// the template's price; otherwise spawns `effectNotEnoughGoild` and changes nothing.
  /// Does nothing without a template.
  void BuildTower(GameObject* towerPrefab);
  /// Replaces this object with an empty place made from `emptyPlacePrefab` and refunds
  /// half of the current price (defenders of a barracks go with it). Without a template
  /// nothing is sold: the building place would be left with nothing on it.
  void SellTower(GameObject* emptyPlacePrefab);
  bool actionsShown() const;

  /// Handler of "UserClick" and "UserUiClick".
  void UserClick(GameObject* obj, const Text& param, const Text& param2);
  void GamePaused(GameObject* obj, const Text& param, const Text& param2);

  /// The range animation for an indicator of local x scale `scale`: "RangeAnimX06" for
  /// exactly 0.6 up to "RangeAnimX30" for 3.0, in steps of 0.1; "" for any other scale.
  static std::string RangeAnimationName(float scale);

  static void Describe(TypeBuilder<Tower>& t) {
    t.Field("ID", &Tower::ID)
        .Field("actions", &Tower::actions)
        .Field("range", &Tower::range)
        .Field("effectNotEnoughGoild", &Tower::effectNotEnoughGoild)
        .State("uiManager", &Tower::uiManager);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  UiManager* hud();
  Routine SlowMotion();
  /// Creates `prefab` in this object's slot of the building place, named as the template.
  GameObject* Replace(GameObject* prefab);

  RoutineHandle slowMotion_;
};

}  // namespace wl
