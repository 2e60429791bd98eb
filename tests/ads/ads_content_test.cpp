// The authored house ads and ad settings: every unit id the game asks for is a unit of the
// network with the right format, every creative has its art and its words in every
// language, and the main menu puts the banner up and keeps both full-screen ads loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "ads/ad_popup.h"
#include "ads/ad_rewand.h"
#include "ads/ad_unit_ids.h"
#include "platform/ads/house_ad_network.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/lang/languages.h"
#include "platform/storage/temp_folder.h"

namespace wl {
namespace {

// Runs the engine on the game's real content with the house ad network in place, so the checks
// cover authored data rather than a fake. The first two tests walk the catalog and the settings
// and look up what they refer to: units, art, words and templates. The last one loads the main
// menu, lets time pass so that the network answers by itself, and then moves to another scene.
// Saved data goes to a temporary folder, which has to outlive the engine.
class AdsContentTest : public test::TempFolderTest {
 protected:
  std::unique_ptr<Engine> engine;
  void SetUp() override {
    // The base goes first because the engine config below needs its `data` folder. TearDown runs
    // the other way round, so the engine is gone before the folder is cleaned up.
    TempFolderTest::SetUp();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    config.dataDir = data.string();
    engine = std::make_unique<Engine>(config);
  }
  void TearDown() override {
    engine.reset();
    TempFolderTest::TearDown();
  }
  // The cast is to a reference, so if another network were installed it would throw std::bad_cast
  // and fail the test instead of returning null.
  HouseAdNetwork& house() { return dynamic_cast<HouseAdNetwork&>(Ads::Network()); }
};

TEST_F(AdsContentTest, EverySettingNamesAUnitOfItsFormatInItsSet) {
  AdUnitIds ids = AdUnitIds::Current();
  EXPECT_FALSE(ids.AppID.empty());
  const HouseAdsCatalog& catalog = house().catalog();
  // Three formats in two sets give six lookups. Comparing `test` as well as the format catches a
  // production id that was entered in the test field, or the reverse.
  for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
    for (bool test : {true, false}) {
      const std::string& id = ids.Unit(format, test);
      SCOPED_TRACE(id);
      const HouseAdsCatalog::Unit* unit = catalog.FindUnit(id);
      ASSERT_NE(unit, nullptr);
      EXPECT_EQ(unit->format, format);
      EXPECT_EQ(unit->test, test);
    }
  // Read from its field rather than through Unit, as this format stands outside the loop above.
  const HouseAdsCatalog::Unit* unused = catalog.FindUnit(ids.RewardedInterstitialAd_ID_Test);
  ASSERT_NE(unused, nullptr);
  EXPECT_EQ(unused->format, AdFormat::RewardedInterstitial);
}

TEST_F(AdsContentTest, EveryCreativeHasItsArtAndItsWordsInEveryLanguage) {
  const HouseAdsCatalog& catalog = house().catalog();
  Localization& tables = Languages::Get();
  for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    int serving = 0;
    for (const HouseCreative& c : catalog.creatives)
      for (AdFormat f : c.formats) serving += f == format;
    EXPECT_GE(serving, 2) << AdFormatName(format) << ": the player should not see one ad only";
  }
  for (const HouseCreative& c : catalog.creatives) {
    SCOPED_TRACE(c.id);
    EXPECT_TRUE(engine->resources().Exists(c.art, ".svg")) << c.art;
    for (const LanguageInfo& language : tables.Languages()) {
      // HasWord looks in the language that is set, so the switch must succeed before the words are
      // checked. The creative's title and text are word keys, not the words shown to the player.
      ASSERT_TRUE(tables.SetLanguage(language.code));
      for (const std::string& word : {c.title, c.text, std::string("AdLabel"), std::string("AdTestBadge"),
                                      std::string("AdRewardIn"), std::string("AdRewardEarned")})
        EXPECT_TRUE(tables.HasWord(word)) << word << " in " << language.code;
    }
  }
  // The loop leaves the last language selected, so English is set again before the templates are
  // loaded.
  tables.SetLanguage("en");
  for (const std::string& path : {catalog.fullScreenTemplate, catalog.bannerTemplate})
    EXPECT_NE(engine->resources().LoadTemplate(path), nullptr) << path;
}

TEST_F(AdsContentTest, TheMenuShowsTheBannerAndKeepsBothFullScreenAdsLoaded) {
  ASSERT_TRUE(engine->world().LoadSceneNow("MainMenu", LoadSceneMode::Single));
  // The house network answers without help from the test, but not necessarily within the scene
  // load, so some time has to pass before the banner shows and both ads are held.
  engine->Advance(1);
  auto* banner = FindObjectOfType<AdManager>();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->bannerShowing());
  ASSERT_NE(banner->banner(), nullptr);
  EXPECT_TRUE(banner->banner()->IsShowing());
  // Looks for the banner's object in the world, which shows that something was really built and
  // not just that the unit says so.
  EXPECT_NE(GameObject::Find("HouseAdBanner"), nullptr);
  auto* popup = FindObjectOfType<Ad_Popup>();
  auto* rewarded = FindObjectOfType<Ad_Rewand>();
  ASSERT_TRUE(popup && rewarded);
  EXPECT_TRUE(popup->IsLoaded());
  EXPECT_TRUE(rewarded->IsLoaded());

  // A battle carries no ad units: the banner goes with the menu.
  ASSERT_TRUE(engine->world().LoadSceneNow("LoadingGamePlay", LoadSceneMode::Single));
  // One frame lets the removal finish before the lookup. The pointers found in the menu belong to
  // the replaced scene and must not be used from here on.
  engine->Frame(1.0f / 60);
  EXPECT_EQ(GameObject::Find("HouseAdBanner"), nullptr);
}

}  // namespace
}  // namespace wl
