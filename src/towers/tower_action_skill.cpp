#include "towers/tower_action_skill.h"

#include "platform/physics/circle_collider_2d.h"
#include "towers/tower_skill_effect.h"

namespace wl {

namespace {

// The tower's ranged-attack object: the nearest descendant carrying an "AttackRanged".
// Looked up by its content name, as attacks are built on top of the towers.
GameObject* RangedAttackObject(GameObject* go) {
  for (const auto& c : go->components())
    if (c->type() && c->type()->name == "AttackRanged") return go;
  for (Transform* child : go->transform()->children())
    if (GameObject* found = RangedAttackObject(child->gameObject())) return found;
  return nullptr;
}

}  // namespace

void TowerActionSkill::Awake() { tower = gameObject()->GetComponentInParent<Tower>(); }

void TowerActionSkill::Clicked() {
  StartCooldown();
  if (!effectPrefab) return;
  GameObject* made = Instantiate(effectPrefab.get());
  TowerSkillEffect* effect = made ? made->GetComponent<TowerSkillEffect>() : nullptr;
  if (!effect) return;
  Tower* owner = tower.get();
  effect->tower = owner;
  if (!owner) return;
  if (GameObject* attack = RangedAttackObject(owner->gameObject()))
    effect->radiusCollider = attack->GetComponent<CircleCollider2D>();
  else if (GameObject* range = owner->range.get())
    effect->radiusCollider = range->GetComponent<CircleCollider2D>();
}

WL_REGISTER_COMPONENT(TowerActionSkill);

}  // namespace wl
