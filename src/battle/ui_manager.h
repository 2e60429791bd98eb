#pragma once
// The battle HUD, on the root of the battle interface scene next to the interface root:
// the gold purse and its display, lives, kill statistics and experience, taps on the map
// and the interface turned into "UserClick" / "UserUiClick", pause, restart and exit, the
// end-of-battle check after the last wave, and the victory and defeat sequences.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"

namespace wl {

class UiManager : public Component {
 public:
  /// Kills of one enemy kind in this battle.
  struct EnemyInfo {
    /// The kind: DamageTaker::id of its enemies.
    int id = 0;
    std::string name;
    int level = 0;
    Sprite img;
    int couter = 0;

    static void Describe(TypeBuilder<EnemyInfo>& t) {
      t.Field("id", &EnemyInfo::id)
          .Field("name", &EnemyInfo::name)
          .Field("level", &EnemyInfo::level)
          .Field("img", &EnemyInfo::img)
          .Field("couter", &EnemyInfo::couter);
    }
  };

  static constexpr const char* kRestartTitle = "Restart";
  static constexpr const char* kRestartText =
      "Do you want to start a new campaign, the current save will be lost?";
  /// Seconds the gold label takes to count to a new value.
  static constexpr float kGoldCountSeconds = 0.3f;

  std::string exitSceneName = "MainMenu";
  Ref<Label> goldAmount;
  Ref<Label> defeatAttempts;
  /// The "Save" notice; may be empty.
  Ref<Label> save;
  /// Where dropped gems fly to.
  Ref<GameObject> gemBag;
  Ref<Label> gemText;
  /// Template of a droppable gem; may be empty.
  Ref<GameObject> GemPrefag;
  std::vector<EnemyInfo> listEnemyKilled;

  bool paused = false;
  bool cameraIsDragged = false;
  Vector2 dragOrigin;
  /// The object named "Main Camera" (its camera control takes the drags).
  Ref<GameObject> cameraControl;
  bool isFinishWave = false;
  int countDownTimeLastEnemyKill = 30;
  /// Level time (whole seconds) of the next tick of the end-of-battle check.
  int time = 0;
  Ref<GameObject> objDraged;
  /// Every map object under the press that set objDraged: a tap released on one of them is
  /// a tap on it, though a unit walking by took the press (a defender leaving its barracks,
  /// an enemy passing a tower).
  std::vector<Ref<GameObject>> pressOwners;
  int gold = 0;

  int GetGold() const { return gold; }
  /// Sets the purse; with `isAnim` the label counts to it over kGoldCountSeconds.
  void SetGold(int value, bool isAnim);
  /// Adds to the purse, animated when more than 1.
  void AddGold(int value);
  /// Takes `cost` from the purse when it holds that much; false (and no change) otherwise.
  bool SpendGold(int cost);
  void SetDefeatAttempts(int n);
  int getTotalKill() const;

  void PauseGame(bool pause);
  /// Runs the battle at the chosen game speed (Common::SpeedGame) whenever nothing pauses
  /// or slows it; normal speed behind the defeat menu.
  void ApplyGameSpeed();
  void GoToLevel();
  void ResumeGame();
  void GoToPauseMenu();
  void ExitFromLevel();
  void RestartLevel();
  /// Sends "SceneQuit", then loads `name` as the only scene.
  void LoadScene(const std::string& name);
  void onClose();
  void CloseAllUI() {}
  void CloseLevelUI() {}

  // Bus handlers.
  void UnitKilled(GameObject* sender, const Text& param, const Text& param2);
  void AddGoldFormCollecter(GameObject* sender, const Text& param, const Text& param2);
  void ButtonPressed(GameObject* sender, const Text& param, const Text& param2);
  void Defeat(GameObject* sender, const Text& param, const Text& param2);
  void Victory(GameObject* sender, const Text& param, const Text& param2);
  void FinishWave(GameObject* sender, const Text& param, const Text& param2);
  void FinishWaveNewEnemy(GameObject* sender, const Text& param, const Text& param2);
  void SaveWave(GameObject* sender, const Text& param, const Text& param2);
  /// The defeat or the victory has begun: from here on nothing is paid or counted.
  void StopSwampUnit(GameObject* sender, const Text& param, const Text& param2);

