#pragma once
// The real main menu over a fake web: the list and icons answer from a table, links are
// recorded instead of opened, and the data folder is a fresh temporary one.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/load_list_ads.h"
#include "ads/main_menu_ads.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/temp_folder.h"
#include "platform/web/fake_transport.h"
#include "platform/web/http.h"

namespace wl::promotest {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr const char* kListUrl = "https://brindlecove.games/base/game1.txt";

/// A 3 x 2 PNG.
inline std::string Png() {
  const unsigned char bytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9D,
      0x74, 0x66, 0x1A, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38,
      0xA1, 0xA1, 0xF1, 0x1F, 0x86, 0x19, 0x90, 0x39, 0x00, 0xA1, 0x2D, 0x0C, 0x8B, 0x3F, 0x86,
      0xCA, 0xB6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

/// The same PNG claiming to be 4000 x 4000 pixels in its header.
inline std::string HugePng() {
  std::string png = Png();
  const unsigned char side[] = {0x00, 0x00, 0x0F, 0xA0};
  for (int i = 0; i < 4; ++i) png[16 + i] = png[20 + i] = static_cast<char>(side[i]);
  return png;
}

/// A JPEG frame header saying 16 x 16 pixels, then an SVG 30000 pixels a side: a decoder
/// that guesses the kind from the bytes finds the SVG.
inline std::string SvgDisguisedAsJpeg() {
  const unsigned char sof[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10,
                               0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
  return std::string(reinterpret_cast<const char*>(sof), sizeof sof) +
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">)"
         R"(<rect width="30000" height="30000" fill="red"/></svg>)";
}

inline std::string IconUrl(const std::string& key) { return "https://cdn.brindlecove.games/" + key + ".png"; }

/// One list entry as the server writes it.
inline std::string Entry(int id, const std::string& package, const std::string& name = "") {
  return R"({"id": ")" + std::to_string(id) + R"(", "name1": ")" + (name.empty() ? package : name) +
         R"(", "packageName": ")" + package + R"(", "icon": ")" + IconUrl(package) +
         R"(", "priority": 0})";
}

inline std::string ListDoc(const std::vector<std::string>& entries) {
  std::string s = R"({"appsads": [)";
  for (size_t i = 0; i < entries.size(); ++i) s += (i ? ", " : "") + entries[i];
  return s + "]}";
}

/// "com.test.app<i>" for i = 1 … n.
inline std::vector<std::string> Apps(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(Entry(i, "com.test.app" + std::to_string(i), "App " + std::to_string(i)));
  return out;
}

class PromoTest : public test::TempFolderTest {
 protected:
  std::unique_ptr<Engine> engine;
  FakeTransport* web = nullptr;
  std::vector<std::string> opened;

  void TearDown() override {
    engine.reset();
    TempFolderTest::TearDown();
  }

  /// A new run of the game: a new engine on the same data folder, a fresh fake web (with
  /// every icon of `icons` answering), and the main menu loaded (not yet started).
  void NewRun(uint64_t seed = 7) {
    engine.reset();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    config.dataDir = data.string();
    config.seed = seed;
    engine = std::make_unique<Engine>(config);
    auto transport = std::make_unique<FakeTransport>();
    web = transport.get();
    Http::Install(std::make_unique<HttpService>(std::move(transport)));
    opened.clear();
    Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    ASSERT_TRUE(engine->world().LoadSceneNow("MainMenu", LoadSceneMode::Single));
  }
  void ServeIcons(int n) {
    for (int i = 1; i <= n; ++i) web->SetBody(IconUrl("com.test.app" + std::to_string(i)), Png());
  }
  void Run(float seconds) { engine->Advance(seconds, kFrame); }

  LoadListAds* Loader() { return LoadListAds::instane.get(); }
  std::vector<std::string> Packages() {
    std::vector<std::string> out;
    if (Loader() && Loader()->Appdata())
      for (const App& a : Loader()->Appdata()->listApp) out.push_back(a.package);
    return out;
  }
  MainMenuAds* Strip() {
    GameObject* go = GameObject::Find("AppsStrip");
    return go ? go->GetComponent<MainMenuAds>() : nullptr;
  }
  GameObject* Slot(int i) { return Strip()->listApp[static_cast<size_t>(i)].get(); }
  size_t ImageRequests() const {
    size_t n = 0;
    for (const auto& r : web->requested()) n += r.url.find(".png") != std::string::npos;
    return n;
  }
};

}  // namespace wl::promotest
