/*
 * Sets the icon up once in Start, then keeps the price label's colour in step with the purse.
 * Start caches the label, level and HUD, reads price and name from the template and settles
 * whether the icon is enabled. After that Update, about once a second, and the colour-safe event,
 * at once, run Recolour against the cached price. A tap hands the template to the Tower above the
 * icon; no gold is checked here.
 */
#include "towers/tower_action_build.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/time.h"
#include "towers/price.h"
#include "towers/tower.h"
#include "towers/tower_facts.h"
#include "uikit/colour_safe.h"
#include "uikit/ui_control.h"
#include "uikit/words.h"

namespace wl {

void TowerActionBuild::Start() {
  priceTxt = gameObject()->GetComponentInChildren<Label>(true);
  levelManager = LevelManager::instance ? LevelManager::instance.get() : FindObjectOfType<LevelManager>();
  uiManager = UIControl::instane ? UIControl::instane->GetComponent<UiManager>() : nullptr;
  if (!towerPrefab) return;

  const Price* cost = towerPrefab->GetComponent<Price>();
  price = cost ? cost->getPrice() : 0;
  if (priceTxt) priceTxt->SetText(std::to_string(price));
  if (Label* name = nameTxt.get()) {
    const std::string word = TowerFacts::Of(*towerPrefab).nameWord;
    name->SetText(word.empty() ? "" : Words::Text(word, word));
  }

  // Allowed means the same template object, not an equal name. Without a level manager nothing is
  // allowed and the disabled look shows.
  bool allowed = false;
  if (const LevelManager* level = levelManager.get())
    allowed = std::any_of(level->allowedTowers.begin(), level->allowedTowers.end(),
                          [this](const Ref<GameObject>& t) { return t.get() == towerPrefab.get(); });
  SetShown(enabledIcon, allowed);
  SetShown(disabledIcon, !allowed);
  Recolour();
}

void TowerActionBuild::OnEnable() {
  // The base call subscribes the icon to taps; without it Clicked would not run.
  TowerAction::OnEnable();
  EventManager::StartListening(ColourSafe::kChanged, this, &TowerActionBuild::OnColourSafeChanged);
}

void TowerActionBuild::OnDisable() {
  EventManager::StopListening(ColourSafe::kChanged, this, &TowerActionBuild::OnColourSafeChanged);
  TowerAction::OnDisable();
}

void TowerActionBuild::Update() {
  if (!towerPrefab) return;
  float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  // The next refresh waits for the following whole second: at 3.4 s time becomes 4, so frames
  // before 4.0 return early.
  time = static_cast<int>(std::floor(now)) + 1;
  Recolour();
}

void TowerActionBuild::Recolour() {
  Label* label = priceTxt.get();
  const UiManager* purse = uiManager.get();
  if (!label || !purse) return;
  const bool isShort = purse->GetGold() < price;
  label->color = isShort ? ColourSafe::PriceShort() : ColourSafe::PriceAffordable();
  if (GameObject* mark = shortMark.get()) mark->SetActive(isShort && ColourSafe::IsOn());
}

void TowerActionBuild::Clicked() {
  if (Tower* tower = gameObject()->GetComponentInParent<Tower>()) tower->BuildTower(towerPrefab.get());
}

WL_REGISTER_COMPONENT(TowerActionBuild);

}  // namespace wl
