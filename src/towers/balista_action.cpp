#include "towers/balista_action.h"

#include <algorithm>

#include "combat/ai_trigger_collider.h"
#include "uikit/toast.h"
#include "uikit/words.h"

namespace wl {

void BalistaAction::Awake() { tower = gameObject()->GetComponentInParent<Tower>(); }

void BalistaAction::OnEnable() {
  EventManager::StartListening("UserUiClick", this, &BalistaAction::UserUiClick);
}

void BalistaAction::OnDisable() {
  EventManager::StopListening("UserUiClick", this, &BalistaAction::UserUiClick);
}

void BalistaAction::UserUiClick(GameObject* obj, const Text&, const Text&) {
  if (obj == gameObject()) Clicked();
}

void BalistaAction::Clicked() {
  Tower* owner = tower.get();
  AiTriggerCollider* sensor =
      owner ? owner->gameObject()->GetComponentInChildren<AiTriggerCollider>(true) : nullptr;
  Collider2D* collider = sensor ? sensor->getCol() : nullptr;
  if (!collider && sensor) collider = sensor->GetComponent<Collider2D>();
  // Off and on again around the change, so that whatever touches the sensor now is judged
  // again under the new tags.
  if (collider) collider->SetEnabled(false);

  const bool toAirOnly = airObj && airObj->activeSelf();
  if (toAirOnly) {
    airObj->SetActive(false);
    if (allObj) allObj->SetActive(true);
    if (sensor) std::erase(sensor->tags, std::string("Enemy"));
  } else {
    if (airObj) airObj->SetActive(true);
    if (allObj) allObj->SetActive(false);
    if (sensor) sensor->tags.push_back("Enemy");
  }
  const Sprite& look = toAirOnly ? airBullet : norBullet;
  if (arrow1) arrow1->sprite = look;
  if (arrow2) arrow2->sprite = look;
  if (attackRanged) attackRanged->setAirMode(toAirOnly);
  // The toast writes its text to the log too ("Toast: ..."), which the tests read.
  Toast::show(toAirOnly ? Words::Text("SwitchToAirDefender", kAirModeToast)
                        : Words::Text("SwitchToGroundAndAir", kGroundModeToast),
              Color::White());

  if (collider) collider->SetEnabled(true);
}

WL_REGISTER_COMPONENT(BalistaAction);

}  // namespace wl
