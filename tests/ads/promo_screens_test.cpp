// The promoted apps on the real main menu: the list's way from the web (or the kept copy)
// to the strip and the more-apps dialog, icons, taps and bonus tiles.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "ads/app_list_reader.h"
#include "ads/appaditem.h"
#include "ads/dialog_apps.h"
#include "ads/promo_cache.h"
#include "ads/sevice.h"
#include "ads/promo_test_kit.h"
#include "platform/core/random.h"
#include "platform/core/sprite.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/web/local_http_server.h"
#include "progress/main_menu.h"
#include "uikit/ui_kit.h"

namespace wl::promotest {
namespace {

namespace fs = std::filesystem;

// Gives null for a null object or a missing path, so a caller can look up a child that may be
// absent. The tile helpers below use the result unchecked and need a tile that has the named
// child.
GameObject* ChildOf(GameObject* go, const std::string& path) {
  Transform* t = go ? go->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}
RawImage* Picture(GameObject* tile) { return ChildOf(tile, "Image")->GetComponent<RawImage>(); }
GameObject* Name(GameObject* tile) { return ChildOf(tile, "Text"); }
// Reads the label even while its object is inactive, which lets a test check a tile's text before
// the name is shown.
std::string NameText(GameObject* tile) { return Name(tile)->GetComponent<Label>()->text; }
void Tap(GameObject* tile) { tile->GetComponent<Button>()->Click(); }

// Drops the order, because the order on screen is shuffled. Tests use it when only membership
// matters, or to show by its size that nothing was lost or doubled.
std::set<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// Seven entries go in: apps 1 to 6 and this game's own package, placed between app1 and app2. With
// app2 reported as installed, five remain, one more than the four slots checked below.
TEST_F(PromoTest, TheDownloadedListLeavesOutThisGameAndInstalledAppsAndFillsTheStrip) {
  NewRun();
  Sevice::isAppInstalled = [](const std::string& p) { return p == "com.test.app2"; };
  std::vector<std::string> entries = Apps(6);
  entries.insert(entries.begin() + 1, Entry(9, Sevice::packageName, "Wardline"));
  web->SetBody(kListUrl, ListDoc(entries));
  ServeIcons(6);
  // Long enough for the list and the icons to arrive but short of the extra second before the
  // names, so one run shows both stages.
  Run(1.2f);
  ASSERT_NE(Loader()->Appdata(), nullptr);
  EXPECT_EQ(Loader()->source(), "web");
  EXPECT_TRUE(LoadListAds::isListAppLoaded);
  EXPECT_EQ(AsSet(Packages()), (std::set<std::string>{"com.test.app1", "com.test.app3", "com.test.app4",
                                                      "com.test.app5", "com.test.app6"}));
  // The value depends on the date of the test run, so only the range that fits any day of a month
  // is checked.
  const int day = Loader()->Appdata()->id;
  EXPECT_TRUE(day >= 1 && day <= 31);
  // Slot i must show entry i of the shuffled list, so the strip and the loader agree on one order.
  // The fifth app has no slot here.
  for (int i = 0; i < 4; ++i) {
    GameObject* tile = Slot(i);
    ASSERT_TRUE(tile->activeSelf()) << i;
    ASSERT_TRUE(tile->GetComponent<appaditem>()->getApp().has_value());
    EXPECT_EQ(tile->GetComponent<appaditem>()->getApp()->package, Packages()[static_cast<size_t>(i)]);
    EXPECT_NE(Picture(tile)->texture, nullptr) << i;
    EXPECT_FLOAT_EQ(Picture(tile)->color.a, 1.0f);
    EXPECT_FALSE(Name(tile)->activeSelf()) << "the name follows the icon after a second";
  }
  Run(1.1f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Name(Slot(i))->activeSelf()) << i;
    // "com.test.app" is 12 characters long, so "com.test.app3" leaves "3" and the expected name is
    // "App 3", as Apps() wrote it.
    EXPECT_EQ(NameText(Slot(i)), "App " + Packages()[static_cast<size_t>(i)].substr(12));
  }
  EXPECT_TRUE(fs::exists(data / PromoCache::kListFile));
  EXPECT_TRUE(opened.empty());
}

TEST_F(PromoTest, TheOrderShownIsAShuffleThatTheSeedFixes) {
  // Each call starts a new engine, so the order can depend on the seed alone and not on draws made
  // by an earlier call. Icons are not served because only the list is read.
  auto orderFor = [this](uint64_t seed) {
    NewRun(seed);
    web->SetBody(kListUrl, ListDoc(Apps(6)));
    Run(0.2f);
    return Packages();
  };
  const std::vector<std::string> first = orderFor(3);
  // By the second call a kept copy of the list exists from the first, and the order must still be
  // the same.
  EXPECT_EQ(orderFor(3), first);
  std::set<std::vector<std::string>> orders;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    const std::vector<std::string> order = orderFor(seed);
    // Six distinct packages out of six show that the shuffle only moves entries and neither drops
    // nor repeats one.
    EXPECT_EQ(AsSet(order).size(), 6u);
    orders.insert(order);
  }
  // Two seeds may give the same order by chance, so the test asks for more than one order among
  // the six and not for six different ones.
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(PromoTest, WithoutANetworkTheKeptListAndIconsAreShown) {
  // This run exists to fill the data folder. NewRun replaces the engine and the fake web but keeps
  // the folder, so the second run finds what this one stored.
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(5)));
  ServeIcons(5);
  Run(1.5f);
  const std::set<std::string> shown = AsSet(Packages());

  NewRun();
  // ServeIcons is not called for this run, so a texture seen below can only come from a kept file.
  web->SetReply(kListUrl, {HttpResult::ConnectionError, 0, "", "Could not resolve host"});
  LogCapture log;
  Run(1.2f);
  EXPECT_EQ(Loader()->source(), "cache");
  EXPECT_EQ(AsSet(Packages()), shown);
  EXPECT_TRUE(log.Contains("Could not resolve host"));
  EXPECT_EQ(ImageRequests(), 0u) << "kept icons are used as they are";
  for (int i = 0; i < 4; ++i) EXPECT_NE(Picture(Slot(i))->texture, nullptr) << i;
}

