/*
 * Builds the objects of the combat tests and looks them up by name in the headless world. Enemy
 * goes through Build, so tag, layer, body and hit points are in place before the unit wakes. The
 * lookups scan the world's whole object list and skip null entries.
 */
#include "combat/combat_test_kit.h"

#include "platform/core/layer_mask.h"
#include "platform/physics/circle_collider_2d.h"

namespace wl::combattest {

GameObject* CombatTest::Build(const std::string& name, Transform* parent,
                              const std::function<void(GameObject*)>& fill) {
  GameObject* go = engine.world().CreateObject(name);
  go->SetActive(false);
  if (parent) go->transform()->SetParent(parent, false);
  fill(go);
  go->SetActive(true);
  return go;
}

GameObject* CombatTest::Enemy(const std::string& name, Vector2 at, int hp, const std::string& tag) {
  return Build(name, nullptr, [&](GameObject* go) {
    go->tag = tag;
    go->layer = LayerMask::NameToLayer("Enemy");
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<CircleCollider2D>()->radius = 0.2f;
    auto* health = go->AddComponent<DamageTaker>();
    // Setting the maximum is enough: the current hit points are taken from it on waking.
    health->hitpoints = hp;
  });
}

int CombatTest::CountNamed(const std::string& name) const {
  int n = 0;
  for (GameObject* go : const_cast<Engine&>(engine).world().objects()) n += go && go->name == name;
  return n;
}

GameObject* CombatTest::FindNamed(const std::string& name) const {
  // With several objects of one name the first in the list wins.
  for (GameObject* go : const_cast<Engine&>(engine).world().objects())
    if (go && go->name == name) return go;
  return nullptr;
}

}  // namespace wl::combattest
