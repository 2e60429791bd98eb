#pragma once
// Attack and barracks parts for tests of code that reads them through their declared
// fields. Where the game build registers the real classes under these names, those serve
// and the stand-ins stay unregistered; either way content names "AttackMelee",
// "AttackRanged" and "DefendersSpawner" with their "damage", "cooldown" and "maxNum".

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl::testkit {

// One class per name: the registry finds a component's type by its class.
template <int Kind>
class StandInAttack : public Component {
 public:
  int damage = 1;
  float cooldown = 1;
  static void Describe(TypeBuilder<StandInAttack>& t) {
    t.Field("damage", &StandInAttack::damage).Field("cooldown", &StandInAttack::cooldown);
  }
};

class StandInSpawner : public Component {
 public:
  float cooldown = 10;
  int maxNum = 3;
  static void Describe(TypeBuilder<StandInSpawner>& t) {
    t.Field("cooldown", &StandInSpawner::cooldown).Field("maxNum", &StandInSpawner::maxNum);
  }
};

/// Registers the stand-ins whose names the build does not know yet. Call before content
/// that names them loads.
inline void RegisterTowerPartStandIns() {
  if (!ComponentRegistry::Find("AttackMelee"))
    ComponentRegistry::Register<StandInAttack<0>>("AttackMelee");
  if (!ComponentRegistry::Find("AttackRanged"))
    ComponentRegistry::Register<StandInAttack<1>>("AttackRanged");
  if (!ComponentRegistry::Find("DefendersSpawner"))
    ComponentRegistry::Register<StandInSpawner>("DefendersSpawner");
}

}  // namespace wl::testkit
