#pragma once
// What a map scene must hold for its battle to work, checked on the scene's objects as the
// content checker builds them: a new map that lacks one of these still loads, and would
// only show the fault in play (silent, never starting, never ending, without a HUD).

#include <functional>
#include <string>
#include <vector>

namespace wl {

class GameObject;

class BattleSceneCheck {
 public:
  /// Whether the scene is a map: named "Map" followed by a number, or holding a LevelManager.
  static bool IsMapScene(const std::string& sceneName, const std::vector<GameObject*>& roots);
  /// One line per missing piece, each naming `sceneName`: the level manager, the waves
  /// info, the audio manager, the music, a spawn point, a capture point and the interface
  /// scene (named by the level manager; `sceneExists` tells whether the content has it).
  static std::vector<std::string> Problems(const std::string& sceneName,
                                           const std::vector<GameObject*>& roots,
                                           const std::function<bool(const std::string&)>& sceneExists);
};

}  // namespace wl
