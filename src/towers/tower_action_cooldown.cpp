/*
 * Runs a two-state timer: a tap records the game time and swaps the looks, and Update measures
 * against that start until the cooldown has passed. StartCooldown hides enabledIcon, the look the
 * base class checks before it calls Clicked, so a tap during the countdown cannot restart it.
 */
#include "towers/tower_action_cooldown.h"

#include <cmath>
#include <string>

#include "platform/core/time.h"

namespace wl {

void TowerActionCooldown::Describe(TypeBuilder<TowerActionCooldown>& t) {
  t.Base<TowerAction>()
      .Field("cooldown", &TowerActionCooldown::cooldown)
      .Field("cooldownIcon", &TowerActionCooldown::cooldownIcon)
      .Field("cooldownText", &TowerActionCooldown::cooldownText)
      .State("myState", &TowerActionCooldown::myState)
      .State("cooldownStartTime", &TowerActionCooldown::cooldownStartTime);
}

void TowerActionCooldown::Awake() { StopCooldown(); }

void TowerActionCooldown::StartCooldown() {
  myState = MyState::Cooldown;
  cooldownStartTime = Time::time();
  SetShown(enabledIcon, false);
  SetShown(cooldownIcon, true);
  if (Label* text = cooldownText.get()) text->gameObject()->SetActive(true);
}

void TowerActionCooldown::StopCooldown() {
  myState = MyState::Active;
  SetShown(enabledIcon, true);
  SetShown(cooldownIcon, false);
  if (Label* text = cooldownText.get()) text->gameObject()->SetActive(false);
}

// Rounding up keeps a running countdown from reading 0: 9.2 s left shows 10 and 0.3 s shows 1.
void TowerActionCooldown::UpdateCooldownText(float remaining) {
  if (Label* text = cooldownText.get())
    text->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
}

void TowerActionCooldown::Update() {
  if (myState != MyState::Cooldown) return;
  float elapsed = Time::time() - cooldownStartTime;
  // Elapsed time equal to the cooldown already ends it.
  if (cooldown > elapsed) UpdateCooldownText(cooldown - elapsed);
  else StopCooldown();
}

void TowerActionCooldown::Clicked() { StartCooldown(); }

WL_REGISTER_COMPONENT(TowerActionCooldown);

}  // namespace wl
