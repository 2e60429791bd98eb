#pragma once
// Store links: an app's page in the store of the platform the game runs on (or this game's
// own page, for rating) and the publisher's developer page, and the buttons that open them.
// Every address opened goes through Sevice::OpenLink, which opens only what
// Application::IsOpenableUrl allows.

#include <functional>
#include <string>

namespace wl {

/// The platform kinds the store links tell apart.
enum class RuntimePlatform { Android, IPhonePlayer, Other };

class Sevice {
 public:
  // Settings. The values are ours (the publisher is Brindlecove Games).
  /// This game's own package identifier.
  static constexpr const char* packageName = "com.brindlecove.wardline";
  /// The publisher's web site, for platforms without a store of their own.
  static constexpr const char* publisherSite = "https://brindlecove.games";
  /// The iOS store's page shown when the store app cannot be used.
  static constexpr const char* iosWebPage = "https://apps.apple.com/developer/brindlecove-games";
  /// The game's iOS app id; empty while the game is not in the iOS store.
  static constexpr const char* ios_AppID = "";
  static constexpr const char* androidStorePage = "https://play.google.com/store/apps/details?id=";
  static constexpr const char* androidDevPage = "https://play.google.com/store/apps/developer?id=";
  /// The application's version text.
  static constexpr const char* versionName = "0.1.0";

  /// The platform the game runs on: Other on the desktop. Tests may change it.
  static RuntimePlatform platform;
  /// Whether an app is installed on this device; the promoted list leaves installed apps
  /// out. The desktop cannot tell, so by default nothing is installed. Tests replace it.
  static std::function<bool(const std::string& package)> isAppInstalled;

  /// The store link of `package` (this game when empty) on the current platform.
  static std::string GetAppLink(const std::string& package, bool native = true);
  /// Android: "market://details?id=" + package (native) or the store's web page; iOS:
  /// "itms-apps://itunes.apple.com/app/id" + ios_AppID (native) or iosWebPage; any other
  /// platform: the Android store's web page of `package` (the apps we promote are Android
  /// apps, and a desktop browser shows that page), or this game's page on the publisher's
  /// site (StorePage::kPublisherPage) when `package` is empty.
  static std::string GetAppLink(RuntimePlatform platform, const std::string& package,
                                bool native = true);
  /// The publisher's developer page: the Android store's developer page of DevName, the iOS
  /// store's "itms-apps://itunes.apple.com/app/id" + DevName, or the publisher's site.
  static std::string GetDevLink(RuntimePlatform platform);
  /// Opens GetAppLink of this game when not empty.
  static void RateIt();
  /// Opens GetDevLink of the current platform when not empty.
  static void MoreGameClick();
  static std::string getVetsionName() { return versionName; }

  /// Opens `url` through the platform when Application::IsOpenableUrl allows it; returns
  /// whether it was handed over (an empty or refused address opens nothing).
  static bool OpenLink(const std::string& url);

  /// Back to the defaults (a new engine does this).
  static void ResetRun();
};

}  // namespace wl
