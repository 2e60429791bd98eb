/*
 * Turns a tap into a cooldown and a new effect object, then links that effect to the tower and its
 * circle.
 */
#include "towers/tower_action_skill.h"

#include "combat/attack_ranged.h"
#include "platform/physics/circle_collider_2d.h"
#include "towers/tower_skill_effect.h"

namespace wl {

void TowerActionSkill::Awake() { tower = gameObject()->GetComponentInParent<Tower>(); }

void TowerActionSkill::Clicked() {
  // Comes before the checks, so the tap costs the cooldown even when no effect can be made.
  StartCooldown();
  if (!effectPrefab) return;
  GameObject* made = Instantiate(effectPrefab.get());
  TowerSkillEffect* effect = made ? made->GetComponent<TowerSkillEffect>() : nullptr;
  if (!effect) return;
  Tower* owner = tower.get();
  effect->tower = owner;
  if (!owner) return;
  // The ranged attack's circle comes first; the range object serves only towers without an
  // AttackRanged.
  if (AttackRanged* attack = owner->gameObject()->GetComponentInChildren<AttackRanged>(true))
    effect->radiusCollider = attack->GetComponent<CircleCollider2D>();
  else if (GameObject* range = owner->range.get())
    effect->radiusCollider = range->GetComponent<CircleCollider2D>();
}

WL_REGISTER_COMPONENT(TowerActionSkill);

}  // namespace wl
