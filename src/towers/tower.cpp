#include "towers/tower.h"

#include <cmath>
#include <cstdio>

#include "battle/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/time_scale.h"
#include "progress/common.h"
#include "towers/building_place.h"
#include "towers/camera_control.h"
#include "towers/defenders_spawner.h"
#include "towers/defend_point.h"
#include "towers/first_meet_card.h"
#include "towers/price.h"
#include "towers/tower_action_priority.h"
#include "uikit/ui_control.h"

namespace wl {

void Tower::OnEnable() {
  EventManager::StartListening("UserClick", this, &Tower::UserClick);
  EventManager::StartListening("UserUiClick", this, &Tower::UserClick);
  EventManager::StartListening("GamePaused", this, &Tower::GamePaused);
}

void Tower::OnDisable() {
  EventManager::StopListening("UserClick", this, &Tower::UserClick);
  EventManager::StopListening("UserUiClick", this, &Tower::UserClick);
  EventManager::StopListening("GamePaused", this, &Tower::GamePaused);
  // Built over or sold with its ring open: its slow motion goes with it.
  TimeScale::EndSlowDown(this);
}

void Tower::Start() {
  uiManager = UIControl::instane ? UIControl::instane->GetComponent<UiManager>() : nullptr;
  CloseActions();
}

UiManager* Tower::hud() {
  if (!uiManager && UIControl::instane) uiManager = UIControl::instane->GetComponent<UiManager>();
  return uiManager.get();
}

bool Tower::actionsShown() const { return actions && actions->activeSelf(); }

// --- Selection ------------------------------------------------------------------------------

void Tower::UserClick(GameObject* obj, const Text&, const Text&) {
  if (obj != gameObject()) {
    ShowRange(false);
    CloseActions();
    return;
  }
  ShowRange(true);
  if (!actionsShown()) OpenActions();
}

void Tower::GamePaused(GameObject*, const Text& param, const Text&) {
  if (param && *param == "True") CloseActions();
}

// --- Ring and range -------------------------------------------------------------------------

void Tower::OpenActions() {
  if (!actions) return;
  actions->SetActive(true);
  FirstMeetCard::RingOpened();
  // Zoomed in, the place glides to where the fitted view shows it, so its ring lies where
  // the whole map view puts it: on screen and clear of the interface.
  if (CameraControl* camera = CameraControl::Main())
    camera->ShowAsFitted(Vector2(actions->transform()->position()), gameObject());
  // The ring pops open on its own animator, when it has one.
  if (Animator* pop = actions->GetComponent<Animator>()) {
    for (const std::string& clip : pop->GetClipNames())
      if (clip == "Open") pop->Play("Open");
  }
  if (slowMotion_) StopRoutine(slowMotion_);
  slowMotion_ = StartRoutine(SlowMotion());
}

Routine Tower::SlowMotion() {
  co_await WaitSeconds(kSlowMotionDelay);
  slowMotion_ = {};
  if (actionsShown()) TimeScale::SlowDown(this, Common::SpeedGame_Min);
}

void Tower::CloseActions() {
  if (!actionsShown()) return;
  actions->SetActive(false);
  FirstMeetCard::RingClosed();
  if (CameraControl* camera = CameraControl::Main()) camera->Release(gameObject());
  if (slowMotion_) StopRoutine(slowMotion_);
  slowMotion_ = {};
  // Back to the chosen game speed, unless something else still holds time.
  TimeScale::EndSlowDown(this);
}

std::string Tower::RangeAnimationName(float scale) {
  for (int tenths = 6; tenths <= 30; ++tenths) {
    // Exact single-precision comparison: content authors ranges only in these steps.
    if (scale != static_cast<float>(tenths / 10.0)) continue;
    char name[16];
    std::snprintf(name, sizeof name, "RangeAnimX%02d", tenths);
    return name;
  }
  return "";
}

void Tower::ShowRange(bool condition) {
  GameObject* indicator = range.get();
  if (!indicator) return;
  indicator->SetActive(condition);
  if (!condition) return;
  Animator* anim = indicator->GetComponent<Animator>();
  if (!anim) return;
  std::string state = RangeAnimationName(indicator->transform()->localScale().x);
  if (!state.empty()) anim->Play(state);
}

// --- Build and sell -------------------------------------------------------------------------

GameObject* Tower::Replace(GameObject* prefab) {
  Transform* self = transform();
  GameObject* made = Instantiate(prefab, self->position(), self->rotation(), self->parent());
  if (!made) return nullptr;
  made->name = prefab->name;
  // Into this object's slot: the building place's save reads the tower at a fixed child
  // index, also in the frame before this object is gone.
  if (self->parent()) made->transform()->SetSiblingIndex(self->GetSiblingIndex());
  return made;
}

void Tower::BuildTower(GameObject* towerPrefab) {
  if (!towerPrefab) return;
  CloseActions();
  const Price* cost = towerPrefab->GetComponent<Price>();
  int price = cost ? cost->getPrice() : 0;
  UiManager* purse = hud();
  int gold = purse ? purse->GetGold() : 0;
  if (purse && gold >= price) {
    purse->SetGold(gold - price, true);
    GameObject* built = Replace(towerPrefab);
    // An upgrade keeps the target the player chose.
    if (built) TowerActionPriority::Set(*built, TowerActionPriority::Of(*gameObject()));
    Destroy(gameObject());
    EventManager::TriggerEvent("TowerBuild", built, std::nullopt, std::nullopt);
    EventManager::TriggerEvent("EffectManager_TextCrit", gameObject(),
                               "-" + std::to_string(price), std::string("11"));
    return;
  }
  if (effectNotEnoughGoild)
    Instantiate(effectNotEnoughGoild.get(), transform()->position(), 0.0f);
  Log::Info("Tower: not enough gold for " + towerPrefab->name + " (price " +
            std::to_string(price) + ", gold " + std::to_string(gold) + ")");
}

void Tower::SellTower(GameObject* emptyPlacePrefab) {
  CloseActions();
  if (!emptyPlacePrefab) {
    Log::Warning("Tower: " + name() + " has no empty place to leave behind, not sold");
    return;
  }
  if (DefendersSpawner* spawner = GetComponent<DefendersSpawner>()) {
    DefendPoint* point = spawner->defPoint.get();
    if (!point)
      if (BuildingPlace* place = gameObject()->GetComponentInParent<BuildingPlace>())
        point = place->gameObject()->GetComponentInChildren<DefendPoint>(true);
    if (point)
      for (GameObject* defender : point->GetDefenderList()) Destroy(defender);
  }
  const Price* cost = GetComponent<Price>();
  int refund = (cost ? cost->getPrice() : 0) / 2;
  if (UiManager* purse = hud()) purse->AddGold(refund);
  Replace(emptyPlacePrefab);
  EventManager::TriggerEvent("EffectManager_TextCrit", gameObject(),
                             "+" + std::to_string(refund), std::string("11"));
  Destroy(gameObject());
  EventManager::TriggerEvent("TowerSell", nullptr, std::nullopt, std::nullopt);
}

WL_REGISTER_COMPONENT(Tower);

}  // namespace wl
