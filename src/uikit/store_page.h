#pragma once
// This game's page in the app store, as the settings and rate dialogs open it. The
// promoted-apps service builds the real store links per platform; it plugs in by setting
// `link`. Until it does, the desktop build opens the publisher's page for the game.

#include <functional>
#include <string>

namespace wl {

class StorePage {
 public:
  static constexpr const char* kPublisherPage = "https://brindlecove.games/wardline";
  /// This game's native store link; empty opens nothing.
  static std::function<std::string()> link;
  /// Opens link() when it is not empty.
  static void Open();
};

}  // namespace wl
