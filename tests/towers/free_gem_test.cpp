// The daily free gems: which stored days count as taken, the offer from the tap through
// the question and the video to the reward, and what the player meets when the video is
// missing, fails, is cut short or pays late, when taps come twice and when the day turns.

#include "towers/free_gem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow_test_kit.h"
#include "platform/ads/ad_network.h"
#include "platform/app/local_clock.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "uikit/dialog_confirm.h"
#include "uikit/dialog_confirm_control.h"
#include "uikit/ui_kit.h"

namespace wl {
namespace {

using flowtest::kFrame;

LocalDateTime At(const char* text) {
  std::optional<LocalDateTime> t = LocalDateTime::Parse(text);
  EXPECT_TRUE(t) << text;
  return t.value_or(LocalDateTime{});
}

// A rewarded ad the test plays: it reports reward, close and failure when told to, in any
// order, as a store SDK may.
class ScriptedRewarded : public RewardedAd {
 public:
  bool CanShowAd() const override { return !shown && !released; }
  ResponseInfo GetResponseInfo() const override { return {"r", "unit", "Scripted", "c"}; }
  void Destroy() override { released = true; }
  void Show(std::function<void(const Reward&)> onReward) override {
    shown = true;
    reward = std::move(onReward);
  }
  void Pay() {
    if (reward) reward(Reward{"Reward", 1});
  }
  void Close() {
    if (onAdFullScreenContentClosed) onAdFullScreenContentClosed();
  }
  void FailToOpen() {
    if (onAdFullScreenContentFailed) onAdFullScreenContentFailed(AdError{AdError::kInternal, "boom"});
  }

  bool shown = false;
  bool released = false;
  std::function<void(const Reward&)> reward;
};

// Answers rewarded loads at the next poll: with an ad while `fill`, else with "No fill".
class ScriptedNetwork : public AdNetwork {
 public:
  void Initialize(const std::string&, std::function<void()> done) override {
    if (done) done();
  }
  bool ServesBanners() const override { return false; }
  std::unique_ptr<BannerView> CreateBanner(const std::string&, AdSize, AdPosition) override {
    return nullptr;
  }
  void LoadInterstitial(const std::string&, const AdRequest&, InterstitialLoaded done) override {
    done(nullptr, AdError{AdError::kNoFill, "No fill"});
  }
  void LoadRewarded(const std::string&, const AdRequest&, RewardedLoaded done) override {
    pending_.push_back(std::move(done));
  }
  void Poll() override {
    std::vector<RewardedLoaded> due;
    due.swap(pending_);
    for (RewardedLoaded& done : due) {
      if (!fill) {
        done(nullptr, AdError{AdError::kNoFill, "No fill"});
        continue;
      }
      auto ad = std::make_shared<ScriptedRewarded>();
      ads.push_back(ad);
      done(ad, std::nullopt);
    }
  }
  /// The ads that were put on screen, in order.
  std::vector<ScriptedRewarded*> Shown() const {
    std::vector<ScriptedRewarded*> out;
    for (const auto& ad : ads)
      if (ad->shown) out.push_back(ad.get());
    return out;
  }

  bool fill = true;
  std::vector<std::shared_ptr<ScriptedRewarded>> ads;

 private:
  std::vector<RewardedLoaded> pending_;
};

class FreeGemTest : public flowtest::FlowTest {
 protected:
  ScriptedNetwork* net = nullptr;
  LogCapture log;

