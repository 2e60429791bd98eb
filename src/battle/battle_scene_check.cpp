/*
 * Searches the object trees under a scene's roots and turns each unmet requirement into one line
 * of text, so an empty list means every check here passed. Problems does not ask IsMapScene first;
 * it judges whatever roots it is given.
 */
#include "battle/battle_scene_check.h"

#include <cctype>

#include "audio/audio_manager.h"
#include "battle/capture_point.h"
#include "battle/level_manager.h"
#include "battle/spawn_point.h"
#include "battle/waves_info.h"
#include "platform/audio/playlist_controller.h"
#include "platform/core/game_object.h"

namespace wl {

namespace {

template <class T>
std::vector<T*> All(const std::vector<GameObject*>& roots) {
  // Results follow the order of the roots, none of which may be null.
  std::vector<T*> out;
  for (GameObject* root : roots)
    for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
  return out;
}

bool IsMapName(const std::string& name) {
  // Searching back from position 0 can match only at the start, which makes this a prefix test.
  // "Map12" passes; "Map", "Map1b" and "MyMap1" fail.
  if (name.rfind("Map", 0) != 0 || name.size() == 3) return false;
  for (size_t i = 3; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

}  // namespace

bool BattleSceneCheck::IsMapScene(const std::string& sceneName, const std::vector<GameObject*>& roots) {
  return IsMapName(sceneName) || !All<LevelManager>(roots).empty();
}

std::vector<std::string> BattleSceneCheck::Problems(
    const std::string& sceneName, const std::vector<GameObject*>& roots,
    const std::function<bool(const std::string&)>& sceneExists) {
  std::vector<std::string> out;
  auto missing = [&](const std::string& what) {
    out.push_back("map scene " + sceneName + " has no " + what);
  };
  std::vector<LevelManager*> levels = All<LevelManager>(roots);
  if (levels.empty()) missing("LevelManager");
  if (All<WavesInfo>(roots).empty()) missing("WavesInfo (the wave timing table)");
  if (All<AudioManager>(roots).empty()) missing("AudioManager (builds, waves, deaths and spells would be silent)");
  bool music = false;
  // One controller with a playlist is enough, even if others have none.
  for (PlaylistController* p : All<PlaylistController>(roots)) music = music || !p->playlist.empty();
  if (!music) missing("music (a PlaylistController with a playlist)");
  if (All<SpawnPoint>(roots).empty()) missing("SpawnPoint");
  if (All<CapturePoint>(roots).empty()) missing("CapturePoint");
  // Each level manager is judged by itself. With none, this loop adds nothing and the interface
  // scene goes unmentioned; `sceneExists` is asked only about names that are not empty.
  for (LevelManager* level : levels) {
    if (level->levelUiSceneName.empty()) missing("interface scene (LevelManager.levelUiSceneName is empty)");
    else if (!sceneExists(level->levelUiSceneName))
      out.push_back("map scene " + sceneName + ": its interface scene \"" + level->levelUiSceneName +
                    "\" does not exist");
  }
  return out;
}

}  // namespace wl
