#pragma once
// What the game asks of the application around it: open an address (a store page, a web
// link) and quit. Headless runs and tests open nothing; every request is written to the
// log, so scripts and tests can see it.

#include <functional>
#include <string>
#include <string_view>

namespace wl {

class Application {
 public:
  /// Hands an address to the platform; returns false when it could not be opened.
  using UrlOpener = std::function<bool(const std::string& url)>;

  /// Opens `url` through the current engine's opener (by default the platform's browser or
  /// store app, and only when the engine has a window); logs "Open URL: <url>". An empty
  /// address is ignored; one that IsOpenableUrl refuses is logged as a warning
  /// ("Refused to open ...") and never reaches the opener.
  static void OpenURL(const std::string& url);
  /// Whether `url` may be handed to the platform: "https://", or the store apps' own
  /// "market://" and "itms-apps://" schemes (lower case), followed by at least one
  /// character and no space, control character, quote or backslash. Anything else (files,
  /// other programs' schemes, text that a shell would split) is refused.
  static bool IsOpenableUrl(std::string_view url);
  /// Replaces the current engine's opener (tests record the addresses). Null restores the
  /// platform's. Without an engine nothing changes.
  static void SetUrlOpener(UrlOpener opener);
  /// Asks the current engine to stop after this frame; logs "Application quit requested".
  static void Quit();
};

}  // namespace wl