  void SetUp() override {
    FlowTest::SetUp();
    LocalClock::Freeze(At("2030-05-05T12:00:00"));
    auto network = std::make_unique<ScriptedNetwork>();
    net = network.get();
    Ads::Install(std::move(network));
  }
  void TearDown() override {
    LocalClock::Thaw();
    FlowTest::TearDown();
  }
  /// The menu as a player enters it: the data manager first (unless `withData` is false),
  /// then the screen with the button, its first frames run and a video loaded.
  void Enter(bool withData = true) {
    if (withData && !dm()) OpenMenu();
    Load("FreeGemMenu");
    Run(0.1f);
  }
  FreeGem* button() {
    GameObject* go = GameObject::Find("UI/FreeGemButton");
    return go ? go->GetComponent<FreeGem>() : nullptr;
  }
  DialogConfirmControl* question() {
    GameObject* go = UiKit::FindChild(DialogConfirm::kName);
    return go ? go->GetComponent<DialogConfirmControl>() : nullptr;
  }
  /// Taps the button and answers Yes; the video is then up.
  void TapAndAccept() {
    button()->onRewardClick();
    ASSERT_NE(question(), nullptr);
    question()->onConfirmPostYes();
    Run(0.3f);
  }
  ScriptedRewarded* video() {
    auto shown = net->Shown();
    return shown.empty() ? nullptr : shown.back();
  }
  int gems() { return dm() ? dm()->progress.gem : -1; }
  int storedGems() {
    std::optional<Json> rec = Storage::Current()->Records().Read(DataManager::kGameProgressFile,
                                                                 "GameProgressData");
    return rec && rec->contains("gem") ? (*rec)["gem"].get<int>() : -1;
  }
};

TEST(FreeGemDays, WhatTheStoredDaysCountAsTaken) {
  struct Case {
    const char* what;
    std::optional<int> day;   // "Day"
    std::optional<int> date;  // "FreeGemDate"
    const char* today;
    bool taken;
  };
  const Case cases[] = {
      {"first start", std::nullopt, std::nullopt, "2030-05-05", false},
      {"same day", 5, 20300505, "2030-05-05", true},
      {"next day", 5, 20300505, "2030-05-06", false},
      {"same day number next month", 5, 20300505, "2030-06-05", false},
      {"same date next year", 5, 20300505, "2031-05-05", false},
      {"31st, then the 1st of a 30-day month", 31, 20300531, "2030-06-01", false},
      {"31 Dec, then 1 Jan", 31, 20301231, "2031-01-01", false},
      // A file written before the full date was kept: the day number is all there is.
      {"old file, same day number", 5, std::nullopt, "2030-06-05", true},
      {"old file, other day", 5, std::nullopt, "2030-06-06", false},
      {"old file, never taken", -1, std::nullopt, "2030-06-06", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wl-freegem-days";
    std::filesystem::remove_all(dir);
    {
      Storage storage(dir);
      Storage::SetCurrent(&storage);
      if (c.day) PlayerPrefs::SetInt(FreeGem::kDayKey, *c.day);
      if (c.date) PlayerPrefs::SetInt(FreeGem::kDateKey, *c.date);
      EXPECT_EQ(FreeGem::TakenOn(At(c.today)), c.taken);
      Storage::SetCurrent(nullptr);
    }
    std::filesystem::remove_all(dir);
  }
}

TEST_F(FreeGemTest, TheRewardPaysOnceAndHidesTheButtonForTheRestOfTheDay) {
  Enter();
  dm()->progress.gem = 7;
  FreeGem* b = button();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsOut());
  const Vector3 home = b->transform()->position();
  EXPECT_NEAR(b->pos.x, home.x, 1e-4);
  EXPECT_NEAR(b->pos.y, home.y, 1e-4);

  b->onRewardClick();
  DialogConfirmControl* q = question();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->title->text, "Free gems");
  EXPECT_EQ(q->content->text, "Watch a short video to get 100 gems?");
  EXPECT_EQ(q->btnYes_txt->text, "Watch a video");
  EXPECT_TRUE(q->buttonNo->activeSelf());
  EXPECT_FALSE(q->buttonClose->activeSelf());
  q->onConfirmPostYes();
  EXPECT_TRUE(b->IsOut());
  EXPECT_NEAR(b->transform()->position().x, FreeGem::kOutOfSight.x, 1e-3);
  ASSERT_NE(video(), nullptr);
  EXPECT_EQ(gems(), 7);  // nothing before the reward

  video()->Pay();
  video()->Close();
  Run(2);
  EXPECT_EQ(gems(), 107);
  EXPECT_EQ(storedGems(), 107);
  EXPECT_EQ(LabelText("UI/Gems"), "107");
  EXPECT_EQ(PlayerPrefs::GetInt(FreeGem::kDayKey, -1), 5);
  EXPECT_EQ(PlayerPrefs::GetInt(FreeGem::kDateKey, -1), 20300505);
  EXPECT_TRUE(log.Contains("Toast: 100 gems added"));
  EXPECT_TRUE(b->IsOut());
  EXPECT_EQ(question(), nullptr);

  // The menu again later that day: still taken.
  LocalClock::Freeze(At("2030-05-05T22:00:00"));
  Enter();
  EXPECT_TRUE(button()->IsOut());
  button()->onRewardClick();  // a tap that reaches it anyway asks nothing
  EXPECT_EQ(question(), nullptr);

