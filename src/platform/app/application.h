#pragma once
// What the game asks of the application around it: open an address (a store page, a web
// link) and quit. Headless runs and tests open nothing; every request is written to the
// log, so scripts and tests can see it.

#include <string>

namespace wl {

class Application {
 public:
  /// Opens `url` with the platform (the browser or store app) when the engine has a window;
  /// always logs "Open URL: <url>". An empty address is ignored.
  static void OpenURL(const std::string& url);
  /// Asks the current engine to stop after this frame; logs "Application quit requested".
  static void Quit();
  /// The application's version string ("0.1.0"), as the build names it.
  static std::string version();
};

}  // namespace wl