TEST_F(PromoTest, AFailedOrCorruptDownloadShowsTheKeptListAndKeepsItUnchanged) {
  // Success here speaks only for the transfer. The first two replies have status 200 with a
  // useless body, the third fails by its status alone, and the last never gets a reply.
  const std::pair<const char*, FakeTransport::Reply> bad[] = {
      {"corrupt", {HttpResult::Success, 200, "{\"appsads\": [{\"id\": 1,", ""}},
      {"not a list", {HttpResult::Success, 200, "<html>maintenance</html>", ""}},
      {"server error", {HttpResult::Success, 500, "oops", ""}},
      {"timeout", {HttpResult::ConnectionError, 0, "", "Timeout was reached"}},
  };
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(3)));
  Run(0.2f);
  // The exact bytes are remembered, so even a rewrite of the same apps in another form would show
  // up below.
  const auto kept = Bytes(PromoCache::kListFile);
  ASSERT_TRUE(kept.has_value());
  for (const auto& [what, reply] : bad) {
    // All rounds share the data folder, so a reply that damaged the kept list would also spoil the
    // rounds after it.
    NewRun();
    web->SetReply(kListUrl, reply);
    Run(1.2f);
    ASSERT_NE(Loader()->Appdata(), nullptr) << what;
    EXPECT_EQ(Loader()->source(), "cache") << what;
    EXPECT_EQ(Packages().size(), 3u) << what;
    EXPECT_EQ(Bytes(PromoCache::kListFile), kept) << what;
    EXPECT_TRUE(Slot(0)->activeSelf()) << what;
  }
}

TEST_F(PromoTest, WithNothingKeptAFailedDownloadShowsNothing) {
  NewRun();
  // The data folder starts empty for each test, so this unreadable reply leaves neither a new list
  // nor an older one to fall back on.
  web->SetReply(kListUrl, {HttpResult::Success, 200, "{not json", ""});
  Run(2.5f);
  EXPECT_EQ(Loader()->Appdata(), nullptr);
  EXPECT_FALSE(LoadListAds::isListAppLoaded);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i)->activeSelf()) << i;
  EXPECT_FALSE(Strip()->loaded) << "it keeps looking";
  EXPECT_FALSE(fs::exists(data / PromoCache::kListFile));

  // The dialog must open without a list too: no rows in the grid and the "Empty" object showing in
  // their place.
  GameObject::Find("Menu")->GetComponent<MainMenu>()->ShowDialogApp();
  Run(0.3f);
  GameObject* dialog = UiKit::FindChild(DialogApps::kName);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ChildOf(dialog, "Panel/Grid")->transform()->childCount(), 0);
  EXPECT_TRUE(ChildOf(dialog, "Panel/Empty")->activeSelf());
}

