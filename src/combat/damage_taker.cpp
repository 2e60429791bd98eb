/*
 * Applies damage and healing to a unit and carries it through to its removal. TakeDamage is the
 * entry: a survived hit starts the tint flash and may send a message, while a fatal one sets die,
 * raises the kill event and starts the death routine. That routine plays the sound, switches off
 * what could still act or be hit, and destroys the object after any animation and effect.
 */
#include "combat/damage_taker.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "battle/event_manager.h"
#include "combat/ai_behavior.h"
#include "combat/effect_control.h"
#include "combat/nav_agent.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"

namespace wl {

void DamageTaker::Awake() {
  currentHitpoints = hitpoints;
  sprite = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

void DamageTaker::Start() {
  AnimationSkeleton = GetComponent<wl::AnimationSkeleton>();
  if (HeathBar* bar = heathBar.get()) {
    bar->init(this);
    bar->HeathBarDeactive();
  }
}

void DamageTaker::TakeDamage(int damage) {
  // A negative amount is subtracted, so it adds points: -5 on a unit at 8 of 10 gives min(13, 10)
  // = 10.
  if (damage <= 0) {
    // Healing reaches the dead and the disabled too.
    currentHitpoints = std::min(currentHitpoints - damage, hitpoints);
    UpdateHealthBar();
    return;
  }
  if (!enabled() || die) return;
  // Damage equal to the remaining points kills. The flag is set before Die so that any further hit
  // returns above and the death runs once.
  if (damage >= currentHitpoints) {
    die = true;
    currentHitpoints = 0;
    UpdateHealthBar();
    Die();
    return;
  }
  currentHitpoints -= damage;
  UpdateHealthBar();
  // A hit during a flash does not restart it; two routines on one colour would each take the
  // other's tint for the unit's own.
  if (!flashRunning) StartRoutine(Flash());
  if (isTrigger) gameObject()->SendMessage("OnDamage");
}

void DamageTaker::UpdateHealthBar() {
  if (HeathBar* bar = heathBar.get()) bar->ShowHealbar();
}

Routine DamageTaker::Flash() {
  flashRunning = true;
  // Skeletal units are drawn by their player, not by a sprite: darken the figure itself.
  SkeletonAnimation* skeleton = AnimationSkeleton ? AnimationSkeleton->skeletonAnimation.get() : nullptr;
  Ref<SkeletonAnimation> skeletonRef(skeleton);
  Ref<SpriteRenderer> spriteRef = skeleton ? Ref<SpriteRenderer>() : sprite;
  // Looks the colour up through the handles on every use, because the renderer may be destroyed
  // while the routine waits. Null then means there is nothing left to tint.
  auto colour = [&]() -> Color* {
    if (skeleton) return skeletonRef ? &skeletonRef->color : nullptr;
    return spriteRef ? &spriteRef->color : nullptr;
  };
  Color remembered = colour() ? *colour() : Color::White();
  Color written = remembered;
  float c = 0;
  const float h = damageDisplayTime / 2;
  while (c < damageDisplayTime) {
    // r is the time within one flash and t a triangle over it, rising to h at the middle and
    // falling back. With a display time of 0.2, h is 0.1: at c = 0.05 t is 0.05, and at c = 0.1 it
    // peaks at 0.1, leaving 90% of the colour.
    float r = c - 2 * h * std::floor(c / (2 * h));
    r = std::clamp(r, 0.0f, 2 * h);
    float t = std::clamp(h - std::abs(r - h), 0.0f, 1.0f);
    if (Color* target = colour()) {
      // Someone else tinted the unit meanwhile (a chill starting or ending): that is the
      // colour to flash from and to leave behind.
      if (!(*target == written)) remembered = *target;
      written = Color{remembered.r * (1 - t), remembered.g * (1 - t), remembered.b * (1 - t),
                      remembered.a + (1 - remembered.a) * t};
      *target = written;
    }
    co_await WaitFixedStep();
    c += Time::fixedDeltaTime();
  }
  // Restores the remembered colour only if the flash's last tint is still there; a tint set by
  // someone else since then stays.
  if (Color* target = colour()) *target = *target == written ? remembered : *target;
  flashRunning = false;
}

void DamageTaker::Die() {
  EventManager::TriggerEvent("UnitKilled", gameObject(), std::nullopt, std::nullopt);
  StartRoutine(DeathSequence());
}

void DamageTaker::PlayDeathSound() {
  // With randomdieSfx at 3 the draw is 0, 1 or 2 and only 0 makes a sound; at 1 or less there is
  // no draw and the sound is due on each death.
  int draw = randomdieSfx > 1 ? Random::Range(0, randomdieSfx) : 0;
  AudioManager* audio = AudioManager::instance.get();
  if (draw != 0 || dieSfx.empty() || !audio) return;
  // The death channel plays one death sound at a time, so a wave dying at once is one cry.
  if (dieSfx2.empty() && dieSfx3.empty()) {
    audio->PlayDie(dieSfx);
    return;
  }
  const int k = Random::Range(0, dieSfx3.empty() ? 2 : 3);
  const std::string& clip = k == 0 ? dieSfx : k == 1 ? dieSfx2 : dieSfx3;
  if (!clip.empty()) audio->PlayDie(clip);
}

// Clouded checks isDie before it turns a collider back on, so a cloud lifting later does not undo
// this.
void DamageTaker::SwitchOffForDeath() {
  // No more contacts and no more area hits on the corpse.
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
  if (AiBehavior* ai = GetComponent<AiBehavior>()) ai->SetEnabled(false);
  if (NavAgent* nav = gameObject()->GetComponentInChildren<NavAgent>(true)) nav->SetEnabled(false);
  // A corpse's effects stop expiring, so a stun ending cannot wake its AI again.
  if (EffectControl* effects = GetComponent<EffectControl>()) effects->SetEnabled(false);
}

Routine DamageTaker::DeathSequence() {
  PlayDeathSound();
  SwitchOffForDeath();
  wl::AnimationSkeleton* skeleton = AnimationSkeleton.get();
  // With no skeleton there is no animation to wait for, so the unit goes at once and dieDelay is
  // not used.
  if (!skeleton || !skeleton->skeletonAnimation) {
    Destroy(gameObject());
    co_return;
  }
  const std::string& dieName =
      !skeleton->NameOfActionDie2.empty() && Random::Range(0, 2) == 1 ? skeleton->NameOfActionDie2
                                                                      : skeleton->NameOfActionDie1;
  skeleton->Play(dieName, false);
  if (skeleton->destroyEffect) {
    // Kept in a handle across the wait and tested again after it, since the template may be gone
    // by then.
    Ref<GameObject> effectTemplate = skeleton->destroyEffect;
    co_await WaitSeconds(skeleton->timeToShowDestroyEffect);
    if (effectTemplate) {
      Transform* parent = transform()->parent();
      GameObject* made = Instantiate(effectTemplate.get(), transform()->position(), Vector3{0, 0, 0}, parent);
      if (made) made->transform()->Rotate({90, 0, 0});
    }
  }
  // This wait comes on top of the effect's: an effect shown after 1 s and a dieDelay of 5 remove
  // the unit after about 6 s.
  co_await WaitSeconds(dieDelay);
  Destroy(gameObject());
}

void DamageTaker::OnDestroy() {
  EventManager::TriggerEvent("UnitDie", gameObject(), std::nullopt, std::nullopt);
}

WL_REGISTER_COMPONENT(DamageTaker);

}  // namespace wl
