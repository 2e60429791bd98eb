#pragma once
// The rally point of the squads built on one building place (a child of the place, so it
// outlives the towers built there): the formation of defend places the squad holds, the
// living defenders with their places, and the move of the rally point that the barracks'
// move action starts and the next tap on the map finishes (a tap on the interface cancels
// it). The spawning of defenders belongs to the barracks (DefendersSpawner).

#include <utility>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace wl {

class BuildingPlace;
class Tower;

class DefendPoint : public Component {
 public:
  enum class MyState { Inactive = 0, Active = 1 };

  /// Template whose children are the defend places (their local placement is the squad's
  /// formation).
  Ref<GameObject> defendPointPrefab;
  /// Flag shown at the rally point while the player chooses a new one.
  Ref<GameObject> defendFlagPrefab;
  bool clockwiseDirection = false;

  /// Living defenders of this place with the place each holds, in the order they came.
  std::vector<std::pair<Ref<GameObject>, Ref<Transform>>> activeDefenders;
  Ref<GameObject> activeDefendFlag;
  std::vector<Ref<Transform>> defendPlaces;
  MyState myState = MyState::Inactive;
  Ref<BuildingPlace> buildingPlace;
  Ref<Tower> tower;

  /// true: starts the choice of a new rally point (shows the flag); false: cancels it
  /// (hides the tower's range, removes the flag).
  void SetVisible(bool enabled);
  /// The first defend place (in defendPlaces order) that no living defender holds; null
  /// when all are held.
  Transform* GetFreeDefendPosition() const;
  /// The defender objects of activeDefenders, in its order (gone ones left out).
  std::vector<GameObject*> GetDefenderList() const;
  /// Turns the rally point (and so the formation) to face along `direction`, plus or minus
  /// a quarter turn by clockwiseDirection.
  void LookAtDirection2D(Vector2 direction);

  void UserClick(GameObject* obj, const Text& param, const Text& param2);
  void UserUiClick(GameObject* obj, const Text& param, const Text& param2);
  void UnitDie(GameObject* obj, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<DefendPoint>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Moves the rally point to the tap, within the tower's reach, and sends the squad there.
  void Relocate();
};

template <>
struct EnumNames<DefendPoint::MyState> {
  static constexpr const char* const values[] = {"Inactive", "Active"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};

}  // namespace wl
