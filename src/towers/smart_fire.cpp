#include "towers/smart_fire.h"

#include <cmath>

#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "progress/data_manager.h"

namespace wl {

namespace {
int UpgradeLevel(int id) {
  DataManager* data = DataManager::instance.get();
  if (!data) return 0;
  auto it = data->progress.towerLevels.find(id);
  return it == data->progress.towerLevels.end() ? 0 : it->second;
}
}  // namespace

void SmartFire::Start() {
  timeToStop = DefaultTimeToStop + addtimeToStop;
  int level = UpgradeLevel(DataManager::TowerID_firefight_id);
  if (level >= 3) damageBonus_ = 30;
  if (level >= 4) timeToStop += timeToStop * 0.3f;
}

void SmartFire::Update() {
  if (isDestroying) return;
  Transform* parent = transform()->parent();
  DamageTaker* unit = parent ? parent->gameObject()->GetComponent<DamageTaker>() : nullptr;
  if (!unit) return;
  if (unit->die || timeToStop <= 0) {
    isDestroying = true;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->Stop();
    Destroy(gameObject(), 1);
    return;
  }
  const float now = Time::timeSinceLevelLoad();
  if (now < time) return;
  timeToStop -= 1;
  time = std::floor(now) + timePerDamage;
  // The flame sets the base damage on every step of contact, so the upgrade is added per
  // tick rather than once: a burning enemy still in the flame keeps its 30 %.
  unit->TakeDamage(damage + damage * damageBonus_ / 100);
}

WL_REGISTER_COMPONENT(SmartFire);

}  // namespace wl