TEST_F(PromoTest, BadIconsLeaveTheTileAsItWasAndAreNotKept) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(4)));
  // One failure of each kind: bytes that are no image, a PNG whose header claims 4000 x 4000
  // pixels, and a 404 that still carries a body. Only app4 gets a usable icon.
  web->SetBody(IconUrl("com.test.app1"), "hello, not a picture");
  web->SetBody(IconUrl("com.test.app2"), HugePng());
  web->SetReply(IconUrl("com.test.app3"), {HttpResult::Success, 404, "gone", ""});
  web->SetBody(IconUrl("com.test.app4"), Png());
  LogCapture log;
  // Well past the time an icon and its delayed name need, so a name still hidden below means the
  // icon failed and not that the check came too early.
  Run(3);
  int good = 0;
  for (int i = 0; i < 4; ++i) {
    GameObject* tile = Slot(i);
    // The shuffle decides which slot holds which app, so the expected result is chosen by package
    // and not by slot number.
    const std::string package = tile->GetComponent<appaditem>()->getApp()->package;
    const bool ok = package == "com.test.app4";
    good += ok;
    EXPECT_EQ(Picture(tile)->texture != nullptr, ok) << package;
    EXPECT_EQ(Picture(tile)->color.a, ok ? 1.0f : 0.0f) << package;
    EXPECT_EQ(Name(tile)->activeSelf(), ok) << package;
    // The file is looked for under the name made from the icon's address. Only an icon that was
    // decoded may be stored, or a bad one would come back on the next run.
    EXPECT_EQ(fs::exists(data / PromoCache::IconFileName(IconUrl(package))), ok) << package;
  }
  // With four apps in four slots app4 must be among them. Without this count the loop could pass
  // with no good icon seen at all.
  EXPECT_EQ(good, 1);
  EXPECT_TRUE(log.Contains("icon " + IconUrl("com.test.app1") + ": not an image"));
  EXPECT_TRUE(log.Contains("icon too large (4000x4000)"));
}

TEST_F(PromoTest, AnIconIsDecodedOnlyAsTheFormatItsBytesBeginWith) {
  // JPEG bytes first, then an SVG 30000 pixels a side: a decoder that guesses would draw it.
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(1)));
  web->SetBody(IconUrl("com.test.app1"), SvgDisguisedAsJpeg());
  LogCapture log;
  Run(3);
  EXPECT_EQ(Picture(Slot(0))->texture, nullptr);
  // The address ends in ".png", yet the message says jpeg: the format is taken from the leading
  // bytes, and after that no other decoder gets a try.
  EXPECT_TRUE(log.Contains("icon " + IconUrl("com.test.app1") + ": not a readable jpeg"));
  EXPECT_FALSE(fs::exists(data / PromoCache::IconFileName(IconUrl("com.test.app1"))));
}

TEST_F(PromoTest, ABadKeptIconIsSetAsideAndFetchedAgain) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(1)));
  ServeIcons(1);
  Run(1.5f);
  const std::string file = PromoCache::IconFileName(IconUrl("com.test.app1"));
  ASSERT_TRUE(fs::exists(data / file));
  { std::ofstream(data / file, std::ios::binary) << "scrambled"; }
  // Any backup beside the scrambled icon is removed as well, so that only a new download can bring
  // the picture back.
  fs::remove(data / (file + ".bak"));
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(1)));
  ServeIcons(1);
  Run(1.5f);
  // Exactly one request: the damaged file does not count as a kept icon, and the fetch that
  // replaces it is not repeated.
  EXPECT_EQ(ImageRequests(), 1u);
  EXPECT_NE(Picture(Slot(0))->texture, nullptr);
  // The good bytes must be back on disk too, or each later run would have to fetch the icon again.
  EXPECT_EQ(Bytes(file), Png());
}

