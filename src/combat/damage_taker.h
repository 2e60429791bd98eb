#pragma once
// Hit points of a unit and the one way damage and healing reach them. A unit at 0 hit
// points fires "UnitKilled", plays its death and is removed; removal for any reason fires
// "UnitDie".

#include <string>

#include "combat/animation_skeleton.h"
#include "combat/heath_bar.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite_renderer.h"

namespace wl {

class DamageTaker : public Component {
 public:
  /// Kind of enemy for the kill statistics.
  int id = 0;
  int hitpoints = 1;
  /// Set to `hitpoints` when the component is created.
  int currentHitpoints = 1;
  float damageDisplayTime = 0.2f;
  Ref<HeathBar> heathBar;
  /// A survived hit sends "OnDamage" to the unit's own object.
  bool isTrigger = false;
  /// Death sounds by clip name; empty for none.
  std::string dieSfx, dieSfx2, dieSfx3;
  /// A death sound plays with chance 1 in this (≤ 1: always).
  int randomdieSfx = 1;
  /// First sprite renderer of the unit, found when created; the hit flash tints it unless the
  /// unit is drawn by a skeleton, whose tint is used instead.
  Ref<SpriteRenderer> sprite;
  bool flashRunning = false;
  float dieDelay = 5;
  Ref<wl::AnimationSkeleton> AnimationSkeleton;
  bool die = false;
  /// Seconds the endless spawner pauses after releasing this enemy.
  int endlessDelayAfterSwamp = 1;

  /// Damage for `damage` > 0, healing for ≤ 0 (never above `hitpoints`). Damage is ignored
  /// while disabled or dead.
  void TakeDamage(int damage);
  bool isDie() const { return die; }
  int getID() const { return id; }
  void UpdateHealthBar();

  static void Describe(TypeBuilder<DamageTaker>& t) {
    t.Field("id", &DamageTaker::id)
        .Field("hitpoints", &DamageTaker::hitpoints)
        .Field("damageDisplayTime", &DamageTaker::damageDisplayTime)
        .Field("heathBar", &DamageTaker::heathBar)
        .Field("isTrigger", &DamageTaker::isTrigger)
        .Field("dieSfx", &DamageTaker::dieSfx)
        .Field("dieSfx2", &DamageTaker::dieSfx2)
        .Field("dieSfx3", &DamageTaker::dieSfx3)
        .Field("randomdieSfx", &DamageTaker::randomdieSfx)
        .Field("dieDelay", &DamageTaker::dieDelay)
        .Field("endlessDelayAfterSwamp", &DamageTaker::endlessDelayAfterSwamp)
        .State("currentHitpoints", &DamageTaker::currentHitpoints)
        .State("die", &DamageTaker::die);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Die();
  Routine Flash();
  Routine DeathSequence();
  void PlayDeathSound();
  void SwitchOffForDeath();
};

}  // namespace wl
