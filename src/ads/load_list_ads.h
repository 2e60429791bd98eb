#pragma once
// Downloads the promoted-apps list once per run and keeps it for the promotion screens.
//
// The first LoadListAds registers itself and survives scene changes; a later copy (the main
// menu loaded again) removes itself, so the list is fetched once per run. At its first
// frame it GETs the list's address: `hostName` from content, replaced by the preference
// "AppsListUrl" when that holds an address (a developer's or a test's server). A good list
// is kept in the data folder; when the download fails, times out or brings no list, the
// kept list is shown instead (nothing when there is none) and the kept one stays as it was.
// There is no retry within a run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ads/app_data.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/web/http_response.h"

namespace wl {

class LoadListAds : public Component {
 public:
  static constexpr const char* kAddressPreference = "AppsListUrl";
  /// A list that has not arrived by then is given up for this run.
  static constexpr double kTimeoutSeconds = 10;

  /// The list's address in use (the registered component's setting).
  static std::string hostName;
  /// True once a list (downloaded or kept) has been processed in this run.
  static bool isListAppLoaded;
  static Ref<LoadListAds> instane;

  /// The list's address, set in content.
  std::string address;

  /// The promoted apps, in the order to show them; null until a list was processed.
  const AppData* Appdata() const { return appData_ ? &*appData_ : nullptr; }
  /// Where the list shown came from: "web", "cache", or "" while there is none.
  const std::string& source() const { return source_; }

  /// Reads a downloaded list: keeps it in the data folder, drops this game and installed
  /// apps, shuffles the rest, and makes it the list shown. False (nothing changed) when
  /// `body` is not a list document.
  bool Processjson(std::string_view body);
  /// Fisher-Yates shuffle of the list with the game's seeded random source.
  void ShuffleListAPP();

  static void Describe(TypeBuilder<LoadListAds>& t) {
    t.Field("hostName", &LoadListAds::address).State("source", &LoadListAds::source_);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnList(const HttpResponse& response);
  void UseKeptList(const std::string& why);
  void Show(std::vector<App> apps, const char* source);

  std::optional<AppData> appData_;
  std::string source_;
  std::uint64_t request_ = 0;
  bool duplicate_ = false;
};

}  // namespace wl
