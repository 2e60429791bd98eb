#include "battle/level_manager.h"

#include <algorithm>

#include "battle/spawn_point.h"
#include "battle/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "progress/common.h"
#include "progress/data_manager.h"
#include "towers/camera_control.h"
#include "towers/collector.h"
#include "uikit/ui_control.h"

namespace wl {

Ref<LevelManager> LevelManager::instance;

void LevelManager::Awake() {
  if (!instance) instance = this;
  // At once rather than at the end of the frame: the interface root and the HUD must
  // exist when this battle starts, at its first frame.
  if (!levelUiSceneName.empty())
    if (World* world = World::Current()) world->LoadSceneNow(levelUiSceneName, LoadSceneMode::Additive);
}

void LevelManager::OnEnable() {
  EventManager::StartListening("SaveWave", this, &LevelManager::SaveWave);
  EventManager::StartListening("Captured", this, &LevelManager::Captured);
  EventManager::StartListening("AllEnemiesAreDead", this, &LevelManager::AllEnemiesAreDead);
}

void LevelManager::OnDisable() {
  EventManager::StopListening("SaveWave", this, &LevelManager::SaveWave);
  EventManager::StopListening("Captured", this, &LevelManager::Captured);
  EventManager::StopListening("AllEnemiesAreDead", this, &LevelManager::AllEnemiesAreDead);
}

bool LevelManager::campaign() const { return PlayerPrefs::GetInt("EndlessMode", 0) != 1; }

void LevelManager::Start() {
  World* world = World::Current();
  DataManager* data = DataManager::instance.get();
  if (!data) {
    if (world) world->LoadScene("MainMenu", LoadSceneMode::Single);
    return;
  }

  uiManager = UIControl::instane ? UIControl::instane->GetComponent<UiManager>() : nullptr;
  Scene* scene = world ? world->activeScene() : nullptr;
  fileNameSaveWave = (scene ? scene->name : std::string()) + ".kvf";

  // One gold per level above the first, up to the last bonused level. A new player is at
  // level 0: that gives no bonus rather than a gold less.
  int level = data->progress.level_player;
  if (level <= Common::MAX_LEVEL_BONUSED) goldAmount += std::max(0, level - 1);
  int startGold = data->progress.TowerLevel(DataManager::StartGold);
  if (startGold >= 1) goldAmount += 5 * std::min(startGold, 5);

  livesOfMap = defeatAttempts;
  // A resumed campaign takes its purse and lives from the save; the bonuses above were
  // part of that purse already.
  if (campaign() && Saves::FileExists(fileNameSaveWave)) {
    goldAmount = Saves::Load<int>("goldAmount", fileNameSaveWave, goldAmount);
    int lives = Saves::Load<int>("defeatAttempts", fileNameSaveWave, defeatAttempts);
    // Saves are written at wave starts of a running battle, so they always hold a life.
    // No lives left is a save written after a defeat (older versions did): resumed as
    // it is, that battle could never be lost again.
    if (lives >= 1) defeatAttempts = lives;
    else Log::Warning(fileNameSaveWave + ": defeatAttempts " + std::to_string(lives) +
                      " cannot be resumed; the map's lives are used");
  }

  std::vector<SpawnPoint*> spawners = FindObjectsOfType<SpawnPoint>();
  spawnNumbers = static_cast<int>(spawners.size());
  if (spawners.empty()) Log::Error("Have no spawners");
  for (SpawnPoint* s : spawners) {
    s->randomEnemiesList = allowedEnemies;
    s->randomFlyEnemiesList = allowedFlyEnemies;
  }

  if (uiManager) uiManager->SetGold(goldAmount, true);
  beforeLooseCounter = defeatAttempts;
  if (uiManager) uiManager->SetDefeatAttempts(beforeLooseCounter);

  if (data->collector && data->progress.TowerLevel(DataManager::GemCollector_id) > 0) {
    Vector3 at = GemCollectPos ? GemCollectPos->position() : Vector3{};
    GameObject* collector = Instantiate(data->collector.get(), at, 0.0f);
    if (Collector* c = collector ? collector->GetComponent<Collector>() : nullptr)
      if (GemCollectPos) c->setSleepPos(GemCollectPos.get());
  }
}

void LevelManager::SaveWave(GameObject*, const Text&, const Text&) {
  if (!campaign()) return;
  int gold = uiManager ? uiManager->GetGold() : goldAmount;
  Saves::Save("goldAmount", gold, fileNameSaveWave);
  Saves::Save("defeatAttempts", beforeLooseCounter, fileNameSaveWave);
}

void LevelManager::Captured(GameObject*, const Text&, const Text&) {
  if (beforeLooseCounter <= 0) return;
  --beforeLooseCounter;
  Log::Info("LevelManager: a life lost, " + std::to_string(beforeLooseCounter) + " left");
  if (uiManager) uiManager->SetDefeatAttempts(beforeLooseCounter);
  if (beforeLooseCounter > 0) return;

  triggered = true;
  // The battle ends on the whole map, and the banner hangs at its fitted size from its top.
  if (CameraControl* control = mainCamera ? mainCamera->GetComponent<CameraControl>() : nullptr) control->ZoomToFit();
  if (defeatBanner && mainCamera) {
    // "Camera height" is read as the top of the camera's view, so the banner hangs from
    // the top of the screen above the defeat menu.
    Transform* cam = mainCamera->transform();
    const Camera* view = mainCamera->GetComponent<Camera>();
    float top = cam->position().y + (view ? view->orthographicSize : 0.0f);
    Instantiate(defeatBanner.get(), Vector3{0, top - kDefeatBannerDrop, 0}, 0.0f, cam);
  }
  StartRoutine(DefeatSequence());
}

Routine LevelManager::DefeatSequence() {
  if (uiManager) uiManager->CloseLevelUI();
  EventManager::TriggerEvent("StopSwampUnit", nullptr, std::string(""));
  co_await WaitSeconds(1);
  Log::Info("LevelManager: Defeat");
  EventManager::TriggerEvent("Defeat", nullptr, std::nullopt);
}

void LevelManager::AllEnemiesAreDead(GameObject*, const Text& param, const Text&) {
  // A won campaign cannot be resumed.
  Saves::DeleteFile(fileNameSaveWave);
  if (param && *param == "force") {
    if (!triggered) StartVictory();
    return;
  }
  --spawnNumbers;
  if (spawnNumbers == 0 && !triggered) StartVictory();
}

void LevelManager::StartVictory() {
  if (uiManager) uiManager->CloseLevelUI();
  EventManager::TriggerEvent("StopSwampUnit", nullptr, std::string(""));
  Log::Info("LevelManager: Victory");
  EventManager::TriggerEvent("Victory", nullptr, std::nullopt);
}

WL_REGISTER_COMPONENT(LevelManager);

}  // namespace wl
