#pragma once
// Releases the enemies of a battle at the start of its Pathway. Campaign: the map's fixed
// waves, one routine per started wave. Endless: one unending stream whose variety and
// toughness grow with time. Saves and restores its living enemies for a resumed campaign.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "battle/pathway.h"
#include "battle/spawn_control.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace wl {

class SpawnPoint : public Component {
 public:
  /// One group of a wave.
  struct Enemies {
    /// What to spawn; none picks at random from the ground pool.
    Ref<GameObject> monster;
    int number = 0;
    /// Seconds after each enemy of the group.
    float unitSpawnDelay = 1.5f;
    /// Speed is drawn in [speed, speed × (1 + speedRandomizer)].
    float speedRandomizer = 0.05f;
    float powerMin = 1;
    float powerMax = 1;
    /// Seconds after the group before the next one.
    float delayNext = 1;
    static void Describe(TypeBuilder<Enemies>& t) {
      t.Field("monster", &Enemies::monster)
          .Field("number", &Enemies::number)
          .Field("unitSpawnDelay", &Enemies::unitSpawnDelay)
          .Field("speedRandomizer", &Enemies::speedRandomizer)
          .Field("powerMin", &Enemies::powerMin)
          .Field("powerMax", &Enemies::powerMax)
          .Field("delayNext", &Enemies::delayNext);
    }
  };

  struct Wave {
    float delayBeforeWave = 0;
    std::vector<Enemies> enemies;
    static void Describe(TypeBuilder<Wave>& t) {
      t.Field("delayBeforeWave", &Wave::delayBeforeWave).Field("enemies", &Wave::enemies);
    }
  };

  bool isFlyWay = false;
  Ref<SpawnControl> spawmControl;
  std::vector<Wave> waves;
  /// The random pools; the level manager replaces them with the map's lists at its start.
  std::vector<Ref<GameObject>> randomEnemiesList;
  std::vector<Ref<GameObject>> randomFlyEnemiesList;
  /// The Pathway on this object or its nearest ancestor.
  Ref<Pathway> path;
  /// The living enemies this point created or restored.
  std::vector<Ref<GameObject>> activeEnemies;
  bool finished = false;
  /// The "EndlessMode" preference when the component was created (1: endless).
  int Mode = 0;
  int speedRate = 0;
  /// Level second of the next endless step.
  int time = 0;
  /// How many kinds of the pool the endless stream draws from.
  int endlessLevel = 0;
  int endlessWave = 0;

  // Bus handlers.
  void WaveStart(GameObject* sender, const Text& param, const Text& param2);
  void SaveWave(GameObject* sender, const Text& param, const Text& param2);
  void UnitDie(GameObject* sender, const Text& param, const Text& param2);
  void StopSwampUnit(GameObject* sender, const Text& param, const Text& param2);

  bool isEndless() const { return Mode == 1; }
  /// The map's save file: the active scene's name + ".kvf".
  static std::string SaveFileName();
  /// The key of this point's enemies in the save file: its parent's name.
  std::string SaveKey() const;
  /// The template of the next endless enemy: a draw among the first `endlessLevel` kinds of
  /// this point's pool, the late ground kinds thinned out early on. None for an empty pool.
  GameObject* PickEndless();

  static void Describe(TypeBuilder<SpawnPoint>& t) {
    t.Field("isFlyWay", &SpawnPoint::isFlyWay)
        .Field("spawmControl", &SpawnPoint::spawmControl)
        .Field("waves", &SpawnPoint::waves)
        .Field("randomEnemiesList", &SpawnPoint::randomEnemiesList)
        .Field("randomFlyEnemiesList", &SpawnPoint::randomFlyEnemiesList)
        .State("activeEnemies", &SpawnPoint::activeEnemies)
        .State("finished", &SpawnPoint::finished)
        .State("Mode", &SpawnPoint::Mode)
        .State("speedRate", &SpawnPoint::speedRate)
        .State("endlessLevel", &SpawnPoint::endlessLevel)
        .State("endlessWave", &SpawnPoint::endlessWave);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  Routine CampaignWave(int index);
  Routine EndlessWaves(float delayBeforeWave);
  /// Creates an enemy from `monster` at this point, named as the template, on this path.
  GameObject* Spawn(GameObject* monster, Vector3 position, Vector3 eulerAngles);
  void EndlessStep();
  void Restore();
  bool endlessStarted_ = false;
  /// The battle is over: no wave starts and the endless stream stands still.
  bool stopped_ = false;
};

}  // namespace wl
