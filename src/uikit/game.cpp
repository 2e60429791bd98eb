/*
 * Keeps one holder object alive across scene loads and destroys the whole object of any later
 * arrival.
 */
#include "uikit/game.h"

#include "platform/core/game_object.h"

namespace wl {

Ref<Game> Game::instance;

void Game::Awake() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

WL_REGISTER_COMPONENT(Game);

}  // namespace wl
