/*
 * Runs a one-shot skill effect: the first frame calls the subclass's Act and then destroys the
 * object. The helpers serve Act. Both enemy queries take their circle from Reach and come back
 * empty without a collider, and Strike borrows the tower's own ranged attack to shoot at the
 * targets it is given.
 */
#include "towers/tower_skill_effect.h"

#include <algorithm>
#include <cmath>

#include "combat/attack_ranged.h"
#include "platform/core/layer_mask.h"
#include "platform/core/log.h"
#include "platform/physics/physics_2d.h"

namespace wl {

void TowerSkillEffect::Start() {
  Act();
  Destroy(gameObject());
}

bool TowerSkillEffect::Reach(Vector2& centre, float& radius) const {
  const CircleCollider2D* circle = radiusCollider.get();
  if (!circle) return false;
  const Transform* t = circle->transform();
  centre = Vector2(t->position());
  const Vector3 s = t->localScale();
  // The absolute values keep a mirrored scale from shrinking or negating the reach: radius 2 at
  // scale (-1.5, 1) gives 3. Only the local scale counts, so scaling on a parent object is not
  // included.
  radius = circle->radius * std::max(std::abs(s.x), std::abs(s.y));
  return true;
}

std::vector<Collider2D*> TowerSkillEffect::EnemiesInReach() const {
  Vector2 centre;
  float radius = 0;
  if (!Reach(centre, radius)) return {};
  return Physics2D::OverlapCircleAll(centre, radius, LayerMask::GetMask({"Enemy"}));
}

Collider2D* TowerSkillEffect::FirstEnemyInReach() const {
  Vector2 centre;
  float radius = 0;
  if (!Reach(centre, radius)) return nullptr;
  return Physics2D::OverlapCircle(centre, radius, LayerMask::GetMask({"Enemy"}));
}

void TowerSkillEffect::ShowFx(GameObject* fx, Vector3 position, float seconds) {
  if (!fx) return;
  // The shown copy has its own timed Destroy, so it can outlast the effect that made it.
  if (GameObject* shown = Instantiate(fx, position, 0.0f)) Destroy(shown, seconds);
}

void TowerSkillEffect::Strike(GameObject* bulletPrefab, const std::vector<Collider2D*>& targets) const {
  const Tower* owner = tower.get();
  AttackRanged* attack = owner ? owner->gameObject()->GetComponentInChildren<AttackRanged>(true) : nullptr;
  if (!attack) {
    Log::Warning("This tower can not use attack skills");
    return;
  }
  // The flame and the spray only light their jet on Fire: a skill shot from them would be
  // nothing, so theirs fly as plain shots.
  const bool jet = attack->towerName == "FireFighter" || attack->towerName == "Ice Gun";
  Ref<GameObject> own = attack->arrowPrefab;
  GameObject* shot = bulletPrefab ? bulletPrefab : own.get();
  attack->arrowPrefab = shot;
  for (Collider2D* target : targets) {
    if (!target) continue;
    if (jet) attack->Fire(target->transform(), shot);
    else attack->Fire(target->transform());
  }
  // The swap lasts for this loop only; without putting `own` back, the tower's ordinary attacks
  // would keep the skill's projectile.
  attack->arrowPrefab = own;
}

WL_REGISTER_COMPONENT(TowerSkillEffect);

}  // namespace wl
