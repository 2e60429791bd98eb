// The house ad network driven as a store SDK would be: loads answered after their time of
// real seconds, screens put up over the game, closed by the player's tap or back key, and
// callbacks always from the frame's poll.

#include "platform/ads/house_ad_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/time_scale.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input.h"

namespace wl {
namespace {

// One frame at 60 a second, and the step Seconds() hands to the engine.
constexpr float kFrame = 1.0f / 60;

// Says whether the back key reached the game in the frames it ran.
class BackKeyWatcher : public Component {
 public:
  // Counts the frames in which Update saw the back key as pressed; it stays 0 as long as an ad
  // keeps the key to itself.
  int seen = 0;

 protected:
  void Update() override {
    if (Input::backPressed()) ++seen;
  }
};

// An engine with a house network installed and a camera in its world. Tests start a load, run
// frames or seconds, then read the answer from a Loaded record and the callbacks from the events
// list.
struct HouseFixture {
  Engine engine;
  // Borrowed, since Ads::Install takes the ownership: good only while this network stays
  // installed.
  HouseAdNetwork* house = nullptr;
  // Kept in firing order, so comparing the whole list also catches callbacks that come twice, too
  // early or unasked.
  std::vector<std::string> events;

  // The config is built inside the initialiser because the engine needs its content folder on
  // construction, before the body below runs.
  explicit HouseFixture(const char* content = WARDLINE_SOURCE_DIR "/tests/fixtures")
      : engine([content] {
          EngineConfig c;
          c.contentDir = content;
          return c;
        }()) {
    auto network = std::make_unique<HouseAdNetwork>(engine);
    // Taken before the move, which leaves the unique_ptr empty.
    house = network.get();
    Ads::Install(std::move(network));
    engine.world().CreateObject("Main Camera")->AddComponent<Camera>();
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(float s) { engine.Advance(s, kFrame); }

  // A template because interstitial and rewarded ads carry the same five callbacks. The handlers
  // capture the fixture, so a watched ad must not report after the fixture is gone.
  template <class Ad>
  void Watch(Ad& ad) {
    ad.onAdImpressionRecorded = [this] { events.push_back("impression"); };
    ad.onAdClicked = [this] { events.push_back("clicked"); };
    ad.onAdFullScreenContentOpened = [this] { events.push_back("opened"); };
    ad.onAdFullScreenContentClosed = [this] { events.push_back("closed"); };
    ad.onAdFullScreenContentFailed = [this](const AdError& e) { events.push_back("failed: " + e.message); };
  }

  // What the load callback delivered. The answers count tells "nothing yet" (0) from a refusal,
  // which leaves both pointers null but counts 1, and it would show a second call.
  struct Loaded {
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    std::optional<AdError> error;
    int answers = 0;
  };
  // Returns at once with an empty record that the callback fills in later. The callback shares
  // ownership of the record, so a late answer has somewhere to go even if the test has dropped its
  // copy.
  std::shared_ptr<Loaded> LoadInterstitial(const std::string& unit) {
    auto out = std::make_shared<Loaded>();
    house->LoadInterstitial(unit, {}, [out](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
      out->interstitial = std::move(ad);
      out->error = e;
      ++out->answers;
    });
    return out;
  }
  std::shared_ptr<Loaded> LoadRewarded(const std::string& unit) {
    auto out = std::make_shared<Loaded>();
    house->LoadRewarded(unit, {}, [out](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
      out->rewarded = std::move(ad);
      out->error = e;
      ++out->answers;
    });
    return out;
  }
  // Waits 0.6 s, which is enough for the fixture catalogue: the load test below finds no answer at
  // 0.4 s and one at 0.6 s. A failed load marks the test as failed but does not stop it, and the
  // caller then gets null.
  std::shared_ptr<InterstitialAd> ReadyInterstitial(const std::string& unit = "test/interstitial") {
    auto l = LoadInterstitial(unit);
    Seconds(0.6f);
    EXPECT_TRUE(l->interstitial) << (l->error ? l->error->message : "no answer");
    return l->interstitial;
  }
  // The path is relative to the ad's full-screen object. Gives null when no ad is up or the part
  // does not exist; an inactive part has to be found too, as tests read activeSelf() from it.
  GameObject* ScreenPart(const char* path) {
    GameObject* screen = house->fullScreenObject();
    Transform* t = screen ? screen->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
};

// An unknown format is reported without spoiling the rest. Unit p/x is dropped whole, as Poster
// was all it had, while creative "a" loses Video and keeps Rewarded. Units get their test flag
// from the section they stand in.
TEST(HouseAdsCatalog, ReadsUnitsCreativesAndTimes) {
  std::vector<std::string> errors;
  auto doc = nlohmann::json::parse(R"({
    "testUnits": {"t/b": "Banner"}, "units": {"p/i": "Interstitial", "p/x": "Poster"},
    "creatives": [{"id": "a", "formats": ["Rewarded", "Video"], "art": "art/a", "title": "T", "text": "X"}],
    "loadSeconds": 1.5, "watchSeconds": 3, "reward": {"type": "Gems", "amount": 2}})");
  HouseAdsCatalog c = HouseAdsCatalog::FromJson(doc, errors);
  ASSERT_EQ(c.units.size(), 2u);
  EXPECT_TRUE(c.FindUnit("t/b")->test);
  EXPECT_EQ(c.FindUnit("p/i")->format, AdFormat::Interstitial);
  EXPECT_FALSE(c.FindUnit("p/i")->test);
  EXPECT_EQ(c.FindUnit("p/x"), nullptr);
  ASSERT_EQ(c.creatives.size(), 1u);
  EXPECT_EQ(c.creatives[0].formats, std::vector<AdFormat>{AdFormat::Rewarded});
  EXPECT_FLOAT_EQ(c.loadSeconds, 1.5f);
  EXPECT_FLOAT_EQ(c.watchSeconds, 3);
  EXPECT_EQ(c.reward.type, "Gems");
  EXPECT_EQ(c.reward.amount, 2);
  // Comparing the whole list fixes the order, units before creatives, and rules out further
  // complaints about the good entries.
  EXPECT_EQ(errors, (std::vector<std::string>{"units/p/x: unknown ad format",
                                              "creatives/a: unknown ad format \"Video\""}));
}

TEST(HouseAdNetworkLoad, AnswersAfterItsLoadTimeFromThePollWithCreativesInTurn) {
  HouseFixture f;
  auto first = f.LoadInterstitial("test/interstitial");
  EXPECT_EQ(first->answers, 0);  // never inside the request
  f.Seconds(0.4f);
  EXPECT_EQ(first->answers, 0);
  f.Seconds(0.2f);
  ASSERT_EQ(first->answers, 1);
  ASSERT_TRUE(first->interstitial);
  EXPECT_FALSE(first->error);
  EXPECT_TRUE(first->interstitial->CanShowAd());
  ResponseInfo info = first->interstitial->GetResponseInfo();
  EXPECT_EQ(info.unitId, "test/interstitial");
  EXPECT_EQ(info.adapter, "HouseAds");
  EXPECT_EQ(info.creativeId, "first");
  EXPECT_NE(info.ToString().find("test/interstitial"), std::string::npos);

  // The load above already took "first", so the turn stands at "second" and wraps round after two
  // creatives. The turn therefore belongs to the network and outlives the single ad.
  std::vector<std::string> creatives;
  for (int i = 0; i < 3; ++i) creatives.push_back(f.ReadyInterstitial()->GetResponseInfo().creativeId);
  EXPECT_EQ(creatives, (std::vector<std::string>{"second", "first", "second"}));
}

// A refusal arrives through the same callback as a success, exactly once, with an error in place
// of the ad. The message names the unit, and on a mismatch both the format it serves and the one
// asked for.
TEST(HouseAdNetworkLoad, RefusalsSayWhy) {
  struct Case {
    const char* unit;
    bool rewarded;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"nobody/knows", false, AdError::kInvalidRequest,
       "Ad unit \"nobody/knows\" is not a house ads unit"},
      {"test/banner", false, AdError::kInvalidRequest,
       "Ad unit \"test/banner\" serves Banner ads, not Interstitial"},
      {"test/interstitial", true, AdError::kInvalidRequest,
       "Ad unit \"test/interstitial\" serves Interstitial ads, not Rewarded"},
      {"", true, AdError::kInvalidRequest, "Ad unit \"\" is not a house ads unit"},
  };
  // Shared by all the rows, so a refused load must also leave the network able to answer the next
  // one.
  HouseFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    auto l = c.rewarded ? f.LoadRewarded(c.unit) : f.LoadInterstitial(c.unit);
    // The wait a good load gets; a refusal must have come by then as well.
    f.Seconds(0.6f);
    ASSERT_EQ(l->answers, 1);
    EXPECT_FALSE(l->interstitial || l->rewarded);
    ASSERT_TRUE(l->error);
    EXPECT_EQ(l->error->code, c.code);
    EXPECT_EQ(l->error->message, c.message);
  }
}

TEST(HouseAdNetworkLoad, InjectedFailuresCountDownThenServiceReturns) {
  HouseFixture f;
  // The count is spent in the order of the requests and across formats: the interstitial a and the
  // rewarded b use up the two failures, so c loads normally.
  f.house->FailNextLoads(2, {AdError::kNetwork, "Network unreachable"});
  auto a = f.LoadInterstitial("test/interstitial");
  auto b = f.LoadRewarded("test/rewarded");
  auto c = f.LoadInterstitial("test/interstitial");
  f.Seconds(0.6f);
  EXPECT_EQ(a->error->message, "Network unreachable");
  EXPECT_EQ(b->error->code, AdError::kNetwork);
  EXPECT_TRUE(c->interstitial);
}

TEST(HouseAdNetworkLoad, WithoutACatalogueEveryLoadFailsAndTheLogSaysWhere) {
  // Must stand before the fixture, because the missing catalogue is logged while the fixture is
  // being built.
  LogCapture log;
  HouseFixture f(WARDLINE_SOURCE_DIR "/tests/fixtures/broken_content");
  EXPECT_TRUE(log.Contains("House ads: no catalogue at ads/house_ads.json"));
  auto l = f.LoadInterstitial("test/interstitial");
  f.Seconds(0.6f);
  ASSERT_TRUE(l->error);
  EXPECT_EQ(l->error->message, "House ads catalogue is missing");
}

TEST(HouseAdNetworkLoad, AFormatWithoutCreativesHasNoFill) {
  HouseFixture f(WARDLINE_SOURCE_DIR "/tests/fixtures/ads_no_fill");
  auto l = f.LoadInterstitial("test/interstitial");
  f.Seconds(0.6f);
  ASSERT_TRUE(l->error);
  // The unit itself is accepted here, so the code is kNoFill and not the kInvalidRequest of an
  // unknown or mismatched unit.
  EXPECT_EQ(l->error->code, AdError::kNoFill);
  EXPECT_EQ(l->error->message, "No fill");
}

// Follows one ad through its whole life: shown, reported by the poll, closed by a tap, and refused
// when shown again. The game clock has to stop and come back along the way.
TEST(HouseAdNetworkShow, AnInterstitialCoversTheGameUntilItsCloseButtonIsTapped) {
  HouseFixture f;
  auto ad = f.ReadyInterstitial();
  f.Watch(*ad);
  GameObject* game = f.engine.world().CreateObject("Game");
  // Any speed other than 1 will do: it lets the check after the close tell a speed that was
  // restored from one merely reset to 1.
  TimeScale::SetSpeed(game, 1.4f);  // a battle at its fast speed
  ad->Show();
  EXPECT_TRUE(f.events.empty());  // reported from the next poll
  ASSERT_TRUE(f.house->IsShowingFullScreen());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);  // the game clock stands under the ad
  EXPECT_EQ(f.ScreenPart("Card/Art")->GetComponent<Image>()->sprite.path(), "art/red_square");
  EXPECT_EQ(f.ScreenPart("Card/Title")->GetComponent<Label>()->text, "One");
  EXPECT_TRUE(f.ScreenPart("Card/TestBadge")->activeSelf());
  // The countdown is part of the card for an interstitial too, but stays switched off.
  EXPECT_FALSE(f.ScreenPart("Card/Countdown")->activeSelf());
  // Showing uses the ad up at once, before any frame has run.
  EXPECT_FALSE(ad->CanShowAd());
  f.Frames(2);
  EXPECT_EQ(f.events, (std::vector<std::string>{"opened", "impression"}));

