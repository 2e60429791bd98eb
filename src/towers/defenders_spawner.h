#pragma once
// On a barracks tower: keeps its squad of defenders at the building place's rally point.
// The tower actions need to know a barracks by it (selling takes the squad with it); the
// spawning itself comes with the defenders.

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "towers/defend_point.h"

namespace wl {

class DefendersSpawner : public Component {
 public:
  /// Seconds of game time between spawns.
  float cooldown = 2;
  /// Squad size.
  int maxNum = 2;
  /// The defender template.
  Ref<GameObject> prefab;
  /// Where new defenders appear.
  Ref<Transform> spawnPoint;
  /// The rally point of this barracks' building place, found at the first frame.
  Ref<DefendPoint> defPoint;
  float cooldownCounter = 0;
  Ref<Animator> anim;
  int tower_lv = 0;

  static void Describe(TypeBuilder<DefendersSpawner>& t) {
    t.Field("cooldown", &DefendersSpawner::cooldown)
        .Field("maxNum", &DefendersSpawner::maxNum)
        .Field("prefab", &DefendersSpawner::prefab)
        .Field("spawnPoint", &DefendersSpawner::spawnPoint)
        .State("cooldownCounter", &DefendersSpawner::cooldownCounter)
        .State("tower_lv", &DefendersSpawner::tower_lv);
  }
};

}  // namespace wl
