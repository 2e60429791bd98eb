#pragma once
// The house ad network: our own ads, promoting the game's own content, served from the
// content folder instead of an ad server. It behaves like a store SDK so the game's ad
// units meet the same states: a load takes a moment of real time and may fail (unknown
// unit, wrong format, no fill, or an injected failure); a full-screen ad covers the game
// with its art, a title, a text and a close button, and stops the game clock while it is
// up; a rewarded ad pays only once its countdown has run out; banners sit at the screen's
// edge. Both the close button and the back key close a full-screen ad.
//
// Content (resource paths in the content folder):
//   ads/house_ads.json   the catalogue: unit ids and their formats (test units show a
//                        "Test ad" badge), creatives per format (art, title and text words),
//                        the load time, the rewarded countdown and reward, the screens
//   the full-screen template: parts "Card" (a Button: a tap on the ad is a click),
//                        "Card/Art" (Image), "Card/Title", "Card/Text", "Card/Countdown"
//                        (Labels), "Card/TestBadge", "Card/Close" (Button)
//   the banner template: part "Strip" (RectTransform anchored at the bottom centre, and a
//                        Button), "Strip/Art", "Strip/Text", "Strip/TestBadge"
// Missing parts are skipped; a missing catalogue fails every load and is logged once.
//
// No impression earns anything: the paid events never fire.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/ad_network.h"

namespace wl {

class Engine;
class GameObject;

/// One ad of the catalogue.
struct HouseCreative {
  std::string id;
  std::vector<AdFormat> formats;
  /// Image resource path ("art/ads/endless_mode").
  std::string art;
  /// Word ids of the language tables.
  std::string title, text;
};

struct HouseAdsCatalog {
  struct Unit {
    std::string id;
    AdFormat format = AdFormat::Banner;
    bool test = false;
  };
  std::vector<Unit> units;
  std::vector<HouseCreative> creatives;
  /// Real seconds from a load request to its answer.
  float loadSeconds = 0.4f;
  /// Real seconds a rewarded ad must stay up before it pays.
  float watchSeconds = 5;
  Reward reward{"Reward", 1};
  std::string fullScreenTemplate = "templates/ads/HouseAdFullScreen";
  std::string bannerTemplate = "templates/ads/HouseAdBanner";

  const Unit* FindUnit(const std::string& id) const;
  /// Reads a catalogue document; unknown formats are reported in `errors`.
  static HouseAdsCatalog FromJson(const nlohmann::json& doc, std::vector<std::string>& errors);
};

class HouseAdNetwork : public AdNetwork {
 public:
  /// Reference pixels of the 1920 × 1080 interface per density-independent pixel: a banner
  /// 50 dp high is as tall on the reference screen as on a phone 411 dp high.
  static constexpr float kReferencePixelsPerDp = 2.625f;
  static constexpr const char* kCatalogPath = "ads/house_ads";

  /// Reads the catalogue of the engine's content folder.
  explicit HouseAdNetwork(Engine& engine);
  ~HouseAdNetwork() override;

  void Initialize(const std::string& appId, std::function<void()> done) override;
  bool ServesBanners() const override { return true; }
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                        InterstitialLoaded done) override;
  void LoadRewarded(const std::string& unitId, const AdRequest& request,
                    RewardedLoaded done) override;
  void Poll() override;
  bool IsShowingFullScreen() const override;
  bool HandleBack() override;

  /// The next `count` loads (of any format) fail with `error`: tests and scripts.
  void FailNextLoads(int count, AdError error);
  /// The screen object of the full-screen ad that is up, else null.
  GameObject* fullScreenObject() const;
  /// Closes the full-screen ad as its close button does; false when none is up.
  bool CloseFullScreen();
  const HouseAdsCatalog& catalog() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace wl
