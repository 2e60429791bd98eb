/*
 * Delays a button's bus event until its click sound ends. ButtonPressed either sends directly,
 * when ClickSound::Play returns a negative length, or starts PlayThenSend; both paths end in Send,
 * which passes the button's object as the sender.
 */
#include "uikit/button_handler.h"

#include "battle/event_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/selectable.h"
#include "uikit/click_sound.h"

namespace wl {

namespace {
void SetInteractable(GameObject* go, bool on) {
  if (Selectable* s = go->GetComponent<Selectable>()) s->interactable = on;
}
}  // namespace

void ButtonHandler::ButtonPressed(const std::string& buttonName) {
  if (busy_) return;
  double seconds = ClickSound::Play(audioClip);
  if (seconds < 0) {
    Send(buttonName);
    return;
  }
  StartRoutine(PlayThenSend(buttonName, seconds));
}

Routine ButtonHandler::PlayThenSend(std::string buttonName, double seconds) {
  busy_ = true;
  SetInteractable(gameObject(), false);
  // Real time, so the wait also ends while game time is paused.
  co_await WaitRealSeconds(static_cast<float>(seconds));
  // The button is ready again before the event goes out, so a listener that deactivates it leaves
  // OnDisable nothing to undo.
  SetInteractable(gameObject(), true);
  busy_ = false;
  Send(buttonName);
}

void ButtonHandler::Send(const std::string& buttonName) {
  EventManager::TriggerEvent("ButtonPressed", gameObject(), buttonName);
}

void ButtonHandler::OnDisable() {
  // Deactivation stops the wait; the button must not stay dead when it comes back.
  if (!busy_) return;
  busy_ = false;
  SetInteractable(gameObject(), true);
}

WL_REGISTER_COMPONENT(ButtonHandler);

}  // namespace wl
