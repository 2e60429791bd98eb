#include "ads/sevice.h"

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/store_page.h"

namespace wl {

RuntimePlatform Sevice::platform = RuntimePlatform::Other;
std::function<bool(const std::string&)> Sevice::isAppInstalled;

namespace {

std::string UrlPart(const std::string& text) {
  // Only the developer name needs this (it has a space); packages are letters, digits, '.'
  // and '_' by the time they get here.
  std::string out;
  for (char c : text) out += c == ' ' ? std::string("%20") : std::string(1, c);
  return out;
}

}  // namespace

std::string Sevice::GetAppLink(const std::string& package, bool native) {
  return GetAppLink(platform, package, native);
}

std::string Sevice::GetAppLink(RuntimePlatform on, const std::string& package, bool native) {
  const std::string id = package.empty() ? std::string(packageName) : package;
  switch (on) {
    case RuntimePlatform::Android:
      return native ? "market://details?id=" + id : androidStorePage + id;
    case RuntimePlatform::IPhonePlayer:
      return native ? std::string("itms-apps://itunes.apple.com/app/id") + ios_AppID
                    : std::string(iosWebPage);
    case RuntimePlatform::Other:
      break;
  }
  return package.empty() ? std::string(StorePage::kPublisherPage) : androidStorePage + package;
}

std::string Sevice::GetDevLink(RuntimePlatform on) {
  const std::string dev = UrlPart(CommonLib_ToastandDialog::DevName);
  switch (on) {
    case RuntimePlatform::Android:
      return androidDevPage + dev;
    case RuntimePlatform::IPhonePlayer:
      return "itms-apps://itunes.apple.com/app/id" + dev;
    case RuntimePlatform::Other:
      break;
  }
  return publisherSite;
}

void Sevice::RateIt() { OpenLink(GetAppLink("")); }

void Sevice::MoreGameClick() { OpenLink(GetDevLink(platform)); }

bool Sevice::OpenLink(const std::string& url) {
  if (url.empty()) return false;
  const bool openable = Application::IsOpenableUrl(url);
  Application::OpenURL(url);  // opens it, or logs the refusal
  return openable;
}

void Sevice::ResetRun() {
  platform = RuntimePlatform::Other;
  isAppInstalled = nullptr;
  // The settings and rate dialogs open this game's page as the store links build it.
  StorePage::link = [] { return GetAppLink(""); };
}

namespace {
// A new engine is a new run of the game.
[[maybe_unused]] const bool registered = EngineSystems::Register(0, [](Engine&) {
  Sevice::ResetRun();
  return std::unique_ptr<EngineSystem>();
});
}  // namespace

}  // namespace wl