TEST_F(PromoTest, ANewListDropsTheIconsOfAppsItNoLongerHas) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(2)));
  ServeIcons(2);
  Run(1.5f);
  // Without this check the absence of app1's icon later on would prove nothing, since it might
  // never have been stored.
  ASSERT_TRUE(fs::exists(data / PromoCache::IconFileName(IconUrl("com.test.app1"))));
  NewRun();
  // Icons are not served in this run, so app2's file found below is the one kept from the first
  // run and not a fresh copy.
  web->SetBody(kListUrl, ListDoc({Entry(2, "com.test.app2")}));
  Run(0.2f);
  EXPECT_FALSE(fs::exists(data / PromoCache::IconFileName(IconUrl("com.test.app1"))));
  EXPECT_TRUE(fs::exists(data / PromoCache::IconFileName(IconUrl("com.test.app2"))));
}

TEST_F(PromoTest, TappingAnAppTileOpensItsStorePageAfterItsAnimation) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(4)));
  ServeIcons(4);
  Run(1.5f);
  // The address must not open at once: nothing has happened 0.3 s after the tap, and by 0.6 s the
  // page has opened exactly once.
  Tap(Slot(2));
  Run(0.3f);
  EXPECT_TRUE(opened.empty());
  Run(0.3f);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" + Packages()[2]});
}

TEST_F(PromoTest, ElevenAppsMakeThreeRowsOfFiveFiveAndOne) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(11)));
  ServeIcons(11);
  Run(0.2f);
  // Shown twice on purpose. A single hide() at the end must leave no dialog behind, so the second
  // call may not stack another one on top.
  DialogApps::show();
  DialogApps::show();
  Run(0.5f);
  GameObject* dialog = UiKit::FindChild(DialogApps::kName);
  ASSERT_NE(dialog, nullptr);
  Transform* grid = ChildOf(dialog, "Panel/Grid")->transform();
  ASSERT_EQ(grid->childCount(), 3);
  const int perRow[] = {5, 5, 1};
  // Counts across the rows, so the grid is read row by row: item i of row r is package r * 5 + i.
  // The single item of the third row is 2 * 5 + 0 = 10, the one tapped below.
  int k = 0;
  for (int r = 0; r < 3; ++r) {
    Transform* row = grid->GetChild(r);
    ASSERT_EQ(row->childCount(), perRow[r]);
    for (int i = 0; i < perRow[r]; ++i, ++k) {
      GameObject* item = row->GetChild(i)->gameObject();
      EXPECT_EQ(NameText(item), "App " + Packages()[static_cast<size_t>(k)].substr(12));
      EXPECT_NE(Picture(item)->texture, nullptr);
    }
  }
  EXPECT_FALSE(ChildOf(dialog, "Panel/Empty")->activeSelf());
  Tap(grid->GetChild(2)->GetChild(0)->gameObject());
  Run(0.6f);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" + Packages()[10]});
  dialog->GetComponent<DialogApps>()->hide();
  Run(0.4f);
  EXPECT_EQ(UiKit::FindChild(DialogApps::kName), nullptr);
}

TEST_F(PromoTest, ManyAppsShrinkTheGridSoAllFit) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(18)));
  Run(0.2f);
  DialogApps::show();
  Run(0.1f);
  Transform* grid = ChildOf(UiKit::FindChild(DialogApps::kName), "Panel/Grid")->transform();
  EXPECT_EQ(grid->childCount(), 4);
  // Eighteen apps at five to a row need four rows. Three rows fit at full size, so the grid is
  // scaled to 3 / 4 = 0.75.
  EXPECT_NEAR(grid->localScale().x, 3.0f / 4.0f, 1e-4f);
}

