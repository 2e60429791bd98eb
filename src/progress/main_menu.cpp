#include "progress/main_menu.h"

#include "ads/dialog_apps.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"

namespace wl {

void MainMenu::Awake() {
  // Each visit of the menu opens the level choice on the newest map again.
  PlayerPrefs::SetInt(Page_InSession, -1);
}

void MainMenu::Go(const std::string& name) {
  if (World* world = World::Current()) world->LoadScene(name, LoadSceneMode::Single);
}

void MainMenu::ShowDialogApp() { DialogApps::show(); }

WL_REGISTER_COMPONENT(MainMenu);

}  // namespace wl
