/*
 * Manages a squad's rally point: the places its defenders stand on and the mode in which a click
 * moves them all. Awake builds the places from a formation. SetVisible(true) plants a flag and
 * starts the mode; then UserClick leads to Relocate, while UserUiClick cancels. Relocate keeps the
 * new spot within the tower's range and sends the defenders walking. `activeDefenders` pairs each
 * defender with its place, and a death removes the pair.
 */
#include "towers/defend_point.h"

#include <algorithm>
#include <cmath>

#include "combat/ai_behavior.h"
#include "combat/ai_state_move.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "towers/building_place.h"
#include "towers/tower.h"

namespace wl {

void DefendPoint::Awake() {
  if (const GameObject* formation = defendPointPrefab.get())
    for (Transform* marker : formation->transform()->children()) {
      // Copies are parented here with the marker's local pose, so the whole formation moves and
      // turns with the rally point.
      GameObject* place = Instantiate(marker->gameObject(), transform());
      place->name = marker->gameObject()->name;
      place->transform()->SetLocalPosition(marker->localPosition());
      place->transform()->SetLocalEulerAngles(marker->localEulerAngles());
    }
  // Children that were already here become places as well, and child order decides which place is
  // filled first.
  defendPlaces.clear();
  for (Transform* child : transform()->children()) defendPlaces.emplace_back(child);
  if (BuildingPlace* place = gameObject()->GetComponentInParent<BuildingPlace>()) {
    Vector3 d = place->transform()->position() - transform()->position();
    LookAtDirection2D({d.x, d.y});
  }
}

// Deaths go unheard while disabled; GetFreeDefendPosition therefore also checks that a holder
// still exists.
void DefendPoint::OnEnable() {
  EventManager::StartListening("UserClick", this, &DefendPoint::UserClick);
  EventManager::StartListening("UserUiClick", this, &DefendPoint::UserUiClick);
  EventManager::StartListening("UnitDie", this, &DefendPoint::UnitDie);
}

void DefendPoint::OnDisable() {
  EventManager::StopListening("UserClick", this, &DefendPoint::UserClick);
  EventManager::StopListening("UserUiClick", this, &DefendPoint::UserUiClick);
  EventManager::StopListening("UnitDie", this, &DefendPoint::UnitDie);
}

// Turns the local up axis along `direction` when clockwiseDirection is set, otherwise the down
// axis. For (0, 1) the angle is 90 degrees, giving 0 or 180. The factor 57.29578 converts radians
// to degrees.
void DefendPoint::LookAtDirection2D(Vector2 direction) {
  float degrees = std::atan2(direction.y, direction.x) * 57.29578f;
  transform()->SetLocalRotation(degrees + (clockwiseDirection ? -90.0f : 90.0f));
}

// Gives the first place no living defender holds, or null when all are taken. It reserves nothing:
// the place stays free until an entry in `activeDefenders` names it.
Transform* DefendPoint::GetFreeDefendPosition() const {
  for (const Ref<Transform>& place : defendPlaces) {
    Transform* p = place.get();
    if (!p) continue;
    bool held = std::any_of(activeDefenders.begin(), activeDefenders.end(),
                            [p](const auto& entry) { return entry.first && entry.second.get() == p; });
    if (!held) return p;
  }
  return nullptr;
}

void DefendPoint::SetVisible(bool enabled) {
  if (enabled) {
    // A repeated call must not plant a second flag, since only one is remembered for removal.
    if (myState == MyState::Active) return;
    // Looked up on each opening because the tower in the slot may have been replaced since the
    // last one.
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

void DefendPoint::UserClick(GameObject*, const Text&, const Text&) {
  if (myState == MyState::Active) Relocate();
}

// Ends the move mode whatever happens: without a camera or a tower the point stays put, but the
// flag still goes.
void DefendPoint::Relocate() {
  myState = MyState::Inactive;
  Camera* camera = Camera::main();
  // The tower may have been rebuilt since the move began: the rally point serves the new one.
  if (!tower)
    if (BuildingPlace* place = buildingPlace ? buildingPlace.get() : gameObject()->GetComponentInParent<BuildingPlace>())
      tower = place->gameObject()->GetComponentInChildren<Tower>();
  Tower* owner = tower.get();
  if (camera && owner) {
    Vector2 screen = Input::mousePosition();
    Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Vector3 t = owner->transform()->position();
    Vector2 offset{p.x - t.x, p.y - t.y};
    const GameObject* range = owner->range.get();
    // The reach is twice the range object's scale, so a scale of 2.5 reaches 5 units. A click at
    // offset (6, 8), 10 units away, is then pulled back along its line to (3, 4). Without a range
    // object the reach is 0 and the point lands on the tower.
    float reach = range ? 2 * range->transform()->localScale().x : 0;
    float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length > reach) offset = length > 0 ? offset * (reach / length) : Vector2{};
    transform()->SetPosition({t.x + offset.x, t.y + offset.y, t.z});
    // The reversed offset points back at the tower, so the formation keeps its orientation towards
    // it, as Awake set it towards the building place.
    LookAtDirection2D(-offset);
    // The list is a copy, so a state change that alters `activeDefenders` cannot upset this loop.
    for (GameObject* defender : GetDefenderList()) {
      AiBehavior* ai = defender->GetComponent<AiBehavior>();
      AiStateMove* move = defender->GetComponentInChildren<AiStateMove>(true);
      if (ai && move) ai->ChangeState(move);
    }
  }
  if (GameObject* flag = activeDefendFlag.get()) Destroy(flag);
  activeDefendFlag = nullptr;
}

void DefendPoint::UnitDie(GameObject* obj, const Text&, const Text&) {
  for (auto it = activeDefenders.begin(); it != activeDefenders.end(); ++it)
    if (it->first.get() == obj) {
      // Frees the dead unit's place. The erase invalidates `it`, so the loop has to end here.
      activeDefenders.erase(it);
      return;
    }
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