TEST_F(PromoTest, TheLongestListLaysOutInsideThePanel) {
  NewRun();
  // The reader's own limit is used, so raising it without making the layout cope fails here.
  web->SetBody(kListUrl, ListDoc(Apps(static_cast<int>(AppListReader::kMaxApps))));
  Run(0.2f);
  DialogApps::show();
  Run(0.5f);
  GameObject* panel = ChildOf(UiKit::FindChild(DialogApps::kName), "Panel");
  // World corners take in the scale of the grid, so the items are measured at the size they are
  // drawn and can be compared directly with the panel.
  Vector2 panelMin, panelMax;
  panel->GetComponent<RectTransform>()->GetWorldCorners(panelMin, panelMax);
  Transform* grid = ChildOf(panel, "Grid")->transform();
  size_t items = 0;
  for (int r = 0; r < grid->childCount(); ++r) {
    for (int i = 0; i < grid->GetChild(r)->childCount(); ++i, ++items) {
      SCOPED_TRACE("row " + std::to_string(r) + ", item " + std::to_string(i));
      Vector2 min, max;
      grid->GetChild(r)->GetChild(i)->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(min, max);
      EXPECT_GE(min.x, panelMin.x);
      EXPECT_GE(min.y, panelMin.y);
      EXPECT_LE(max.x, panelMax.x);
      EXPECT_LE(max.y, panelMax.y);
    }
  }
  // Guards the loop above: it would pass on an empty grid, and an app left out of the layout would
  // go unnoticed.
  EXPECT_EQ(items, AppListReader::kMaxApps);
}

TEST_F(PromoTest, TheFirstRunWithBonusKindsShowsOnlyBonusTilesThatAreTakenOnce) {
  // The order matters. NewRun creates both the strip and the fake web, and it stops before the
  // first frame, so the bonus kind set here is in place when the strip starts.
  auto withBonus = [this](uint64_t seed) {
    NewRun(seed);
    Strip()->listBous = {{"Gems", Sprite::FromPath("art/ui/gem"), 2, 5}};
    web->SetBody(kListUrl, ListDoc(Apps(6)));
    ServeIcons(6);
  };
  withBonus(7);
  Run(1.2f);
  EXPECT_EQ(PlayerPrefs::GetInt(MainMenuAds::kFirstStartPreference, 0), 1);
  EXPECT_TRUE(Strip()->isFullBonus);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Slot(i)->GetComponent<appaditem>()->getApp().has_value()) << i;
    const std::string text = NameText(Slot(i));
    // The kind was given the numbers 2 and 5, and the amounts run from 2 to 4: the upper number
    // itself is not drawn.
    EXPECT_TRUE(text == "X2 Gems" || text == "X3 Gems" || text == "X4 Gems") << text;
  }
  Run(1.6f);
  EXPECT_TRUE(Name(Slot(0))->activeSelf());
  EXPECT_NE(Picture(Slot(0))->texture, nullptr);
  LogCapture log;
  // Both taps land before another frame runs, so the second comes while the first is still being
  // handled. Only one bonus may be logged for the pair.
  Tap(Slot(0));
  Tap(Slot(0));
  Run(0.6f);
  int taken = 0;
  // rfind with position 0 matches only at the start of the line, and the comparison adds 1 for
  // each line that begins this way.
  for (const LogLine& line : log.lines()) taken += line.text.rfind("Bonus taken: X", 0) == 0;
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(opened.empty());

  // Later runs: at most one bonus tile, the rest apps.
  int bonusTiles = 0;
  // The flag stored by the first run lives on in the data folder, so none of these runs counts as
  // the first.
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    withBonus(seed);
    Run(1.2f);
    EXPECT_FALSE(Strip()->isFullBonus);
    int here = 0;
    // A tile without an app is a bonus tile.
    for (int i = 0; i < 4; ++i) here += !Slot(i)->GetComponent<appaditem>()->getApp().has_value();
    EXPECT_LE(here, 1) << seed;
    bonusTiles += here;
  }
  EXPECT_GT(bonusTiles, 0) << "some visits do get one";
}

TEST_F(PromoTest, TheMenuShippedHasNoBonusKindsAndStoresNoFirstRunFlag) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(6)));
  Run(1.2f);
  EXPECT_TRUE(Strip()->listBous.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(MainMenuAds::kFirstStartPreference));
}

