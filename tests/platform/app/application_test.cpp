/*
 * Checks the static Application calls and the InAppReview service against an Engine built over the
 * test fixtures. The tests make the engine a local variable, because the static calls act on
 * whichever engine is running, and one test leaves it out to show that they then do nothing.
 * Results are read back through a LogCapture, a replaced URL opener or the engine's quit flag.
 */
#include "platform/app/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/in_app_review.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wl {
namespace {

// An engine over the small fixtures: nothing to load, so it starts at once.
EngineConfig Fixtures() {
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  return config;
}

TEST(ApplicationTest, OpeningAnAddressIsLoggedAndAnEmptyOneIgnored) {
  Engine engine(Fixtures());
  LogCapture log;
  Application::OpenURL("https://example.org/store");
  Application::OpenURL("");
  EXPECT_EQ(log.Count("Open URL: https://example.org/store"), 1);
  // Count compares whole lines: the address logged above also begins with this prefix, yet the
  // count must be 0.
  EXPECT_EQ(log.Count("Open URL: "), 0);
}

TEST(ApplicationTest, OnlyWebAndStoreAddressesReachTheOpener) {
  Engine engine(Fixtures());
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.a.b", true},
      {"market://details?id=com.a.b", true},
      {"itms-apps://itunes.apple.com/app/id123", true},
      {"https://", false},
      {"http://example.org", false},
      {"HTTPS://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"https://example.org/a b", false},
      {"https://example.org/a\nb", false},
      {"https://example.org/\"; rm -rf ~", false},
      {"https://example.org/$(reboot)`x`", false},
  };
  LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(Application::IsOpenableUrl(c.url), c.opens) << c.url;
    opened.clear();
    Application::OpenURL(c.url);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
  }
  int refused = 0;
  // rfind with position 0 is a starts-with test, and its bool adds 0 or 1. Of the 13 cases 3 open,
  // which leaves 10 refusals.
  for (const LogLine& line : log.lines()) refused += line.text.rfind("Refused to open ", 0) == 0;
  EXPECT_EQ(refused, 10);
  // The opener holds a reference to the local vector, so it must be replaced before the test
  // returns.
  Application::SetUrlOpener(nullptr);  // back to the platform's: headless opens nothing
  Application::OpenURL("https://example.org/again");
  EXPECT_TRUE(opened.empty());
}

TEST(ApplicationTest, QuitAsksTheRunningEngineToStop) {
  Engine engine(Fixtures());
  EXPECT_FALSE(engine.quitRequested());
  Application::Quit();
  EXPECT_TRUE(engine.quitRequested());
}

TEST(ApplicationTest, WithoutAnEngineNothingHappens) {
  Application::Quit();
  EXPECT_EQ(InAppReview::Get(), nullptr);
  InAppReview::Set(std::make_unique<LoggingReviewService>());  // dropped, no crash
}

TEST(InAppReviewTest, TheStandInLogsBothStepsAndSucceeds) {
  Engine engine(Fixtures());
  LogCapture log;
  ReviewService* review = InAppReview::Get();
  ASSERT_NE(review, nullptr);
  // Success is reported as an empty string, so the starting text must be something else, or a
  // callback that never ran would pass. Both callbacks must have run by the time RequestReviewFlow
  // returns, since the checks follow directly.
  std::string requestError = "<not called>", launchError = "<not called>";
  review->RequestReviewFlow([&](const std::string& error, const ReviewInfo& info) {
    requestError = error;
    review->LaunchReviewFlow(info, [&](const std::string& e) { launchError = e; });
  });
  EXPECT_EQ(requestError, "");
  EXPECT_EQ(launchError, "");
  EXPECT_EQ(log.Count("Review: flow requested"), 1);
  EXPECT_EQ(log.Count("Review: flow launched"), 1);
}

TEST(InAppReviewTest, EachEngineStartsWithItsOwnStandIn) {
  class Silent : public ReviewService {
   public:
    void RequestReviewFlow(RequestDone done) override { done("offline", {}); }
    void LaunchReviewFlow(const ReviewInfo&, LaunchDone) override {}
  };
  {
    Engine engine(Fixtures());
    InAppReview::Set(std::make_unique<Silent>());
    EXPECT_EQ(dynamic_cast<LoggingReviewService*>(InAppReview::Get()), nullptr);
    InAppReview::Set(nullptr);
    EXPECT_NE(dynamic_cast<LoggingReviewService*>(InAppReview::Get()), nullptr) << "null restores it";
    // Leaves the replacement installed as the engine is destroyed, so the check below fails if a
    // service outlives its engine.
    InAppReview::Set(std::make_unique<Silent>());
  }
  Engine next(Fixtures());
  EXPECT_NE(dynamic_cast<LoggingReviewService*>(InAppReview::Get()), nullptr);
}

}  // namespace
}  // namespace wl