  // The player's tap, through the interface's pointer pass.
  Vector2 close;
  // Tapping at a screen position, rather than calling Click(), also proves that the pointer finds
  // the close button on top of everything else.
  ASSERT_TRUE(UiInput::ScreenCentre(f.ScreenPart("Card/Close"), close));
  f.engine.GetSystem<InputSystem>()->InjectTap(close);
  f.Frames(3);
  EXPECT_EQ(f.events, (std::vector<std::string>{"opened", "impression", "closed"}));
  EXPECT_FALSE(f.house->IsShowingFullScreen());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.4f);
  EXPECT_EQ(GameObject::Find("HouseAd"), nullptr);

  ad->Show();  // an ad shows once
  f.Frames();
  EXPECT_EQ(f.events.back(), "failed: The ad has already been shown.");
  EXPECT_FALSE(f.house->IsShowingFullScreen());
}

TEST(HouseAdNetworkShow, ATapOnTheAdIsAClickAndAProductionUnitShowsNoTestBadge) {
  HouseFixture f;
  auto ad = f.ReadyInterstitial("prod/interstitial");
  f.Watch(*ad);
  ad->Show();
  EXPECT_FALSE(f.ScreenPart("Card/TestBadge")->activeSelf());
  // The whole card is a button. A click on it is reported but leaves the ad up, so closing remains
  // a step of its own.
  f.ScreenPart("Card")->GetComponent<Button>()->Click();
  f.Frames();
  EXPECT_EQ(f.events, (std::vector<std::string>{"opened", "impression", "clicked"}));
  EXPECT_TRUE(f.house->IsShowingFullScreen());
}