TEST_F(PromoTest, ALaterMainMenuKeepsTheFirstListAndFetchesItOnce) {
  NewRun();
  web->SetBody(kListUrl, ListDoc(Apps(6)));
  ServeIcons(6);
  Run(1.2f);
  const std::vector<std::string> first = Packages();
  // The scene is loaded again within the same engine, unlike NewRun, so the loader, its list and
  // the fake web's record of requests all carry over.
  ASSERT_TRUE(engine->world().LoadSceneNow("MainMenu", LoadSceneMode::Single));
  Run(1.2f);
  size_t listRequests = 0;
  for (const auto& r : web->requested()) listRequests += r.url == kListUrl;
  EXPECT_EQ(listRequests, 1u);
  // The order is compared and not just the set: a second shuffle would change the strip between
  // two visits to the menu.
  EXPECT_EQ(Packages(), first);
  EXPECT_TRUE(Strip()->loaded);
  EXPECT_EQ(Slot(0)->GetComponent<appaditem>()->getApp()->package, first[0]);
}

// The real transport against a server on 127.0.0.1.
class PromoServerTest : public PromoTest {
 protected:
  test::LocalHttpServer server;
  void SetUp() override {
    PromoTest::SetUp();
    // Keeps a proxy configured on the machine from being used for requests to the local server.
    setenv("NO_PROXY", "127.0.0.1", 1);
  }
  // NewRun installs the fake web, which is then replaced before any frame runs, so the first
  // request already uses the real transport. Replies set on `web` have no effect after this.
  void RealRun() {
    NewRun();
    Http::Install(std::make_unique<HttpService>());
  }
  // Runs frames until `done` holds and returns false once the limit has passed. The limit is real
  // time, since the server answers in real time whatever the game clock says. `done` is checked
  // before the first frame, so a condition already met costs nothing.
  template <class Done>
  bool RunUntil(Done done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine->Frame(kFrame);
      // Gives the server time to answer. Without the pause the loop would race through frames
      // while waiting.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

TEST_F(PromoServerTest, ListAndIconsArriveFromAWebServer) {
  std::string list = R"({"appsads": [)";
  for (int i = 1; i <= 3; ++i) {
    const std::string icon = server.Url("/icon" + std::to_string(i) + ".png");
    server.Set("/icon" + std::to_string(i) + ".png", {200, "image/png", Png(), {}, false});
    // Written by hand because Entry() always points to the fake icon address. The id is a bare
    // number here, while Entry() quotes it, so both forms are read.
    list += (i > 1 ? ", " : "") + std::string(R"({"id": 1, "name1": "A", "packageName": "com.test.app)") +
            std::to_string(i) + R"(", "icon": ")" + icon + R"(", "priority": 0})";
  }
  server.Set("/base/game1.txt", {200, "text/plain", list + "]}", {}, false});
  RealRun();
  // Set after RealRun, which creates the engine, and before the first frame, so the loader already
  // asks the local server.
  PlayerPrefs::SetString(LoadListAds::kAddressPreference, server.Url("/base/game1.txt"));
  ASSERT_TRUE(RunUntil([this] { return Loader()->Appdata() != nullptr; }));
  EXPECT_EQ(LoadListAds::hostName, server.Url("/base/game1.txt"));
  ASSERT_TRUE(RunUntil([this] { return Strip()->loaded && Picture(Slot(2))->texture != nullptr; }));
  for (int i = 0; i < 3; ++i) EXPECT_NE(Picture(Slot(i))->texture, nullptr);
  EXPECT_FALSE(Slot(3)->activeSelf()) << "more slots than apps: the extra one stays hidden";
}

TEST_F(PromoServerTest, ASlowServerHoldsNothingUpAndIsDroppedWithTheGame) {
  server.Set("/slow", {200, "text/plain", "", {}, true});
  RealRun();
  PlayerPrefs::SetString(LoadListAds::kAddressPreference, server.Url("/slow"));
  const auto start = std::chrono::steady_clock::now();
  Run(3);  // 180 frames while the server sits on the request
  // Three seconds of game time must pass in under five real ones. A frame that waited for the
  // reply would break this.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(Loader()->Appdata(), nullptr);
  EXPECT_FALSE(Strip()->loaded);
  EXPECT_EQ(Http::Service().PendingCount(), 1u);
  engine.reset();  // the pending request goes with the game: no callback afterwards
  // One entry shows that the request did reach the server and was not sent again while it hung.
  EXPECT_EQ(server.Requested(), std::vector<std::string>{"/slow"});
}

}  // namespace
}  // namespace wl::promotest
