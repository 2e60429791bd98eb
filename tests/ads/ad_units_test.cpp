// The game's ad units against a network the test drives: what they ask for, what they log,
// which callbacks run and when the next ad is requested.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_popup.h"
#include "ads/ad_rewand.h"
#include "ads/ad_unit_ids.h"
#include "ads/fake_ad_network.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "uikit/common_lib_toastand_dialog.h"

namespace wl {
namespace {

using testkit::FakeAdNetwork;

// Drives the banner, interstitial and rewarded units through an engine whose ad network is
// replaced by a fake. A test creates a unit and runs one frame, in which the unit makes its first
// request. The fake stores that request, and nothing comes back until the test answers it by index
// or fires an event on the ad. Tests then compare three shared records: the fake's request lists,
// the captured log and the names pushed into `calls`. Since answers arrive inside the test's own
// calls, most results can be checked straight away, without running further frames.
constexpr float kFrame = 1.0f / 60;

// The log capture is a member, so it already listens when SetUp builds the engine. `network` is a
// borrowed pointer: the ads system owns the fake, so the pointer must not be used once the engine
// is gone.
class AdUnitTest : public ::testing::Test {
 protected:
  LogCapture log;
  std::unique_ptr<Engine> engine;
  FakeAdNetwork* network = nullptr;
  std::vector<std::string> calls;

  void SetUp() override {
    Log::SetEcho(false);
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
    engine = std::make_unique<Engine>(config);
    auto fake = std::make_unique<FakeAdNetwork>();
    // The raw pointer has to be taken before the move, which leaves `fake` empty. Installing comes
    // after the engine is built and before any unit exists, so the units' first requests reach the
    // fake.
    network = fake.get();
    Ads::Install(std::move(fake));
  }
  void TearDown() override {
    // The engine goes while echo is still off, so whatever is logged during shutdown stays out of
    // the test output.
    engine.reset();
    Log::SetEcho(true);
  }