TEST(HouseAdNetworkShow, TheBackKeyClosesTheAdAndNeverReachesTheGame) {
  HouseFixture f;
  auto* watcher = f.engine.world().CreateObject("Game")->AddComponent<BackKeyWatcher>();
  auto ad = f.ReadyInterstitial();
  f.Watch(*ad);
  ad->Show();
  f.Frames();
  InputSystem* input = f.engine.GetSystem<InputSystem>();
  input->InjectKey(Key::Back, true);
  // Puts the release in a later frame than the press, as a real key would.
  input->InjectFrameBreak();
  input->InjectKey(Key::Back, false);
  f.Frames(3);
  EXPECT_EQ(f.events.back(), "closed");
  EXPECT_FALSE(f.house->IsShowingFullScreen());
  // This covers the closing frame too: the press that takes the ad down must not reach the game
  // once the ad is gone.
  EXPECT_EQ(watcher->seen, 0);
  // With no ad up, the back key is the game's again.
  input->InjectKey(Key::Escape, true);
  f.Frames(2);
  // Escape counts as the back key as well. It is held through both frames yet seen once, since
  // backPressed() is true only in the frame of the press.
  EXPECT_EQ(watcher->seen, 1);
}

TEST(HouseAdNetworkShow, OneFullScreenAdAtATimeAndItOutlivesTheScene) {
  HouseFixture f;
  auto a = f.ReadyInterstitial();
  auto b = f.ReadyInterstitial();
  // Only b is watched, so the opening of a leaves no events in the list.
  f.Watch(*b);
  a->Show();
  b->Show();
  f.Frames();
  EXPECT_EQ(f.events, std::vector<std::string>{"failed: Another full-screen ad is showing."});
  EXPECT_TRUE(b->CanShowAd());  // not shown, so still good
  // A Single load replaces the scene, so the ad's object must not go down with the objects of the
  // old one.
  ASSERT_TRUE(f.engine.world().LoadSceneNow("BusScene", LoadSceneMode::Single));
  f.Frames();
  EXPECT_TRUE(f.house->IsShowingFullScreen());
  EXPECT_NE(f.house->fullScreenObject(), nullptr);
  EXPECT_TRUE(f.house->CloseFullScreen());
  // The result says whether there was an ad to close; the second call finds none.
  EXPECT_FALSE(f.house->CloseFullScreen());
}

