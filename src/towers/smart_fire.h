#pragma once
// Burning: a status object under an enemy that deals `damage` once per tick (on whole
// seconds of level time, the first at once) for `timeToStop` ticks, then dies down. Made
// by a flame's FlameFireEffects; one per enemy and flame template.

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class SmartFire : public Component {
 public:
  /// Damage per tick before the fire upgrade (the flame sets it from its shot).
  int damage = 1;
  /// Level time of the next tick.
  float time = 0;
  float timePerDamage = 1;
  /// Ticks left.
  float timeToStop = 5;
  /// Extra ticks granted by the flame.
  float addtimeToStop = 0;
  float DefaultTimeToStop = 5;
  bool isDestroying = false;

  void SetDamage(int value) { damage = value; }
  void AddTimeToStop(float value) { addtimeToStop = value; }
  float getDefaultTimeToStop() const { return DefaultTimeToStop; }

  static void Describe(TypeBuilder<SmartFire>& t) {
    t.Field("damage", &SmartFire::damage)
        .Field("timePerDamage", &SmartFire::timePerDamage)
        .Field("DefaultTimeToStop", &SmartFire::DefaultTimeToStop)
        .State("timeToStop", &SmartFire::timeToStop)
        .State("addtimeToStop", &SmartFire::addtimeToStop)
        .State("isDestroying", &SmartFire::isDestroying);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  int damageBonus_ = 0;  // percent, from the fire upgrade level
};

}  // namespace wl
