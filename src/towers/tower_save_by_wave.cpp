/*
 * Writes the name and target choice of the tower on one building place when "SaveWave" comes, and
 * rebuilds that tower in Awake. The two halves meet in the save keys, the place's name and
 * priorityKey(), and in the child at index 1, so a change to one half needs the same change in the
 * other. When no allowed template carries the stored name, what stands on the place is left as it
 * is.
 */
#include "towers/tower_save_by_wave.h"

#include "battle/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "towers/tower_action_priority.h"

namespace wl {

namespace {

// Removes each occurrence, so "Ballista(Clone)(Clone)" becomes "Ballista".
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
  return name;
}

}  // namespace

bool TowerSaveByWave::campaign() { return PlayerPrefs::GetInt("EndlessMode", 0) != 1; }

void TowerSaveByWave::Awake() {
  if (fileNameSaveWave.empty()) {
    World* world = World::Current();
    Scene* scene = world ? world->activeScene() : nullptr;
    fileNameSaveWave = (scene ? scene->name : std::string()) + ".kvf";
  }
  if (campaign()) Restore();
}

void TowerSaveByWave::OnEnable() {
  EventManager::StartListening("SaveWave", this, &TowerSaveByWave::SaveWave);
}

void TowerSaveByWave::OnDisable() {
  EventManager::StopListening("SaveWave", this, &TowerSaveByWave::SaveWave);
}

std::string TowerSaveByWave::priorityKey() const { return name() + "/targetPriority"; }

void TowerSaveByWave::SaveWave(GameObject*, const Text&, const Text&) {
  // With fewer than two children there is no child at index 1 to read, so nothing is written.
  if (!campaign() || transform()->childCount() < 2) return;
  GameObject* tower = transform()->GetChild(1)->gameObject();
  Saves::Save(name(), tower->name, fileNameSaveWave);
  // Beside the tower's name: the target the player chose for it.
  Saves::Save(priorityKey(), static_cast<int>(TowerActionPriority::Of(*tower)), fileNameSaveWave);
}

void TowerSaveByWave::Restore() {
  if (!Saves::FileExists(fileNameSaveWave) || !Saves::KeyExists(name(), fileNameSaveWave)) return;
  const std::string stored = Saves::Load(name(), fileNameSaveWave, "");
  // The level manager may not have woken yet; its template list is content, loaded already.
  const LevelManager* level = LevelManager::instance ? LevelManager::instance.get()
                                                     : FindObjectOfType<LevelManager>();
  if (!level || transform()->childCount() < 2) return;
  Transform* slot = transform()->GetChild(1);
  for (const Ref<GameObject>& prefab : level->allowedTowers) {
    if (!prefab || prefab->name != stored) continue;
    GameObject* tower = Instantiate(prefab.get(), slot->position(), 0.0f, transform());
    // SaveWave stores this name as it stands and Restore compares it exactly with the template
    // names, so a suffix left here would match none at the next load.
    tower->name = WithoutClone(tower->name);
    // Puts the new tower where SaveWave looks for it; the old occupant, whose position was needed
    // above, is destroyed next.
    tower->transform()->SetSiblingIndex(1);
    Destroy(slot->gameObject());
    const int priority = Saves::Load<int>(priorityKey(), fileNameSaveWave, 0);
    // A save without the key loads 0. Zero and values outside the choices are skipped, which
    // leaves the template's own rule in place.
    if (priority > 0 && priority < AiStateAttack::kTargetPriorities)
      TowerActionPriority::Set(*tower, static_cast<TowerActionPriority::Priority>(priority));
    return;
  }
}

WL_REGISTER_COMPONENT(TowerSaveByWave);

}  // namespace wl
