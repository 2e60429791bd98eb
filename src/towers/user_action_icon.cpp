/*
 * Runs an icon through three states: ready, armed and cooling. Bus events drive most changes:
 * "UserUiClick" arms or disarms, "ActionStart" starts the cooldown and "ActionCancel" returns the
 * icon to ready. Update counts the cooldown down, and ShowCounter turns the time left into a fill
 * and a label.
 */
#include "towers/user_action_icon.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wl {

void UserActionIcon::OnEnable() {
  EventManager::StartListening("UserUiClick", this, &UserActionIcon::UserUiClick);
  EventManager::StartListening("ActionStart", this, &UserActionIcon::ActionStart);
  EventManager::StartListening("ActionCancel", this, &UserActionIcon::ActionCancel);
}

void UserActionIcon::OnDisable() {
  EventManager::StopListening("UserUiClick", this, &UserActionIcon::UserUiClick);
  EventManager::StopListening("ActionStart", this, &UserActionIcon::ActionStart);
  EventManager::StopListening("ActionCancel", this, &UserActionIcon::ActionCancel);
}

void UserActionIcon::Start() {
  // An image of another type is not kept, and ShowCounter then skips the fill.
  if (GameObject* icon = cooldownIcon.get())
    if (Image* image = icon->GetComponent<Image>(); image && image->type == Image::Type::Filled)
      cooldownFill_ = image;
  StopCooldown();
  StartCooldown();
}

void UserActionIcon::StartCooldown() {
  myState = MyState::Cooldown;
  cooldownCounter = cooldown;
  // No real count is -1, so ShowCounter writes the label even if it showed the same number before.
  shownSeconds_ = -1;
  ShowCooldown(true);
  ShowCounter();
}

void UserActionIcon::StopCooldown() {
  myState = MyState::Active;
  cooldownCounter = 0;
  ShowCooldown(false);
}

void UserActionIcon::Update() {
  if (myState != MyState::Cooldown) return;
  if (cooldownCounter > 0) {
    cooldownCounter -= Time::deltaTime();
    ShowCounter();
  } else {
    StopCooldown();
  }
}

void UserActionIcon::ShowCounter() {
  const float left = cooldownCounter > 0 ? cooldownCounter : 0;
  if (Image* fill = cooldownFill_.get()) fill->fillAmount = cooldown > 0 ? left / cooldown : 0;
  // Rounded up, so the label reads at least 1 until time runs out: with 9.2 of 10 seconds left the
  // fill is 0.92 and the label 10.
  const int seconds = static_cast<int>(std::ceil(left));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (Label* text = cooldownText.get()) text->SetText(std::to_string(seconds));
}

void UserActionIcon::ShowCooldown(bool shown) {
  if (GameObject* icon = cooldownIcon.get()) icon->SetActive(shown);
  if (Label* text = cooldownText.get()) text->gameObject()->SetActive(shown);
}

void UserActionIcon::ShowHighlight(bool shown) {
  if (GameObject* icon = highlightIcon.get()) icon->SetActive(shown);
}

void UserActionIcon::UserUiClick(GameObject* sender, const Text&, const Text&) {
  if (sender == gameObject()) {
    // A tap on the armed icon itself is left to its spell, which cancels on any interface
    // tap and hands the icon back through "ActionCancel".
    if (myState != MyState::Active) return;
    GameObject* prefab = userActionPrefab.get();
    if (!prefab) return;
    ShowHighlight(true);
    GameObject* action = Instantiate(prefab);
    activeUserAction = action;
    Clicked(action);
    myState = MyState::Highligted;
    return;
  }
  // A cooling icon stops here; otherwise a tap elsewhere would make it ready early.
  if (myState != MyState::Highligted) return;
  ShowHighlight(false);
  myState = MyState::Active;
}

void UserActionIcon::ActionStart(GameObject*, const Text&, const Text&) {
  activeUserAction.Reset();
  ShowHighlight(false);
  StartCooldown();
}

void UserActionIcon::ActionCancel(GameObject* sender, const Text&, const Text&) {
  // Each enabled icon hears the event, so only the one holding the cancelled spell reacts. A null
  // sender must be refused first: it would equal the empty reference of an icon with no armed
  // spell and end its cooldown.
  if (!sender || sender != activeUserAction.get()) return;
  activeUserAction.Reset();
  ShowHighlight(false);
  myState = MyState::Active;
}

WL_REGISTER_COMPONENT(UserActionIcon);

}  // namespace wl
