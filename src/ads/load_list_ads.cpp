/*
 * Gets the list of promoted apps and prepares it for the screens. Awake claims the single instance
 * and the content address, then Start settles the final address and sends the request. OnList
 * passes a good answer to Processjson, and failures go to UseKeptList. Both routes end in Show,
 * which filters and shuffles the apps before it raises isListAppLoaded.
 */
#include "ads/load_list_ads.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "ads/app_list_reader.h"
#include "ads/promo_cache.h"
#include "ads/sevice.h"
#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/web/http.h"

namespace wl {

std::string LoadListAds::hostName;
bool LoadListAds::isListAppLoaded = false;
Ref<LoadListAds> LoadListAds::instane;

namespace {

int DayOfMonth() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

// A new engine is a new run: no list yet.
[[maybe_unused]] const bool registered = EngineSystems::Register(0, [](Engine&) {
  LoadListAds::isListAppLoaded = false;
  LoadListAds::hostName.clear();
  return std::unique_ptr<EngineSystem>();
});

}  // namespace

void LoadListAds::Awake() {
  if (instane && instane.get() != this) {
    // Start tests this flag, so a duplicate sends no request even if Start still runs before the
    // object is gone.
    duplicate_ = true;
    Destroy(gameObject());
    return;
  }
  instane = Ref<LoadListAds>(this);
  isListAppLoaded = false;
  hostName = address;
  DontDestroyOnLoad(gameObject());
}

void LoadListAds::Start() {
  if (duplicate_) return;
  const std::string preferred = PlayerPrefs::GetString(kAddressPreference, "");
  if (!preferred.empty()) hostName = preferred;
  if (hostName.empty()) {
    UseKeptList("no list address is set");
    return;
  }
  Ref<LoadListAds> self(this);
  request_ = Http::Get(hostName, kTimeoutSeconds, [self](const HttpResponse& response) {
    if (LoadListAds* loader = self.get()) loader->OnList(response);
  });
}

void LoadListAds::OnDestroy() {
  if (request_) Http::Cancel(request_);
  request_ = 0;
}

void LoadListAds::OnList(const HttpResponse& response) {
  // The request has ended, so OnDestroy must not cancel its id.
  request_ = 0;
  if (!response.Ok()) {
    UseKeptList(response.error.empty() ? std::string(ToString(response.result)) : response.error);
    return;
  }
  if (!Processjson(response.text)) UseKeptList("the answer is no apps list");
}

bool LoadListAds::Processjson(std::string_view body) {
  AppListReader::Result list = AppListReader::Read(body);
  if (!list.ok) {
    Log::Warning("Apps list: " + list.error);
    return false;
  }
  // Saved before Show takes the vector over, and unfiltered: an app hidden now because it is
  // installed can appear from the kept list after it is removed. An empty list also counts as good
  // and replaces the kept one.
  PromoCache::SaveList(list.apps);
  Show(std::move(list.apps), "web");
  return true;
}

void LoadListAds::UseKeptList(const std::string& why) {
  std::optional<std::vector<App>> kept = PromoCache::LoadList();
  Log::Warning("Apps list not downloaded (" + why + "); " +
               (kept ? "showing the kept list" : "nothing to show"));
  if (kept) Show(std::move(*kept), "cache");
}

void LoadListAds::Show(std::vector<App> apps, const char* source) {
  AppData data;
  data.id = DayOfMonth();
  for (App& app : apps) {
    if (app.package == Sevice::packageName) continue;
    // The first test covers an unset isAppInstalled; no app is then dropped as installed.
    if (Sevice::isAppInstalled && Sevice::isAppInstalled(app.package)) continue;
    data.listApp.push_back(std::move(app));
  }
  appData_ = std::move(data);
  // Needs appData_ to be set already, as it returns at once without it.
  ShuffleListAPP();
  source_ = source;
  isListAppLoaded = true;
  Log::Info("Apps list: " + std::to_string(appData_->listApp.size()) + " apps from " + source_);
}

void LoadListAds::ShuffleListAPP() {
  if (!appData_) return;
  std::vector<App>& list = appData_->listApp;
  const int n = static_cast<int>(list.size());
  // Slot i swaps with itself or a later slot, so earlier slots are final. For n = 3 the picks come
  // from 0 to 2, then 1 to 2, then 2 alone.
  for (int i = 0; i < n; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random::Range(i, n))]);
}

WL_REGISTER_COMPONENT(LoadListAds);

}  // namespace wl