  /// A unit on its own object, past its first frame.
  template <class T>
  T* Unit() {
    // AddComponent alone requests nothing the tests rely on; the frame that follows runs the
    // unit's start-up work. A test that must change a field before start-up creates the object
    // itself instead of calling this.
    T* unit = engine->world().CreateObject("Ads")->AddComponent<T>();
    engine->Frame(kFrame);
    return unit;
  }
  std::function<void()> Note(const std::string& what) {
    // Copies the name but keeps a pointer to the fixture, so the callback may run long after Note
    // returns, though not after the test ends.
    return [this, what] { calls.push_back(what); };
  }
  // Gives whole lines for counting exact matches, where `log.Contains` can tell only that a text
  // is present.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> out;
    for (const LogLine& l : log.lines()) out.push_back(l.text);
    return out;
  }
};

// --- Unit ids --------------------------------------------------------------------------

TEST_F(AdUnitTest, UnitIdsAreSettingsWithATestAndAProductionSetPerKind) {
  AdUnitIds ids = AdUnitIds::Current();
  EXPECT_EQ(ids.AppID, "app/fixture");
  EXPECT_EQ(ids.RewardedInterstitialAd_ID_Test, "test/rewarded-interstitial");
  struct Case {
    AdFormat format;
    bool test;
    const char* id;
  };
  // The last row expects an empty id although the settings do hold a test id for that format, as
  // checked above: Unit does not hand it out, and the field has to be read directly.
  const Case cases[] = {
      {AdFormat::Banner, true, "test/banner"},
      {AdFormat::Banner, false, "prod/banner"},
      {AdFormat::Interstitial, true, "test/interstitial"},
      {AdFormat::Interstitial, false, "prod/interstitial"},
      {AdFormat::Rewarded, true, "test/rewarded"},
      {AdFormat::Rewarded, false, "prod/rewarded"},
      {AdFormat::RewardedInterstitial, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ids.Unit(c.format, c.test), c.id) << AdFormatName(c.format) << (c.test ? " test" : "");
  // The test-ads switch starts on.
  EXPECT_TRUE(AdUnitIds::UseTestUnits());
  // Without the second argument Unit follows the switch, so with test ads on it gives the same id
  // as the explicit `true` row.
  EXPECT_EQ(ids.Unit(AdFormat::Interstitial), "test/interstitial");
}

TEST_F(AdUnitTest, WithTheTestAdsSwitchOffTheUnitsAskForThePublishersIds) {
  // The switch is static and is read when a unit makes its request, so it must be off before the
  // first frame of these three units.
  CommonLib_ToastandDialog::Debuging = false;
  Unit<AdManager>();
  Unit<Ad_Popup>();
  Unit<Ad_Rewand>();
  // Put back before the checks, because a failing ASSERT returns from the test at once and would
  // leave the switch off for later tests.
  CommonLib_ToastandDialog::Debuging = true;
  EXPECT_EQ(network->banners.at(0)->unitId, "prod/banner");
  // Banners are recorded in their own list, so `loads` holds two entries, in the order the
  // full-screen units were created.
  ASSERT_EQ(network->loads.size(), 2u);
  EXPECT_EQ(network->loads[0].unitId, "prod/interstitial");
  EXPECT_EQ(network->loads[1].unitId, "prod/rewarded");
}

// Uses no fixture because the engine must be built on a different content folder. The missing file
// is no fatal error: the engine still starts, and the ids come back empty with one log message to
// explain it.
TEST(AdUnitIdsMissing, AMissingSettingsFileIsLoggedAndGivesEmptyIds) {
  LogCapture log;
  Log::SetEcho(false);
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures/broken_content";
  Engine engine(config);
  AdUnitIds ids = AdUnitIds::Current();
  EXPECT_TRUE(ids.BannerID_Test.empty());
  EXPECT_TRUE(log.Contains("Ads: no ad unit settings at ads/ad_units.json"));
  Log::SetEcho(true);
}

// --- Banner ------------------------------------------------------------------------------

TEST_F(AdUnitTest, TheBannerStartsTheNetworkAndShowsAtTheBottomOnceLoaded) {
  AdManager* ads = Unit<AdManager>();
  // The fake drops the callback passed to Initialize, so the banner requested here shows that the
  // unit does not wait for the network to report that it is ready.
  EXPECT_EQ(network->initialized, std::vector<std::string>{"app/fixture"});
  ASSERT_EQ(network->banners.size(), 1u);
  testkit::FakeBanner* banner = network->banners[0];
  EXPECT_EQ(banner->unitId, "test/banner");
  EXPECT_EQ(banner->size.width, 320);
  EXPECT_EQ(banner->size.height, 50);
  EXPECT_EQ(banner->position, AdPosition::Bottom);
  EXPECT_EQ(banner->loads, 1);
  EXPECT_FALSE(ads->bannerShowing());
  // The fake's LoadAd just counts, so the test plays the network's part. The unit calls Show in
  // answer to this event, which takes `shows` from 0 to 1.
  banner->onBannerAdLoaded();
  EXPECT_TRUE(ads->bannerShowing());
  EXPECT_EQ(banner->shows, 1);
}

TEST_F(AdUnitTest, WithoutShowBannerAtStartNoBannerUntilAsked) {
  GameObject* go = engine->world().CreateObject("Ads");
  // Must be set between AddComponent and the first frame, since the flag is read at start-up. The
  // network is initialized either way; the flag holds back just the banner.
  go->AddComponent<AdManager>()->ShowBannerAtStart = false;
  engine->Frame(kFrame);
  EXPECT_EQ(network->initialized.size(), 1u);
  EXPECT_TRUE(network->banners.empty());
  go->GetComponent<AdManager>()->RequestBanner();
  EXPECT_EQ(network->banners.size(), 1u);
}

TEST_F(AdUnitTest, WhereTheNetworkServesNoBannersNoneIsRequested) {
  // Set before the unit exists, so it covers both the request at start-up and the explicit one
  // below. Initialization does not depend on it.
  network->servesBanners = false;
  AdManager* ads = Unit<AdManager>();
  ads->RequestBanner();
  EXPECT_TRUE(network->banners.empty());
  EXPECT_EQ(network->initialized.size(), 1u);
}

TEST_F(AdUnitTest, ASecondRequestReplacesTheBannerAndAFailedLoadIsNotRetried) {
  AdManager* ads = Unit<AdManager>();
  testkit::FakeBanner* first = network->banners[0];
  first->onBannerAdLoaded();
  // The unit owns its banner and replaces it here, so `first` must not be touched after this call;
  // the fake's list still contains the old pointer.
  ads->RequestBanner();
  EXPECT_TRUE(log.Contains("Destroying banner view."));
  EXPECT_FALSE(ads->bannerShowing());
  ASSERT_EQ(network->banners.size(), 2u);
  testkit::FakeBanner* second = network->banners[1];
  second->onBannerAdLoadFailed({AdError::kNoFill, "No fill"});
  EXPECT_TRUE(log.Contains("Banner view failed to load an ad with error : No fill"));
  // Leaves time for a retry to show itself. The load count stays at 1 and the failed banner is
  // still the one held, so a new attempt takes another RequestBanner.
  engine->Advance(2);
  EXPECT_EQ(second->loads, 1);
  EXPECT_EQ(ads->banner(), second);
}

TEST_F(AdUnitTest, BannerEventsOnlyLog) {
  Unit<AdManager>();
  // The events are fired without a load first, as their handlers do not depend on the banner being
  // shown. The paid amount is logged as it arrives, so 1500 and USD appear unconverted.
  BannerView& b = *network->banners[0];
  b.onAdPaid({1500, "USD"});
  b.onAdImpressionRecorded();
  b.onAdClicked();
  b.onAdFullScreenContentOpened();
  b.onAdFullScreenContentClosed();
  for (const char* line : {"Banner view paid 1500 USD.", "Banner view recorded an impression.",
                           "Banner view was clicked.", "Banner view full screen content opened.",
                           "Banner view full screen content closed."})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(AdUnitTest, TheBannerGoesWithItsScene) {
  AdManager* ads = Unit<AdManager>();
  ads->DestroyBannerView();
  EXPECT_EQ(ads->banner(), nullptr);
  // The count is read through a shared pointer because the banner object itself may already be
  // freed. It goes to 1 here, stays at 1 on the repeated call, and reaches 2 when the scene is
  // replaced.
  EXPECT_EQ(*network->bannersDestroyed, 1);
  ads->DestroyBannerView();  // nothing left to destroy
  EXPECT_EQ(*network->bannersDestroyed, 1);
  ads->RequestBanner();
  ASSERT_TRUE(engine->world().LoadSceneNow("BusScene", LoadSceneMode::Single));
  EXPECT_EQ(*network->bannersDestroyed, 2);
  int destroying = 0;
  // A comparison adds 1 for a matching line. Two matches for two banners show that neither the
  // repeated destroy nor the request made with no banner held wrote the line.
  for (const std::string& line : LogLines()) destroying += line == "Destroying banner view.";
  EXPECT_EQ(destroying, 2);
}

// --- Interstitial ------------------------------------------------------------------------

TEST_F(AdUnitTest, AnInterstitialLoadsAtTheFirstFrameAndAFailureWaitsForTheNextShow) {
  Ad_Popup* popup = Unit<Ad_Popup>();
  ASSERT_EQ(network->loads.size(), 1u);
  EXPECT_EQ(network->loads[0].unitId, "test/interstitial");
  network->Fail(0, "No fill");
  EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : No fill"));
  EXPECT_FALSE(popup->IsLoaded());
  // Time alone brings no second request. The retry hangs on ShowAd, so a network with no ads is
  // not asked again and again.
  engine->Advance(2);
  EXPECT_EQ(network->loads.size(), 1u);

  // Nothing held: the fail callback at once, a new load, false.
  EXPECT_FALSE(popup->ShowAd(Note("show"), Note("fail")));
  EXPECT_EQ(calls, std::vector<std::string>{"fail"});
  EXPECT_EQ(network->loads.size(), 2u);
}

TEST_F(AdUnitTest, AShownInterstitialRunsItsCallbackAfterTheCloseThenLoadsTheNext) {
  Ad_Popup* popup = Unit<Ad_Popup>();
  // The test shares ownership of the ad, so `destroyed` and `shows` can still be read after the
  // unit has let it go.
  auto ad = network->FillInterstitial(0);
  EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : {ResponseId: r1"));
  EXPECT_TRUE(popup->IsLoaded());
  // True means the ad was handed to the network to show, not that it was watched. The callback
  // waits for the close event, so game code that continues from it does not run beneath the ad.
  EXPECT_TRUE(popup->ShowAd(Note("show"), Note("fail")));
  EXPECT_EQ(ad->shows, 1);
  EXPECT_TRUE(calls.empty());
  ad->onAdFullScreenContentOpened();
  ad->onAdFullScreenContentClosed();
  EXPECT_EQ(calls, std::vector<std::string>{"show"});
  EXPECT_TRUE(ad->destroyed);
  EXPECT_FALSE(popup->IsLoaded());
  EXPECT_EQ(network->loads.size(), 2u);
}

TEST_F(AdUnitTest, AnInterstitialThatFailsToOpenIsKeptForTheNextShow) {
  Ad_Popup* popup = Unit<Ad_Popup>();
  auto ad = network->FillInterstitial(0);
  popup->ShowAd(Note("show"), Note("fail"));
  // Neither callback runs on this path and no load starts, because the ad is still held. The
  // second ShowAd therefore uses the same object, and its show count reaches 2.
  ad->onAdFullScreenContentFailed({AdError::kAlreadyShown, "busy"});
  EXPECT_TRUE(log.Contains("Interstitial ad failed to open full screen content with error : busy"));
  EXPECT_TRUE(popup->IsLoaded());
  EXPECT_EQ(network->loads.size(), 1u);
  EXPECT_TRUE(popup->ShowAd(Note("show"), Note("fail")));
  EXPECT_EQ(ad->shows, 2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AdUnitTest, InterstitialEventsLog) {
  Unit<Ad_Popup>();
  auto ad = network->FillInterstitial(0);
  ad->onAdPaid({250, "EUR"});
  ad->onAdImpressionRecorded();
  ad->onAdClicked();
  ad->onAdFullScreenContentOpened();
  for (const char* line : {"Interstitial ad paid 250 EUR.", "Interstitial ad recorded an impression.",
                           "Interstitial ad was clicked.", "Interstitial ad full screen content opened."})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(AdUnitTest, OnlyTheAnswerToTheLatestLoadIsHeld) {
  Ad_Popup* popup = Unit<Ad_Popup>();
  // Now requests 0 and 1 are both open. The answer to 0 is outdated, so its ad is destroyed rather
  // than held, and the answer to 1 is kept. Without this rule a late answer could replace the
  // newer ad.
  popup->loadAd();  // a second request while the first is out
  auto late = network->FillInterstitial(0);
  EXPECT_TRUE(late->destroyed);
  EXPECT_FALSE(popup->IsLoaded());
  auto current = network->FillInterstitial(1);
  EXPECT_FALSE(current->destroyed);
  EXPECT_TRUE(popup->IsLoaded());
}

// --- Rewarded ----------------------------------------------------------------------------

TEST_F(AdUnitTest, ARewardedAdThatIsNotReadyRunsNoCallbackAndLoadsAgain) {
  Ad_Rewand* rewarded = Unit<Ad_Rewand>();
  EXPECT_TRUE(log.Contains("Loading the rewarded ad."));
  EXPECT_EQ(network->loads[0].unitId, "test/rewarded");
  // Unlike the interstitial, the rewarded unit does not run the fail callback when it has nothing
  // to show; the caller has to look at the returned false.
  EXPECT_FALSE(rewarded->ShowAd(Note("reward"), Note("fail"), Note("closed")));
  EXPECT_EQ(network->loads.size(), 2u);
  // Index 1 is the request made by the failed ShowAd, the latest one. The ad it brings is then
  // refused by CanShowAd, so it is destroyed unshown and request number three goes out.
  auto ad = network->FillRewarded(1);
  ad->canShow = false;  // the network says not now
  EXPECT_FALSE(rewarded->ShowAd(Note("reward"), Note("fail"), Note("closed")));
  EXPECT_EQ(ad->shows, 0);
  EXPECT_TRUE(ad->destroyed);
  EXPECT_EQ(network->loads.size(), 3u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AdUnitTest, WatchedToTheEndTheRewardComesBeforeTheCloseAndTwoLoadsFollow) {
  Ad_Rewand* rewarded = Unit<Ad_Rewand>();
  auto ad = network->FillRewarded(0);
  EXPECT_TRUE(log.Contains("Rewarded ad loaded with response : {ResponseId: r1"));
  ASSERT_TRUE(rewarded->ShowAd(Note("reward"), Note("fail"), Note("closed")));
  EXPECT_EQ(ad->shows, 1);
  // Calls the reward callback that the unit passed to Show. Requests go from 1 to 2 here and to 3
  // on the close, so code that counts loads must expect two per watched ad.
  ad->Earn();
  EXPECT_EQ(network->loads.size(), 2u);  // while the watched ad is still up
  ad->onAdFullScreenContentClosed();
  EXPECT_TRUE(log.Contains("Rewarded ad full screen content closed."));
  EXPECT_EQ(calls, (std::vector<std::string>{"reward", "closed"}));
  EXPECT_EQ(network->loads.size(), 3u);
}

TEST_F(AdUnitTest, ClosedEarlyThereIsNoReward) {
  Ad_Rewand* rewarded = Unit<Ad_Rewand>();
  auto ad = network->FillRewarded(0);
  rewarded->ShowAd(Note("reward"), Note("fail"), Note("closed"));
  // Closing without Earn stands for a player who leaves early. The closed callback still runs, so
  // it must not be taken as proof of a reward, and just one new load follows.
  ad->onAdFullScreenContentClosed();
  EXPECT_EQ(calls, std::vector<std::string>{"closed"});
  EXPECT_EQ(network->loads.size(), 2u);
}

TEST_F(AdUnitTest, ARewardedAdThatFailsToOpenRunsTheFailCallbackAndLoadsAgain) {
  Ad_Rewand* rewarded = Unit<Ad_Rewand>();
  auto ad = network->FillRewarded(0);
  rewarded->ShowAd(Note("reward"), Note("fail"), Note("closed"));
  // Here the rewarded unit differs from the interstitial, which keeps its ad after the same event:
  // this one reports the failure to the caller and requests a replacement.
  ad->onAdFullScreenContentFailed({AdError::kAnotherAdShowing, "another ad is up"});
  EXPECT_TRUE(log.Contains("Rewarded ad failed to open full screen content with error : another ad is up"));
  EXPECT_EQ(calls, std::vector<std::string>{"fail"});
  EXPECT_EQ(network->loads.size(), 2u);
}

TEST_F(AdUnitTest, ARewardedLoadFailureIsLoggedAndNotRetried) {
  Ad_Rewand* rewarded = Unit<Ad_Rewand>();
  network->Fail(0, "Network unreachable");
  EXPECT_TRUE(log.Contains("Rewarded ad failed to load an ad with error : Network unreachable"));
  engine->Advance(2);
  EXPECT_EQ(network->loads.size(), 1u);
  EXPECT_FALSE(rewarded->IsLoaded());
}

TEST_F(AdUnitTest, EmptyCallbacksAreSkipped) {
  Ad_Rewand* rewarded = Unit<Ad_Rewand>();
  auto ad = network->FillRewarded(0);
  // Calling an empty std::function throws, so reaching the end of this test shows that the units
  // check their callbacks on the reward, closed, not-ready and shown paths.
  ASSERT_TRUE(rewarded->ShowAd({}, {}, {}));
  ad->Earn();
  ad->onAdFullScreenContentClosed();
  Ad_Popup* popup = Unit<Ad_Popup>();
  EXPECT_FALSE(popup->ShowAd({}, {}));
  // The latest request must be answered, since an older one would be dropped. Three loads came
  // from the rewarded unit, one from the popup's start and one from its failed ShowAd, so the
  // index is 4.
  auto inter = network->FillInterstitial(network->loads.size() - 1);
  EXPECT_TRUE(popup->ShowAd({}, {}));
  inter->onAdFullScreenContentClosed();
}

TEST_F(AdUnitTest, AUnitDestroyedBeforeItsAnswerLetsTheAdGo) {
  Ad_Popup* popup = Unit<Ad_Popup>();
  Destroy(popup->gameObject());
  // Lets the destruction take effect. The fake still stores the callback the unit gave it, so the
  // answer below arrives with no unit behind it and must release the ad without touching the freed
  // object.
  engine->Frame(kFrame);
  auto ad = network->FillInterstitial(0);
  EXPECT_TRUE(ad->destroyed);
}

}  // namespace
}  // namespace wl
