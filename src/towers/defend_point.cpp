#include "towers/defend_point.h"

#include "towers/building_place.h"
#include "towers/tower.h"

namespace wl {

void DefendPoint::OnEnable() {
  EventManager::StartListening("UserUiClick", this, &DefendPoint::UserUiClick);
}

void DefendPoint::OnDisable() {
  EventManager::StopListening("UserUiClick", this, &DefendPoint::UserUiClick);
}

void DefendPoint::SetVisible(bool enabled) {
  if (enabled) {
    if (myState == MyState::Active) return;
    buildingPlace = gameObject()->GetComponentInParent<BuildingPlace>();
    tower = buildingPlace ? buildingPlace->gameObject()->GetComponentInChildren<Tower>() : nullptr;
    if (defendFlagPrefab)
      activeDefendFlag = Instantiate(defendFlagPrefab.get(), transform()->position(), 0.0f);
    myState = MyState::Active;
    return;
  }
  if (myState != MyState::Active) return;
  myState = MyState::Inactive;
  if (Tower* t = tower.get()) t->ShowRange(false);
  if (GameObject* flag = activeDefendFlag.get()) Destroy(flag);
  activeDefendFlag = nullptr;
}

std::vector<GameObject*> DefendPoint::GetDefenderList() const {
  std::vector<GameObject*> out;
  for (const auto& [defender, place] : activeDefenders)
    if (GameObject* d = defender.get()) out.push_back(d);
  return out;
}

void DefendPoint::UserUiClick(GameObject*, const Text&, const Text&) {
  if (myState == MyState::Active) SetVisible(false);
}

void DefendPoint::Describe(TypeBuilder<DefendPoint>& t) {
  t.Field("defendPointPrefab", &DefendPoint::defendPointPrefab)
      .Field("defendFlagPrefab", &DefendPoint::defendFlagPrefab)
      .Field("clockwiseDirection", &DefendPoint::clockwiseDirection)
      .State("myState", &DefendPoint::myState)
      .State("activeDefendFlag", &DefendPoint::activeDefendFlag);
}

WL_REGISTER_COMPONENT(DefendPoint);

}  // namespace wl
