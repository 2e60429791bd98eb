#include "battle/spawn_control.h"

#include "platform/core/game_object.h"

namespace wl {

void SpawnControl::Start() { SetMarkerActive(false); }

void SpawnControl::SetMarkerActive(bool active) {
  if (Animator* a = anim.get())
    if (a->gameObject()->activeSelf() != active) a->gameObject()->SetActive(active);
}

void SpawnControl::Play() {
  Animator* a = anim.get();
  if (!a) return;
  SetMarkerActive(true);
  a->Play(clipName);
  playing_ = true;
}

void SpawnControl::onComplete() {
  playing_ = false;
  SetMarkerActive(false);
}

void SpawnControl::Update() {
  if (!playing_) return;
  Animator* a = anim.get();
  if (!a) {
    playing_ = false;
    return;
  }
  for (const Animator::Clip& clip : a->clips)
    if (clip.name == a->currentState() && !clip.loop && a->stateTime() >= clip.length) {
      onComplete();
      return;
    }
  if (a->currentState() != clipName) onComplete();  // the animator moved on by itself
}

WL_REGISTER_COMPONENT(SpawnControl);

}  // namespace wl
