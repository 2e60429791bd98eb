#pragma once
// On a barracks tower: keeps its squad of defenders at the building place's rally point. A
// defender is made whenever the squad is short, a place of the formation is free and
// `cooldown` seconds have passed since the last one; a barracks built over a barracks takes
// the old squad over (each old defender is replaced where it stands by one of this
// barracks' kind, holding the same place). Selling the barracks takes the squad with it.

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "towers/defend_point.h"

namespace wl {

class DefendersSpawner : public Component {
 public:
  /// Seconds of game time between spawns (2 s less from barracks upgrade level 1).
  float cooldown = 2;
  /// Squad size (one more from barracks upgrade level 5).
  int maxNum = 2;
  /// The defender template; without one nothing is ever spawned.
  Ref<GameObject> prefab;
  /// Where new defenders appear (position and rotation); the tower itself when unset.
  Ref<Transform> spawnPoint;
  /// The rally point of this barracks' building place, found at the first frame.
  Ref<DefendPoint> defPoint;
  /// Game seconds gathered toward the next spawn.
  float cooldownCounter = 0;
  /// The animator on this object; may be none.
  Ref<Animator> anim;
  /// The barracks upgrade level when the barracks was built.
  int tower_lv = 0;

  /// Spawns one defender toward the first free place if the squad is short; false when it
  /// is full, no place is free or there is no template.
  bool TryToSpawn();
  /// Makes one defender at `position` (its position, rotation and facing) and sends it to
  /// hold `destination`. Null without a template or a rally point.
  GameObject* Spawn(Transform* position, Transform* destination);

  static void Describe(TypeBuilder<DefendersSpawner>& t) {
    t.Field("cooldown", &DefendersSpawner::cooldown)
        .Field("maxNum", &DefendersSpawner::maxNum)
        .Field("prefab", &DefendersSpawner::prefab)
        .Field("spawnPoint", &DefendersSpawner::spawnPoint)
        .State("defPoint", &DefendersSpawner::defPoint)
        .State("cooldownCounter", &DefendersSpawner::cooldownCounter)
        .State("tower_lv", &DefendersSpawner::tower_lv);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  /// Replaces the squad a replaced barracks left at the rally point.
  void TakeOverSquad();
};

}  // namespace wl
