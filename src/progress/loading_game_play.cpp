#include "progress/loading_game_play.h"

#include <string>

#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"

namespace wl {

void LoadingGamePlay::Start() {
  StartRoutine(Load(PlayerPrefs::GetString(kScenePreference, kDefaultScene)));
}

Routine LoadingGamePlay::Load(std::string scene) {
  co_await WaitSeconds(delay);
  if (World* world = World::Current()) world->LoadScene(scene, LoadSceneMode::Single);
}

WL_REGISTER_COMPONENT(LoadingGamePlay);

}  // namespace wl
