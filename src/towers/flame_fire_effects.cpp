#include "towers/flame_fire_effects.h"

#include "combat/i_bullet.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "towers/smart_fire.h"
#include "towers/smart_ice.h"

namespace wl {

FlameFireEffects::Known* FlameFireEffects::Remember(GameObject* enemy) {
  for (Known& k : known_)
    if (k.enemy.get() == enemy) {
      if (GameObject* s = k.status.get(); s && s->transform()->parent() == enemy->transform()) return &k;
      k.status.Reset();
      return &k;
    }
  if (known_.size() >= 32)  // the flame's crowd is small: forget those gone
    std::erase_if(known_, [](const Known& k) { return !k.enemy || !k.status; });
  known_.push_back({enemy, nullptr, nullptr, nullptr});
  return &known_.back();
}

void FlameFireEffects::OnTriggerStay2D(Collider2D* other) {
  GameObject* status = smartFire.get();
  if (!other || !status) return;
  // Enemies are reached through a collider on one of their children (their melee range).
  Transform* up = other->transform()->parent();
  if (!up || !up->gameObject()->CompareTag("Enemy")) return;
  Known* known = Remember(up->gameObject());
  if (!known->status) {
    // Another flame of the same kind may have lit this enemy already: one status each.
    GameObject* found = nullptr;
    for (Transform* child : up->children())
      if (child->gameObject()->name.find(status->name) != std::string::npos) {
        found = child->gameObject();
        break;
      }
    if (!found) found = Instantiate(status, up);
    if (!found) return;
    known->status = found;
    known->fire = found->GetComponent<SmartFire>();
    known->ice = found->GetComponent<SmartIce>();
  }
  const IBullet* shot = bullet ? dynamic_cast<const IBullet*>(bullet.get()) : nullptr;
  const int shotDamage = shot ? shot->GetDamage() : 0;
  if (SmartFire* fire = known->fire.get()) {
    fire->SetDamage(shotDamage);
    fire->AddTimeToStop(addTimeToStop);
  }
  if (SmartIce* ice = known->ice.get()) ice->AddTimeToStop(static_cast<float>(shotDamage));
}

WL_REGISTER_COMPONENT(FlameFireEffects);

}  // namespace wl
