#pragma once
// The rally point of the squads built on one building place (a child of the place, so it
// outlives the towers built there). This is the part the tower actions rely on: the squad
// it keeps and the start and cancel of a rally-point move. Defenders walking to it and the
// relocation by a tap on the map come with the defenders themselves.

#include <utility>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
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
  /// The defender objects of activeDefenders, in its order (gone ones left out).
  std::vector<GameObject*> GetDefenderList() const;

  void UserUiClick(GameObject* obj, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<DefendPoint>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

template <>
struct EnumNames<DefendPoint::MyState> {
  static constexpr const char* const values[] = {"Inactive", "Active"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};

}  // namespace wl