TEST(HouseAdNetworkShow, AReleasedAdCannotShowButOneOnScreenStillReportsItsClose) {
  LogCapture log;
  HouseFixture f;
  auto early = f.ReadyInterstitial();
  f.Watch(*early);
  early->Destroy();
  EXPECT_FALSE(early->CanShowAd());
  early->Show();
  f.Frames();
  EXPECT_FALSE(f.house->IsShowingFullScreen());
  // Unlike an ad that was already shown, a released one sends no failure event: the log line is
  // the only trace of the refused Show().
  EXPECT_TRUE(f.events.empty());
  EXPECT_TRUE(log.Contains("House ads: a released ad cannot be shown"));

  auto shown = f.ReadyInterstitial();
  f.Watch(*shown);
  shown->Show();
  f.Frames();
  shown->Destroy();  // as a unit that loads its next ad while this one is up
  // Closing after Destroy() is the point here: the ad's handlers must be kept until "closed" has
  // gone out through them.
  f.house->CloseFullScreen();
  f.Frames();
  EXPECT_EQ(f.events, (std::vector<std::string>{"opened", "impression", "closed"}));
  EXPECT_FALSE(shown->onAdFullScreenContentClosed);  // let go once the close is told
}

TEST(HouseAdNetworkRewarded, PaysOnlyOnceTheCountdownHasRunOut) {
  struct Case {
    float watched;
    std::vector<std::string> events;
  };
  // The fixture's countdown starts at 2 seconds, so 1.0 s falls short of it and 2.2 s runs past
  // it. The reward is told before the close.
  const Case cases[] = {
      {1.0f, {"opened", "impression", "closed"}},
      {2.2f, {"opened", "impression", "reward 5 Coins", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched);
    // A new fixture for each row, so neither events nor a half-run countdown carry over.
    HouseFixture f;
    auto l = f.LoadRewarded("test/rewarded");
    f.Seconds(0.6f);
    ASSERT_TRUE(l->rewarded);
    f.Watch(*l->rewarded);
    l->rewarded->Show([&f](const Reward& r) {
      // The cast keeps the text at "5"; std::to_string would give a floating-point amount six
      // decimals.
      f.events.push_back("reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    });
    ASSERT_TRUE(f.ScreenPart("Card/Countdown")->activeSelf());
    EXPECT_EQ(f.ScreenPart("Card/Countdown")->GetComponent<Label>()->text, "Reward in 2");
    f.Seconds(c.watched);
    f.house->CloseFullScreen();
    f.Frames();
    EXPECT_EQ(f.events, c.events);
  }
}

TEST(HouseAdNetworkRewarded, TheCountdownTellsTheSecondsLeftThenThePay) {
  HouseFixture f;
  auto l = f.LoadRewarded("test/rewarded");
  f.Seconds(0.6f);
  // Shown with an empty reward callback, so the payout must cope with having nobody to tell.
  l->rewarded->Show({});
  Label* countdown = f.ScreenPart("Card/Countdown")->GetComponent<Label>();
  f.Seconds(1.2f);
  // Seconds left are rounded up: after 1.2 s of 2, the remaining 0.8 s reads as 1. The next second
  // takes it to 2.2 s, past the end.
  EXPECT_EQ(countdown->text, "Reward in 1");
  f.Seconds(1.0f);
  EXPECT_EQ(countdown->text, "Reward earned!");
}

TEST(HouseAdNetworkBanner, ShowsAtTheChosenEdgeAtTheStandardSizeUntilHiddenOrDestroyed) {
  HouseFixture f;
  auto banner = f.house->CreateBanner("test/banner", AdSize::Banner(), AdPosition::Bottom);
  std::vector<std::string> events;
  banner->onBannerAdLoaded = [&] { events.push_back("loaded"); };
  banner->onAdImpressionRecorded = [&] { events.push_back("impression"); };
  banner->onAdClicked = [&] { events.push_back("clicked"); };
  banner->Show();  // asked before the load: it comes up once loaded
  banner->LoadAd({});
  EXPECT_FALSE(banner->IsShowing());
  f.Seconds(0.6f);
  ASSERT_TRUE(banner->IsShowing());
  GameObject* strip = GameObject::Find("HouseAdBanner")->transform()->Find("Strip")->gameObject();
  auto* rt = strip->GetComponent<RectTransform>();
  // The standard banner is 320 by 50 dp, while sizeDelta is in the interface's reference pixels,
  // hence the factor.
  EXPECT_FLOAT_EQ(rt->sizeDelta.x, 320 * HouseAdNetwork::kReferencePixelsPerDp);
  EXPECT_FLOAT_EQ(rt->sizeDelta.y, 50 * HouseAdNetwork::kReferencePixelsPerDp);
  // 0 is the bottom edge; the test for a top banner expects 1 here.
  EXPECT_FLOAT_EQ(rt->anchorMin.y, 0);
  EXPECT_TRUE(strip->transform()->Find("TestBadge")->gameObject()->activeSelf());
  strip->GetComponent<Button>()->Click();
  f.Frames();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "clicked"}));

  // Hiding removes the banner's object but keeps the loaded ad, so the Show() below brings it back
  // without another LoadAd().
  banner->Hide();
  f.Frames();
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_EQ(GameObject::Find("HouseAdBanner"), nullptr);
  banner->Show();
  f.Frames();
  EXPECT_TRUE(banner->IsShowing());
  banner.reset();  // letting go of the handle takes the banner down
  f.Frames();
  EXPECT_EQ(GameObject::Find("HouseAdBanner"), nullptr);
}

TEST(HouseAdNetworkBanner, ADestroyedBannerReportsNothingAndOnlyTheNewestLoadCounts) {
  HouseFixture f;
  auto top = f.house->CreateBanner("test/banner", AdSize::Banner(), AdPosition::Top);
  int loaded = 0;
  top->onBannerAdLoaded = [&] { ++loaded; };
  top->LoadAd({});
  f.Seconds(0.2f);
  top->LoadAd({});  // the first answer is moot now
  // Runs to 0.8 s from the first request and 0.6 s from the second, so both answers fall due in
  // this wait. A count of 1 means the older one was dropped.
  f.Seconds(0.6f);
  EXPECT_EQ(loaded, 1);
  top->Show();
  f.Frames();
  auto* rt = GameObject::Find("HouseAdBanner")->transform()->Find("Strip")->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rt->anchorMin.y, 1);
  // With the pivot at the top as well, the strip hangs down from the screen's edge instead of
  // straddling it.
  EXPECT_FLOAT_EQ(rt->pivot.y, 1);

  // Leaves a load under way when the banner is destroyed. Its answer would fall due in the wait
  // below and must not raise the count.
  top->LoadAd({});
  top->Destroy();
  f.Seconds(0.6f);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(top->IsShowing());
  EXPECT_EQ(GameObject::Find("HouseAdBanner"), nullptr);

  // A unit of the wrong format is no obstacle to creating the banner; the mismatch is told by the
  // load.
  auto wrong = f.house->CreateBanner("test/interstitial", AdSize::Banner(), AdPosition::Bottom);
  std::string why;
  wrong->onBannerAdLoadFailed = [&](const AdError& e) { why = e.message; };
  wrong->LoadAd({});
  f.Seconds(0.6f);
  EXPECT_EQ(why, "Ad unit \"test/interstitial\" serves Interstitial ads, not Banner");
}

TEST(AdsService, TheHouseNetworkServesUnlessAnotherIsInstalledAndNoneFailsEverything) {
  EngineConfig c;
  c.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  Engine engine(c);
  // The test has installed nothing yet, so this is the network the service falls back on.
  EXPECT_NE(dynamic_cast<HouseAdNetwork*>(&Ads::Network()), nullptr);
  Ads::Install(std::make_unique<NullAdNetwork>());
  // Fetched after Install, which puts the null network in the place of the house one.
  AdNetwork& none = Ads::Network();
  EXPECT_FALSE(none.ServesBanners());
  std::optional<AdError> error;
  none.LoadRewarded("test/rewarded", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
    EXPECT_EQ(ad, nullptr);
    error = e;
  });
  // Even a network that fails everything answers from the frame, not inside the request, so
  // callers can rely on one order of events.
  EXPECT_FALSE(error);
  engine.Frame(kFrame);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "No ad network");
}

}  // namespace
}  // namespace wl
