/*
 * Writes the mode and the map to PlayerPrefs before loading the next scene; an empty scene name
 * leaves the stored choice untouched.
 */
#include "progress/quick_play.h"

#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"

namespace wl {

void QuickPlay::Play() {
  if (scene.empty()) return;
  PlayerPrefs::SetInt("EndlessMode", endless ? 1 : 0);
  PlayerPrefs::SetString("LoadingGamePlay", scene);
  if (World* world = World::Current()) world->LoadScene("LoadingGamePlay", LoadSceneMode::Single);
}

WL_REGISTER_COMPONENT(QuickPlay);

}  // namespace wl
