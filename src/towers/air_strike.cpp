/*
 * Carries an armed strike from the tap that places it to its own removal. Taps arrive over the
 * event bus while the object is enabled, and Cast moves myState on from WaitForClick, after which
 * further taps are ignored. Cast also moves the object to the target, because each wave hits
 * around the object's position. Destroying the object while it still waits is what reports a
 * cancel, through OnDestroy.
 */
#include "towers/air_strike.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "towers/fire_storm_spell.h"

namespace wl {

namespace {
// One list shared by all strikes to reuse its storage; its contents hold only until the next
// query, so DamageWave copies them out.
std::vector<Collider2D*>& Scratch() {
  static std::vector<Collider2D*> hits;
  return hits;
}
}  // namespace

void AirStrike::OnEnable() {
  EventManager::StartListening("UserUiClick", this, &AirStrike::UserUiClick);
  EventManager::StartListening("UserClick", this, &AirStrike::UserClick);
}

void AirStrike::OnDisable() {
  EventManager::StopListening("UserUiClick", this, &AirStrike::UserUiClick);
  EventManager::StopListening("UserClick", this, &AirStrike::UserClick);
}

void AirStrike::OnDestroy() {
  // After a cast the state is WaitForFX, so the normal end of the waves sends no cancel.
  if (myState != MyState::WaitForClick) return;
  // A battle being left takes its icons along: nobody is there to hand back to.
  if (Scene* scene = gameObject()->scene(); scene && scene->unloading) return;
  EventManager::TriggerEvent("ActionCancel", gameObject(), std::nullopt);
}

void AirStrike::UserUiClick(GameObject*, const Text&, const Text&) {
  if (myState == MyState::WaitForClick) Destroy(gameObject());
}

void AirStrike::UserClick(GameObject* sender, const Text&, const Text&) {
  if (myState != MyState::WaitForClick) return;
  if (sender && sender->CompareTag("Tower")) {
    Destroy(gameObject());
    return;
  }
  Vector2 at;
  if (Camera* camera = Camera::main()) {
    const Vector2 screen = Input::mousePosition();
    const Vector3 world = camera->ScreenToWorldPoint(Vector3{screen.x, screen.y, 0});
    at = Vector2{world.x, world.y};
  }
  Cast(at);
}

void AirStrike::Cast(Vector2 at) {
  if (myState != MyState::WaitForClick) return;
  transform()->SetPosition(Vector3{at.x, at.y, 0});
  if (GameObject* prefab = effectPrefab.get()) {
    GameObject* effect = Instantiate(prefab, Vector3{at.x, at.y, 0}, 0.0f);
    // An effect without this component keeps its own timing.
    if (FireStormSpell* storm = effect ? effect->GetComponent<FireStormSpell>() : nullptr)
      storm->effectDuration = effectDuration;
  }
  // Changed before the event goes out, so a listener that destroys this object does not set off a
  // cancel as well.
  myState = MyState::WaitForFX;
  EventManager::TriggerEvent("ActionStart", gameObject(), std::nullopt);
  StartRoutine(DamageWaves());
}

Routine AirStrike::DamageWaves() {
  // Each wait is measured from the cast, so the frame a wave lands on late does not push
  // the later waves back: the effect's bursts are timed on the same clock.
  const float castAt = Time::time();
  float due = 0;
  for (size_t i = 0; i < delaysBeforeDamage.size(); ++i) {
    due += delaysBeforeDamage[i];
    // With delays 0.5 and 0.3 the waves are due at 0.5 and 0.8. If the first lands at 0.52, the
    // second wait is 0.28. A wave already overdue waits 0 instead of a negative time.
    co_await WaitSeconds(std::max(0.0f, due - (Time::time() - castAt)));
    DamageWave();
    if (!sfx.empty())
      if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(sfx);
  }
  Destroy(gameObject());
}

void AirStrike::DamageWave() {
  const Vector3 at = transform()->position();
  std::vector<Collider2D*>& hits = Scratch();
  Physics2D::OverlapCircleNonAlloc(Vector2{at.x, at.y}, radius, hits);
  victims_.clear();
  for (Collider2D* c : hits) victims_.emplace_back(c);
  for (const Ref<Collider2D>& ref : victims_) {
    Collider2D* c = ref.get();
    // Checked again for each victim, since damage dealt earlier in this wave may have removed it
    // or switched its collider off.
    if (!c || !c->enabled() || !(c->CompareTag("Enemy") || c->CompareTag("FlyingEnemy"))) continue;
    DamageTaker* unit = c->gameObject()->GetComponent<DamageTaker>();
    if (!unit) continue;
    const float factor = Random::Range(0.4f, 1.2f);
    // With damage 5, a factor of 0.5 gives 2.5 and so 3, and 1.1 gives 5.5 and so 6. Rounding up
    // keeps a positive damage from becoming 0.
    unit->TakeDamage(static_cast<int>(std::ceil(factor * static_cast<float>(damage))));
  }
  victims_.clear();
}

WL_REGISTER_COMPONENT(AirStrike);

}  // namespace wl
