/*
 * Waits out the click sound before changing scene. ButtonBack gets the clip's length from
 * ClickSound::Play and hands it to PlayThenLoad; a negative length means nothing played, so it
 * loads directly. The busy_ flag spans the wait and turns further presses away.
 */
#include "uikit/button_action.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/selectable.h"
#include "uikit/click_sound.h"

namespace wl {

namespace {
void Load(const std::string& scene) {
  if (World* world = World::Current()) world->LoadScene(scene, LoadSceneMode::Single);
}
void SetInteractable(GameObject* go, bool on) {
  if (Selectable* s = go->GetComponent<Selectable>()) s->interactable = on;
}
}  // namespace

void ButtonAction::ButtonBack(const std::string& nameScene) {
  if (busy_) return;
  double seconds = ClickSound::Play(audioClip);
  if (seconds < 0) {
    Load(nameScene);
    return;
  }
  StartRoutine(PlayThenLoad(nameScene, seconds));
}

// The name is taken by value because a reference might not outlast the wait.
Routine ButtonAction::PlayThenLoad(std::string nameScene, double seconds) {
  busy_ = true;
  SetInteractable(gameObject(), false);
  co_await WaitRealSeconds(static_cast<float>(seconds));
  // Restored before the load, so the button still works if there is no world to load into.
  SetInteractable(gameObject(), true);
  busy_ = false;
  Load(nameScene);
}

void ButtonAction::OnDisable() {
  // Deactivation stops the wait; the button must not stay dead when it comes back.
  if (!busy_) return;
  busy_ = false;
  SetInteractable(gameObject(), true);
}

WL_REGISTER_COMPONENT(ButtonAction);

}  // namespace wl