  // The next day it is offered again, where it always was.
  LocalClock::Freeze(At("2030-05-06T08:00:00"));
  Enter();
  EXPECT_FALSE(button()->IsOut());
  EXPECT_NEAR(button()->transform()->position().x, home.x, 1e-4);
  EXPECT_NEAR(button()->transform()->position().y, home.y, 1e-4);
}

TEST_F(FreeGemTest, TheSameDayNumberAMonthLaterOffersTheRewardAgain) {
  Enter();
  TapAndAccept();
  video()->Pay();
  video()->Close();
  Run(0.5f);
  ASSERT_EQ(gems(), 100);
  LocalClock::Freeze(At("2030-06-05T12:00:00"));
  Enter();
  EXPECT_FALSE(button()->IsOut());
  TapAndAccept();
  video()->Pay();
  EXPECT_EQ(gems(), 200);
  EXPECT_EQ(PlayerPrefs::GetInt(FreeGem::kDateKey, -1), 20300605);
}

TEST_F(FreeGemTest, AnOldFilesDayNumberStillHidesTheButtonOnThatDay) {
  PlayerPrefs::SetInt(FreeGem::kDayKey, 5);
  Enter();
  EXPECT_TRUE(button()->IsOut());
}

TEST_F(FreeGemTest, NoClosesTheQuestionAndKeepsTheOffer) {
  Enter();
  button()->onRewardClick();
  question()->onConfirmPostNo();
  Run(0.5f);
  EXPECT_EQ(question(), nullptr);
  EXPECT_FALSE(button()->IsOut());
  EXPECT_TRUE(net->Shown().empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(FreeGem::kDayKey));
  button()->onRewardClick();  // asked again
  EXPECT_NE(question(), nullptr);
}

TEST_F(FreeGemTest, DoubleTapsAskOnceAndPlayOneVideo) {
  Enter();
  FreeGem* b = button();
  b->onRewardClick();
  GameObject* first = UiKit::FindChild(DialogConfirm::kName);
  b->onRewardClick();
  EXPECT_EQ(UiKit::FindChild(DialogConfirm::kName), first);
  question()->onConfirmPostYes();
  question()->onConfirmPostYes();  // the dialog takes one answer
  b->offer()->onOk();              // and the offer starts one video
  Run(0.5f);
  EXPECT_EQ(net->Shown().size(), 1u);
  b->onRewardClick();  // while the video plays
  EXPECT_EQ(question(), nullptr);
  video()->Pay();
  video()->Pay();  // a reward reported twice
  b->offer()->CallBack();
  video()->Close();
  Run(2);
  EXPECT_EQ(gems(), 100);
}

TEST_F(FreeGemTest, WhenTheVideoCannotPlayTheButtonComesBackAndSaysSo) {
  struct Case {
    const char* what;
    bool loaded;
    bool failToOpen;
  };
  const Case cases[] = {
      {"no video loaded", false, false},
      {"the video fails to open", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    net->fill = c.loaded;
    net->ads.clear();
    log.Clear();
    Enter();
    // The unit asks for a video again as the tap finds none; it is there for the next tap.
    net->fill = true;
    TapAndAccept();
    if (c.failToOpen) {
      ASSERT_NE(video(), nullptr);
      video()->FailToOpen();
    } else {
      EXPECT_EQ(video(), nullptr);
    }
    EXPECT_FALSE(button()->IsOut());
    EXPECT_TRUE(log.Contains("Toast: The ad could not be loaded. Please try again later."));
    EXPECT_EQ(gems(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(FreeGem::kDayKey));
    // Once a video is there, the offer works.
    Run(1);
    TapAndAccept();
    ASSERT_NE(video(), nullptr);
    video()->Pay();
    EXPECT_EQ(gems(), 100);
    dm()->progress.gem = 0;
    PlayerPrefs::DeleteAll();
  }
}

TEST_F(FreeGemTest, AVideoClosedEarlyGivesTheButtonBackAfterAMomentAndALateRewardStillPays) {
  Enter();
  TapAndAccept();
  video()->Close();
  Run(FreeGem::kClosedGrace / 2);
  EXPECT_TRUE(button()->IsOut());  // a reward may still be on its way
  Run(FreeGem::kClosedGrace);
  EXPECT_FALSE(button()->IsOut());
  EXPECT_TRUE(log.Contains("Toast: Watch the video to its end to get the gems."));
  EXPECT_EQ(gems(), 0);

  // The next offer's video pays after its close, within the grace: no "watch to its end".
  log.Clear();
  TapAndAccept();
  video()->Close();
  Run(FreeGem::kClosedGrace / 2);
  video()->Pay();
  Run(FreeGem::kClosedGrace * 2);
  EXPECT_EQ(gems(), 100);
  EXPECT_TRUE(button()->IsOut());
  EXPECT_FALSE(log.Contains("Toast: Watch the video"));
}

TEST_F(FreeGemTest, ARewardLateBeyondTheGraceStillPaysOnceAndHidesTheButtonAgain) {
  Enter();
  TapAndAccept();
  ScriptedRewarded* first = video();
  first->Close();
  Run(FreeGem::kClosedGrace * 2);
  ASSERT_FALSE(button()->IsOut());
  first->Pay();
  EXPECT_EQ(gems(), 100);
  EXPECT_TRUE(button()->IsOut());
  // A second video the same day pays nothing more.
  auto again = std::make_shared<FreeGem::ListenerDialogAddGem>(button()->gameObject());
  again->onOk();
  Run(0.2f);
  again->CallBack();
  EXPECT_EQ(gems(), 100);
  EXPECT_TRUE(log.Contains("Free gems: already taken on 2030-05-05"));
}

TEST_F(FreeGemTest, AVideoAskedForBeforeMidnightPaysForThatDaySoTheNewDayIsStillOffered) {
  LocalClock::Freeze(At("2030-05-05T23:59:50"));
  Enter();
  TapAndAccept();
  LocalClock::Freeze(At("2030-05-06T00:00:10"));
  video()->Pay();
  video()->Close();
  EXPECT_EQ(PlayerPrefs::GetInt(FreeGem::kDayKey, -1), 5);
  EXPECT_EQ(gems(), 100);
  Run(FreeGem::kDayCheckSeconds * 1.5f);
  EXPECT_FALSE(button()->IsOut());
  TapAndAccept();
  video()->Pay();
  EXPECT_EQ(gems(), 200);
  EXPECT_EQ(PlayerPrefs::GetInt(FreeGem::kDateKey, -1), 20300506);
}

TEST_F(FreeGemTest, TheButtonComesBackWhenTheDayTurnsWhileTheMenuIsOpen) {
  Enter();
  TapAndAccept();
  video()->Pay();
  video()->Close();
  Run(3);
  ASSERT_TRUE(button()->IsOut());
  LocalClock::Freeze(At("2030-05-06T00:00:01"));
  Run(FreeGem::kDayCheckSeconds * 1.5f);
  EXPECT_FALSE(button()->IsOut());
}

TEST_F(FreeGemTest, WithoutTheGameDataTheDayIsRecordedButNoGemsAreAdded) {
  // Interface screens send the player to the main menu without the game data, so the
  // reward is paid here on a bare button.
  GameObject* go = world().CreateObject("Button");
  FreeGem* b = go->AddComponent<FreeGem>();
  engine->Frame(kFrame);
  ASSERT_EQ(dm(), nullptr);
  auto offer = std::make_shared<FreeGem::ListenerDialogAddGem>(go);
  offer->CallBack();
  EXPECT_EQ(PlayerPrefs::GetInt(FreeGem::kDayKey, -1), 5);
  EXPECT_TRUE(b->IsOut());
  EXPECT_FALSE(log.Contains("gems added"));
  // Yes with no ad unit at all: the button stays and the offer is over.
  PlayerPrefs::DeleteAll();
  b->Restore();
  auto second = std::make_shared<FreeGem::ListenerDialogAddGem>(go);
  second->onOk();
  EXPECT_FALSE(b->IsOut());
  EXPECT_EQ(second->stage(), FreeGem::ListenerDialogAddGem::Stage::Done);
  EXPECT_FALSE(PlayerPrefs::HasKey(FreeGem::kDayKey));
}

TEST_F(FreeGemTest, RewardLoadedChangesNothing) {
  Enter();
  EventManager::TriggerEvent("RewardLoaded", nullptr, std::nullopt);
  EXPECT_FALSE(button()->IsOut());
  EXPECT_EQ(question(), nullptr);
}

}  // namespace
}  // namespace wl
