#include "progress/loading_game_play.h"

#include <string>

#include "platform/core/world.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "progress/map_list.h"

namespace wl {

void LoadingGamePlay::Start() {
  StartRoutine(Load(PlayerPrefs::GetString(kScenePreference, kDefaultScene)));
}

Routine LoadingGamePlay::Load(std::string scene) {
  co_await WaitSeconds(delay);
  // A map that is not in the content would leave the player on this screen for good.
  if (!MapList::IsBuilt(scene)) {
    Log::Warning("LoadingGamePlay: no map \"" + scene + "\"; back to the main menu");
    scene = "MainMenu";
  }
  if (World* world = World::Current()) world->LoadScene(scene, LoadSceneMode::Single);
}

WL_REGISTER_COMPONENT(LoadingGamePlay);

}  // namespace wl
