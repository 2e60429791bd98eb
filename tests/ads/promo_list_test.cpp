// Reading the promoted-apps list, the store links and the small list helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ads/ad.h"
#include "ads/app_list_reader.h"
#include "ads/i_list_extensions.h"
#include "ads/json_helper.h"
#include "ads/sevice.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace wl {
namespace {

// Supplies the engine settings for the tests that need a running engine. The tests around it feed
// text and values to static helpers and compare what comes back, so they share no state beyond the
// engine's own settings and random generator. The list tests follow a promoted-apps document from
// parsing, through the checks on its entries and the cleaning of names, to writing it out and
// reading it again. The others cover store links, the JSON helpers and shuffling.
EngineConfig Fixtures() {
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  return config;
}

// Keeps the order and any repeats of the result, so a comparison also notices a reordered or
// doubled entry.
std::vector<std::string> PackagesOf(const AppListReader::Result& r) {
  std::vector<std::string> out;
  for (const App& a : r.apps) out.push_back(a.package);
  return out;
}

TEST(AppListReaderTest, EachBadEntryIsSkippedAndTheRestKept) {
  struct Case {
    const char* what;
    const char* entry;
    bool kept;
  };
  // The rows show where the limits lie. An id may be a number or digits in text, but 99999999999
  // is refused because it is above 2147483647, the largest 32-bit int. Plain http is accepted for
  // the local address, not for other hosts. In the row with a user, the part before the @ is a
  // user name and the real host comes after it, so a check on how the address begins would be
  // misled.
  const Case cases[] = {
      {"numbers as text", R"({"id": "3", "name1": "A", "packageName": "com.a.b", "icon": "https://x.org/i.png", "priority": "2"})", true},
      {"numbers as numbers", R"({"id": 3, "name1": "A", "packageName": "com.a.b", "icon": "https://x.org/i.png", "priority": -1})", true},
      {"a local test server", R"({"id": 3, "name1": "A", "packageName": "com.a.b", "icon": "http://127.0.0.1:8080/i.png", "priority": 0})", true},
      {"fractional id", R"({"id": "3.5", "name1": "A", "packageName": "com.a.b", "icon": "https://x.org/i.png", "priority": 0})", false},
      {"id with letters", R"({"id": "3a", "name1": "A", "packageName": "com.a.b", "icon": "https://x.org/i.png", "priority": 0})", false},
      {"id beyond int", R"({"id": 99999999999, "name1": "A", "packageName": "com.a.b", "icon": "https://x.org/i.png", "priority": 0})", false},
      {"no priority", R"({"id": 3, "name1": "A", "packageName": "com.a.b", "icon": "https://x.org/i.png"})", false},
      {"name not text", R"({"id": 3, "name1": 7, "packageName": "com.a.b", "icon": "https://x.org/i.png", "priority": 0})", false},
      {"package one part", R"({"id": 3, "name1": "A", "packageName": "wardline", "icon": "https://x.org/i.png", "priority": 0})", false},
      {"package with a shell", R"({"id": 3, "name1": "A", "packageName": "com.a;rm -rf", "icon": "https://x.org/i.png", "priority": 0})", false},
      {"package part from a digit", R"({"id": 3, "name1": "A", "packageName": "com.1a", "icon": "https://x.org/i.png", "priority": 0})", false},
      {"plain http elsewhere", R"({"id": 3, "name1": "A", "packageName": "com.a.b", "icon": "http://x.org/i.png", "priority": 0})", false},
      {"http with a user on localhost", R"({"id": 3, "name1": "A", "packageName": "com.a.b", "icon": "http://localhost@evil.org/i.png", "priority": 0})", false},
      {"a file", R"({"id": 3, "name1": "A", "packageName": "com.a.b", "icon": "file:///etc/passwd", "priority": 0})", false},
      {"a quote in the address", R"({"id": 3, "name1": "A", "packageName": "com.a.b", "icon": "https://x.org/\"i.png", "priority": 0})", false},
      {"not an object", R"("com.a.b")", false},
  };
  for (const Case& c : cases) {
    // A new capture per case, so a skip logged for an earlier row cannot satisfy the check for
    // this one.
    LogCapture log;
    // The tested entry comes first and a valid one second. A bad row must leave just com.z.z with
    // a skip count of 1, which proves that reading went on past the bad entry.
    const std::string body = std::string(R"({"appsads": [)") + c.entry +
                             R"(, {"id": 1, "name1": "Z", "packageName": "com.z.z", "icon": "https://x.org/z.png", "priority": 0}]})";
    const AppListReader::Result r = AppListReader::Read(body);
    ASSERT_TRUE(r.ok) << c.what;
    const std::vector<std::string> want =
        c.kept ? std::vector<std::string>{"com.a.b", "com.z.z"} : std::vector<std::string>{"com.z.z"};
    EXPECT_EQ(PackagesOf(r), want) << c.what;
    EXPECT_EQ(r.skipped, c.kept ? 0 : 1) << c.what;
    // The index in the message counts from 0, so it points at the tested entry. Kept entries must
    // not log it.
    EXPECT_EQ(log.Contains("Apps list: entry 0 skipped"), !c.kept) << c.what;
  }
}

TEST(AppListReaderTest, DocumentsThatAreNoListAreRefusedWhole) {
  // Valid JSON with the right key, yet the padding alone is kMaxBytes long, so the whole text is
  // over the limit and is refused for its size.
  const std::string tooLarge = R"({"appsads": [], "pad": ")" + std::string(AppListReader::kMaxBytes, 'x') + "\"}";
  // The other bodies fail on syntax, on a top level that is no object, on a missing key, on a key
  // that holds an object instead of an array, and on bytes that are not valid UTF-8. A refusal
  // always comes with an error text and no apps.
  for (const std::string& body : {std::string(""), std::string("{not json"), std::string("[]"),
                                  std::string(R"({"apps": []})"), std::string(R"({"appsads": {}})"),
                                  std::string("{\"appsads\": [\"\xff\xfe\"]}"), tooLarge}) {
    const AppListReader::Result r = AppListReader::Read(body);
    EXPECT_FALSE(r.ok) << body.substr(0, 40);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.apps.empty());
  }
}

TEST(AppListReaderTest, RepeatedPackagesAndOverlongListsAreCut) {
  std::string body = R"({"appsads": [)";
  // The modulo makes the last three packages repeat the first three. If kMaxApps were 10, there
  // would be 15 entries with 12 different packages, p0 to p11, followed by p0, p1 and p2 again.
  for (size_t i = 0; i < AppListReader::kMaxApps + 5; ++i)
    body += (i ? ", " : "") + std::string(R"({"id": 1, "name1": "A", "packageName": "com.a.p)") +
            std::to_string(i % (AppListReader::kMaxApps + 2)) + R"(", "icon": "https://x.org/i.png", "priority": 0})";
  body += "]}";
  const AppListReader::Result r = AppListReader::Read(body);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.apps.size(), AppListReader::kMaxApps);
  const std::vector<std::string> packages = PackagesOf(r);
  // A set drops repeats, so a set of the same size as the list proves that the kept packages all
  // differ.
  EXPECT_EQ(std::set<std::string>(packages.begin(), packages.end()).size(), AppListReader::kMaxApps);
}

TEST(AppListReaderTest, NamesArePlainShortText) {
  std::string wide;
  // The two bytes are one character in UTF-8, so 41 of them take 82 bytes. The name limit counts
  // characters: the expected cut is at byte 80, between two characters.
  for (int i = 0; i < 41; ++i) wide += "\xC3\xA9";
  // Removal has to repeat until nothing more is found. In the nested row, taking out the inner
  // tags leaves a new opening and closing b tag around Orc, which a single pass would keep. In the
  // split row, the bytes E2, 80 and AE join into U+202E once the tag between them is gone. The
  // text with <3 > stays because it is not a known tag.
  const struct {
    std::string name, shown;
  } cases[] = {
      {"  <color=#FF0000>Orc</color> <size=300>Smash</size> ", "Orc Smash"},
      {"<color=red>Orc</color> <COLOR=\"blue\">Smash</Color>", "Orc Smash"},
      {"<sprite=0><i>Orc</i> <mark=#ffff00aa>Smash</mark>", "Orc Smash"},
      {"Line\nbreak\ttab", "Line break tab"},
      // Direction overrides, isolates and marks would turn the name (and what follows it).
      {"\u202EhsamS\u202C \u2067Orc\u2069\u200F", "hsamS Orc"},
      // A tag or an override joined from the pieces around a removed tag is removed too.
      {"<<b>b>Orc<</i>/b>", "Orc"},
      {"Orc\xE2<b>\x80\xAE Smash", "Orc Smash"},
      {"Orc <3 > Smash", "Orc <3 > Smash"},
      {std::string(60, 'a'), std::string(AppListReader::kMaxNameChars, 'a')},
      // 41 two-byte characters are cut to 40 whole ones.
      {wide, wide.substr(0, 80)},
      // Cut right after a space: the space goes too, so the kept copy reads back unchanged.
      {std::string(39, 'a') + " Smash", std::string(39, 'a')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown = AppListReader::CleanName(c.name);
    EXPECT_EQ(shown, c.shown);
    // Cleaning a clean name must change nothing, because a saved list goes through the reader
    // again each time it is loaded.
    EXPECT_EQ(AppListReader::CleanName(shown), shown);
  }
}

TEST(AppListReaderTest, WhatIsWrittenReadsBackTheSame) {
  // The quotes in the first name must be escaped when written. The second entry shows that a
  // negative id and an empty name are accepted and come back unchanged.
  const std::vector<App> apps = {App(3, "Orc \"Smash\"", "com.a.b", "https://x.org/i.png", 2),
                                 App(-1, "", "com.c.d", "http://127.0.0.1:9/j.png", 0)};
  const AppListReader::Result r = AppListReader::Read(AppListReader::Write(apps));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.apps, apps);

  // What the reader keeps of a downloaded list is what the kept copy gives back.
  const std::string served = R"({"appsads": [{"id": 1, "name1": ")" + std::string(39, 'a') +
                             R"( Smash", "packageName": "com.a.b", "icon": "https://x.org/i.png", "priority": 0}]})";
  const AppListReader::Result first = AppListReader::Read(served);
  // Without this, two empty lists would compare equal below and the round trip would prove
  // nothing.
  ASSERT_EQ(first.apps.size(), 1u);
  EXPECT_EQ(AppListReader::Read(AppListReader::Write(first.apps)).apps, first.apps);
}

TEST(SeviceTest, StoreLinksPerPlatform) {
  Engine engine(Fixtures());  // resets the run's settings
  struct Case {
    RuntimePlatform platform;
    const char* package;
    bool native;
    std::string link;
  };
  const std::string self = Sevice::packageName;
  // With no package given, the Android link falls back to the game's own package and the Other
  // link to the game's page. The iPhone rows give links that do not contain the package at all.
  // The last flag chooses between the store app's own scheme and a web address.
  const Case cases[] = {
      {RuntimePlatform::Android, "com.a.b", true, "market://details?id=com.a.b"},
      {RuntimePlatform::Android, "", true, "market://details?id=" + self},
      {RuntimePlatform::Android, "com.a.b", false, "https://play.google.com/store/apps/details?id=com.a.b"},
      {RuntimePlatform::IPhonePlayer, "com.a.b", true, "itms-apps://itunes.apple.com/app/id"},
      {RuntimePlatform::IPhonePlayer, "com.a.b", false, Sevice::iosWebPage},
      {RuntimePlatform::Other, "com.a.b", true, "https://play.google.com/store/apps/details?id=com.a.b"},
      {RuntimePlatform::Other, "", true, "https://brindlecove.games/wardline"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Sevice::GetAppLink(c.platform, c.package, c.native), c.link) << c.package << " " << c.native;
  // The space in the publisher's name must be written as %20 for the address to be valid.
  EXPECT_EQ(Sevice::GetDevLink(RuntimePlatform::Android),
            "https://play.google.com/store/apps/developer?id=Brindlecove%20Games");
  EXPECT_EQ(Sevice::GetDevLink(RuntimePlatform::Other), Sevice::publisherSite);
}

TEST(SeviceTest, OnlyCheckedAddressesReachThePlatform) {
  Engine engine(Fixtures());
  std::vector<std::string> opened;
  // Takes the place of the real opener, so no browser starts. It reports success for whatever it
  // receives, which means a false from OpenLink comes from the check before it.
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  LogCapture log;
  EXPECT_TRUE(Sevice::OpenLink("https://play.google.com/store/apps/details?id=com.a.b"));
  EXPECT_FALSE(Sevice::OpenLink(""));
  EXPECT_FALSE(Sevice::OpenLink("javascript:alert(1)"));
  EXPECT_FALSE(Sevice::OpenLink("file:///etc/passwd"));
  EXPECT_FALSE(Sevice::OpenLink("https://x.org/a b"));
  // These two take no address, but what they open is recorded by the same opener, after the one
  // valid link above.
  Sevice::RateIt();
  Sevice::MoreGameClick();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.a.b",
                                              "https://brindlecove.games/wardline", Sevice::publisherSite}));
  int refused = 0;
  // Searching backwards from position 0 can match just at the start, so this is a prefix test.
  // Four calls return false but three lines are expected, as the empty address is turned down
  // without a message.
  for (const LogLine& line : log.lines()) refused += line.text.rfind("Refused to open ", 0) == 0;
  EXPECT_EQ(refused, 3);
}

TEST(ListHelpersTest, WrapArrayAndRecordLists) {
  // The array is placed unchanged under an `items` key, which gives the object form that
  // FromJsonWrapped reads.
  const std::string wrapped = JsonHelper::WrapArray("[1,2]");
  EXPECT_EQ(wrapped.substr(0, 2), "{ ");
  EXPECT_EQ(wrapped.substr(wrapped.size() - 2), "]}");
  EXPECT_EQ(wrapped, "{ \"items\": [1,2]}");

  const std::vector<App> apps = {App(1, "A", "com.a.b", "https://x.org/a.png", 0), App(2, "B", "com.c.d", "", 5)};
  // The second app has an empty icon and still comes back equal: these helpers convert records and
  // do not filter them as the list reader does. The extra flag in the next line must not change
  // what is read back.
  EXPECT_EQ(JsonHelper::FromJsonWrapped<App>(JsonHelper::ToJson(apps)), apps);
  EXPECT_EQ(JsonHelper::FromJsonWrapped<App>(JsonHelper::ToJson(apps, true)), apps);
  // Text that cannot be parsed gives an empty list and no exception, so a caller cannot tell it
  // from a list with no entries.
  EXPECT_TRUE(JsonHelper::FromJson<App>("not json").empty());

  // The ad type is a number where text is expected. That field stays empty while the others are
  // still filled, so one wrong type does not lose the whole record.
  const Ad ad = Ad::CreateFromJSON(R"({"id": "4", "app_name": "Orc", "ad_type": 3, "app_url": "https://x.org"})");
  EXPECT_EQ(ad.id, "4");
  EXPECT_EQ(ad.app_name, "Orc");
  EXPECT_EQ(ad.app_url, "https://x.org");
  EXPECT_EQ(ad.ad_type, "") << "not text";
}

TEST(ListHelpersTest, ShuffleKeepsTheEntriesAndShortListsAlone) {
  Engine engine(Fixtures());
  std::vector<int> none, one = {7};
  // Sizes 0 and 1 are the edge cases for the index arithmetic of a shuffle: there is nothing to
  // swap, and no element outside the list may be touched.
  IListExtensions::Shuffle(none);
  IListExtensions::Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  std::set<std::vector<int>> orders;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // Fixed seeds make the run repeatable, so this test cannot pass one day and fail the next by
    // chance.
    Random::InitState(seed);
    std::vector<int> two = {1, 2};
    IListExtensions::Shuffle(two);
    orders.insert(two);
    std::vector<int> many = {1, 2, 3, 4, 5, 6};
    IListExtensions::Shuffle(many);
    // Sorting removes the effect of the shuffle, so the comparison fails if an entry was lost or
    // doubled on the way.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
  // Two entries have just two possible orders. A shuffle that swapped them every time, or not at
  // all, would leave a single order in the set after the 40 seeds.
  EXPECT_EQ(orders.size(), 2u) << "two entries end in either order";
}

}  // namespace
}  // namespace wl