  /// The map opened by winning `scene`: "Map" + (n + 1) for "Map<n>", "Map1" when the rest
  /// of the name is not a number.
  static std::string NextMapScene(const std::string& scene);

  /// The map object a tap at `screen` belongs to, or null (the map hit test).
  GameObject* MapHitOwner(Vector2 screen) const;
  /// Every map object under `screen`, the one MapHitOwner gives first.
  void MapHitOwners(Vector2 screen, std::vector<GameObject*>& out) const;
  /// What a released pointer at `screen` does: "UserClick" with the map object pressed
  /// and released on, or "UserUiClick" with the action icon under it. While a dialog is
  /// open under the interface root neither is sent: dialogs are modal.
  void PointerPressed(Vector2 screen);
  void PointerReleased(Vector2 screen);
  /// While the pointer is held at `screen`: its offset from where it went down, in viewport
  /// units and negated, is the map camera's pan request, once it is past the tap threshold.
  void DragCamera(Vector2 screen);

  static void Describe(TypeBuilder<UiManager>& t) {
    t.Field("exitSceneName", &UiManager::exitSceneName)
        .Field("goldAmount", &UiManager::goldAmount)
        .Field("defeatAttempts", &UiManager::defeatAttempts)
        .Field("save", &UiManager::save)
        .Field("gemBag", &UiManager::gemBag)
        .Field("gemText", &UiManager::gemText)
        .Field("GemPrefag", &UiManager::GemPrefag)
        .Field("listEnemyKilled", &UiManager::listEnemyKilled)
        .State("paused", &UiManager::paused)
        .State("gold", &UiManager::gold)
        .State("isFinishWave", &UiManager::isFinishWave)
        .State("countDownTimeLastEnemyKill", &UiManager::countDownTimeLastEnemyKill)
        .State("time", &UiManager::time)
        .State("cameraIsDragged", &UiManager::cameraIsDragged)
        .Message("GoToLevel", &UiManager::GoToLevel)
        .Message("ResumeGame", &UiManager::ResumeGame)
        .Message("GoToPauseMenu", &UiManager::GoToPauseMenu)
        .Message("ExitFromLevel", &UiManager::ExitFromLevel)
        .Message("RestartLevel", &UiManager::RestartLevel)
        .Message("LoadScene", &UiManager::LoadScene)
        .Message("onClose", &UiManager::onClose);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool campaign() const;
  std::string sceneName() const;
  std::string saveFile() const { return sceneName() + ".kvf"; }
  void CheckEndOfBattle();
  void HandlePointer();
  void ConfirmRestart();
  void DeclineRestart();
  void HoldEndState();
  /// Lets go of the battle's time scale and loads `scene` as the only scene.
  void ExitFromLevelTo(const std::string& scene);
  Routine CountGold(int from, int to);
  Routine ShowSaveNotice();
  Routine DefeatSequence();
  Routine VictorySequence();

  /// The defeat or the victory has begun ("StopSwampUnit").
  bool over_ = false;
  /// The victory or defeat sequence has run: its menu is open.
  bool ended_ = false;
  /// That sequence was the victory's.
  bool won_ = false;
  /// Holds the pause while the restart question is open.
  Object restartQuestion_;
  RoutineHandle goldRoutine_;
  RoutineHandle saveRoutine_;
  uint32_t scramble_ = 0x2545F491u;
};

void to_json(nlohmann::json& j, const UiManager::EnemyInfo& e);
void from_json(const nlohmann::json& j, UiManager::EnemyInfo& e);

}  // namespace wl
