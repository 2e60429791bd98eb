#pragma once
// The controller of one battle: start gold and lives, what the spawn points may spawn,
// lives lost at the capture points, and the end of the battle in defeat or victory.
// Lives on the map scene, which loads its battle interface scene on top.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace wl {

class UiManager;

class LevelManager : public Component {
 public:
  /// How far below the top of the camera's view the defeat banner hangs, in world units.
  static constexpr float kDefeatBannerDrop = 2.3f;

  /// The level manager of the loaded battle (the first one alive); empty outside battles.
  static Ref<LevelManager> instance;

  /// The battle interface scene, loaded on top of the map.
  std::string levelUiSceneName;
  /// Start gold before the bonuses; at the start of the battle, the start gold itself.
  int goldAmount = 20;
  /// Lives: how many enemies may reach a capture point before the battle is lost.
  int defeatAttempts = 1;
  /// Ground enemies of this map (the spawn points' random pool, and the templates saved
  /// enemies are restored from).
  std::vector<Ref<GameObject>> allowedEnemies;
  std::vector<Ref<GameObject>> allowedFlyEnemies;
  std::vector<Ref<GameObject>> allowedTowers;
  std::vector<Ref<GameObject>> allowedSpells;
  /// The camera; the defeat banner hangs from it.
  Ref<GameObject> mainCamera;
  /// Template of the animated defeat banner; may be empty.
  Ref<GameObject> defeatBanner;
  /// Where the gem collector is placed and rests; may be empty (the origin then).
  Ref<Transform> GemCollectPos;

  Ref<UiManager> uiManager;
  int spawnNumbers = 0;
  /// Lives left.
  int beforeLooseCounter = 0;
  /// The map's own lives (defeatAttempts before a resumed save replaced them): what the
  /// stars of a victory are counted against.
  int livesOfMap = 0;
  /// The defeat is under way.
  bool triggered = false;
  /// The map's save file: the active scene's name + ".kvf".
  std::string fileNameSaveWave;

  void SaveWave(GameObject* sender, const Text& param, const Text& param2);
  void Captured(GameObject* sender, const Text& param, const Text& param2);
  void AllEnemiesAreDead(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<LevelManager>& t) {
    t.Field("levelUiSceneName", &LevelManager::levelUiSceneName)
        .Field("goldAmount", &LevelManager::goldAmount)
        .Field("defeatAttempts", &LevelManager::defeatAttempts)
        .Field("allowedEnemies", &LevelManager::allowedEnemies)
        .Field("allowedFlyEnemies", &LevelManager::allowedFlyEnemies)
        .Field("allowedTowers", &LevelManager::allowedTowers)
        .Field("allowedSpells", &LevelManager::allowedSpells)
        .Field("mainCamera", &LevelManager::mainCamera)
        .Field("defeatBanner", &LevelManager::defeatBanner)
        .Field("GemCollectPos", &LevelManager::GemCollectPos)
        .State("spawnNumbers", &LevelManager::spawnNumbers)
        .State("beforeLooseCounter", &LevelManager::beforeLooseCounter)
        .State("livesOfMap", &LevelManager::livesOfMap)
        .State("triggered", &LevelManager::triggered)
        .State("fileNameSaveWave", &LevelManager::fileNameSaveWave);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool campaign() const;
  Routine DefeatSequence();
  void StartVictory();
};

}  // namespace wl
