// The menus outside battle on the game's own content: the paged level choice, the mode
// selection and the ranking dialog.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "battle/dialog_pause.h"
#include "battle/flow_test_kit.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "progress/dialog_rank_list.h"
#include "progress/level_bar.h"
#include "progress/level_choose.h"
#include "progress/main_menu.h"
#include "progress/map_list.h"
#include "progress/mode_select_panel.h"
#include "uikit/dialog_confirm_control.h"
#include "uikit/star_row.h"
#include "uikit/ui_kit.h"

namespace wl {
namespace {

using flowtest::kFrame;

// Fixture over the game's own menu. The helpers look their objects up on each call instead of
// keeping pointers, because tests open the menu more than once and change scenes. A card is found
// under levelPanel by the scene name of its map.
class MenusTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();  // these read the game's own menu
    // The chosen scene is static, so without this a test would start with the choice made by the
    // one before it.
    ModeSelectPanel::scene.clear();
  }
  /// Opens the menu for a player with these maps opened and this level, and runs its first frame.
  void Menu(const std::vector<std::string>& opened = {}, int levelPlayer = 0) {
    // The progress has to be filled in between opening the menu and its first frame, because the
    // level choice picks its page and fills its cards in that frame.
    OpenMenu();
    for (const std::string& s : opened) dm()->progress.Open(s);
    dm()->progress.level_player = levelPlayer;
    engine->Frame(kFrame);
  }
  LevelChoose* choose() { return LevelChoose::instane.get(); }
  // The argument true includes inactive objects, which is needed because the panel stays hidden
  // until a map is chosen.
  ModeSelectPanel* panel() { return FindObjectOfType<ModeSelectPanel>(true); }
  // Gives null both for a missing card and for one that is not active. PlayButton and PlayText use
  // the result unchecked, so their map has to be on the page being shown.
  GameObject* Card(const std::string& scene) {
    Transform* t = choose()->levelPanel->Find(scene);
    return t && t->gameObject()->activeSelf() ? t->gameObject() : nullptr;
  }
  std::vector<std::string> Cards() {
    std::vector<std::string> out;
    for (Transform* t : choose()->levelPanel->children())
      if (t->gameObject()->activeSelf()) out.push_back(t->gameObject()->name);
    return out;
  }
  Button* PlayButton(const std::string& scene) {
    return Card(scene)->transform()->Find("btnPlay")->gameObject()->GetComponent<Button>();
  }
  std::string PlayText(const std::string& scene) {
    return Card(scene)->transform()->Find("btnPlay/Text")->gameObject()->GetComponent<Label>()->text;
  }
  // True only when the object and all its parents are active. A path that leads nowhere counts as
  // hidden, so a misspelt path would satisfy an EXPECT_FALSE.
  bool Shown(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  std::string Scene() { return world().activeScene()->name; }
  void ChooseMap(const std::string& scene) {
    PlayButton(scene)->Click();
    engine->Frame(kFrame);
  }
  // Goes by the quit question being present under the interface root, not by whether it is active.
  bool ExitAsked() { return UiKit::FindChild("DialogConfirm") != nullptr; }
};

TEST_F(MenusTest, ANewPlayerCanPlayTheFirstTwoMapsAndEveryOtherIsLocked) {
  Menu();
  EXPECT_TRUE(dm()->progress.IsOpened("Map1") && dm()->progress.IsOpened("Map2"));
  EXPECT_EQ(choose()->Maxpage, 4) << "twelve cards, three a page";
  EXPECT_EQ(choose()->page, 0);
  EXPECT_EQ(Cards(), (std::vector<std::string>{"Map1", "Map2", "Map3"}));
  EXPECT_TRUE(PlayButton("Map1")->interactable);
  EXPECT_EQ(PlayText("Map1"), "Play");
  EXPECT_FALSE(PlayButton("Map3")->interactable);
  EXPECT_EQ(PlayText("Map3"), "Locked");
  // The tap is sent to the button although it is not interactable, so the lock is tested by its
  // effect and not only by its look.
  PlayButton("Map3")->OnPointerUp(true);  // a tap on a locked card
  engine->Frame(kFrame);
  EXPECT_FALSE(panel()->gameObject()->activeSelf()) << "a locked map opens nothing";
  EXPECT_EQ(choose()->togglesFolder->childCount(), 4);
  EXPECT_TRUE(choose()->togglesFolder->Find("0")->gameObject()->GetComponent<Toggle>()->isOn);
}

TEST_F(MenusTest, ACardShowsTheBestStarsOfItsWonCampaignOnly) {
  OpenMenu();
  // The stars are taken from the records: no victory is added to the progress here. They are
  // stored before the frame that fills the cards.
  dm()->records.RecordStars("Map1", 2);
  engine->Frame(kFrame);
  GameObject* stars = Card("Map1")->transform()->Find("Stars")->gameObject();
  EXPECT_TRUE(stars->activeSelf());
  EXPECT_EQ(stars->GetComponent<StarRow>()->lit, 2);
  EXPECT_FALSE(Card("Map2")->transform()->Find("Stars")->gameObject()->activeSelf()) << "never won";
}

TEST_F(MenusTest, TheLevelChooseOpensOnThePageOfTheNewestMap) {
  // With no stored page, the page is the index of the newest open map divided by three, both
  // counted from 0. Map4 has index 3, so 3 / 3 = 1; Map9 has index 8, so 8 / 3 = 2. A stored page
  // other than -1 wins over that and is cut to the last page, so 40 becomes 3.
  struct Case {
    std::vector<std::string> opened;
    int storedPage;
    int page;
  } cases[] = {
      {{}, -1, 0},
      {{"Map3"}, -1, 0},
      {{"Map3", "Map4"}, -1, 1},  // map 5 locked: the page of map 4 (cards 4-6)
      {{"Map3", "Map4", "Map5", "Map6", "Map7", "Map8", "Map9"}, -1, 2},
      {{"Map3", "Map4", "Map5", "Map6", "Map7", "Map8", "Map9", "Coming soon"}, -1, 3},  // all: last
      {{}, 2, 2},   // a page chosen earlier in this visit
      {{}, 40, 3},  // a page the list no longer has
  };
  for (const Case& c : cases) {
    OpenMenu();
    // This has to come after OpenMenu, which resets the preference to -1, and before the frame in
    // which the level choice reads it.
    PlayerPrefs::SetInt(MainMenu::Page_InSession, c.storedPage);
    for (const std::string& s : c.opened) dm()->progress.Open(s);
    engine->Frame(kFrame);
    EXPECT_EQ(choose()->page, c.page) << c.opened.size() << " opened, stored " << c.storedPage;
    // The data manager outlives the menu, so without this the maps opened here would still be open
    // in the next case.
    DataManager::instance->DeleteGameProgress();
  }
}

TEST_F(MenusTest, PagingStopsAtBothEndsAndRemembersThePage) {
  Menu();
  choose()->DisplayPrevLevel();
  engine->Frame(kFrame);
  EXPECT_EQ(choose()->page, 0);
  EXPECT_EQ(Cards(), (std::vector<std::string>{"Map1", "Map2", "Map3"}));
  // Three of the five steps lead from page 0 to the last page, 3. The other two have to change
  // nothing.
  for (int i = 0; i < 5; ++i) {
    choose()->DisplayNextLevel();
    engine->Frame(kFrame);
  }
  EXPECT_EQ(choose()->page, 3);
  EXPECT_EQ(PlayerPrefs::GetInt(MainMenu::Page_InSession, -1), 3);
  EXPECT_TRUE(choose()->togglesFolder->Find("3")->gameObject()->GetComponent<Toggle>()->isOn);
  EXPECT_FALSE(choose()->togglesFolder->Find("0")->gameObject()->GetComponent<Toggle>()->isOn);
  // The last page holds the three placeholders: no name, no play button.
  ASSERT_EQ(Cards().size(), 3u);
  Transform* soon = choose()->levelPanel->GetChild(choose()->levelPanel->childCount() - 1);
  EXPECT_FALSE(soon->Find("Header")->gameObject()->activeSelf());
  EXPECT_FALSE(soon->Find("btnPlay")->gameObject()->activeSelf());
  EXPECT_TRUE(soon->Find("Comingsoon")->gameObject()->activeSelf());

  // A page toggle picks its page; back in the menu later the newest map's page shows again.
  choose()->togglesFolder->Find("1")->gameObject()->GetComponent<Toggle>()->SetIsOn(true);
  engine->Frame(kFrame);
  EXPECT_EQ(Cards(), (std::vector<std::string>{"Map4", "Map5", "Map6"}));
  // Opening the menu forgets the page 1 chosen above. For a player with only the first two maps
  // open, that leads back to page 0.
  Menu();
  EXPECT_EQ(choose()->page, 0);
}

TEST_F(MenusTest, AFreshCampaignStartsThroughTheLoadingSceneInCampaignMode) {
  // A 1 left over from an endless game has to be overwritten by the campaign button, or the battle
  // would start in the wrong mode.
  PlayerPrefs::SetInt("EndlessMode", 1);
  Menu();
  ChooseMap("Map2");
  EXPECT_TRUE(panel()->gameObject()->activeSelf());
  EXPECT_FALSE(choose()->levelPanel->gameObject()->activeSelf()) << "the cards hide under the panel";
  EXPECT_EQ(ModeSelectPanel::scene, "Map2");
  EXPECT_EQ(panel()->txt_Cammpain_1->text, "Campaign");
  EXPECT_EQ(panel()->txt_Cammpain_2->text, "");
  EXPECT_FALSE(Shown("MenuUI/ModeSelectPanel/Board/btn_Restart"));
  EXPECT_EQ(panel()->txt_Require_Level->text, "Reached Level 4");
  EXPECT_EQ(panel()->txt_Require_Camp->text, "Victory \"Forest\" Campaign");
  panel()->btn_Campain->Click();
  engine->Frame(kFrame);
  EXPECT_EQ(Scene(), "LoadingGamePlay");
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("LoadingGamePlay", ""), "Map2");
  // Longer than the one second that the loading scene waits before it opens the map.
  Run(1.2f);
  EXPECT_EQ(Scene(), "Map2");
}

// Winning the last map that is made opens the next one on the list, which is not made yet:
// its card says so and opens nothing, and a loading scene asked for it goes back to the menu.
TEST_F(MenusTest, AnOpenedMapThatIsNotMadeYetIsComingSoonNotAWayToALoadingScreen) {
  // A card of the list whose map is not made yet (the maps get made one after another).
  OpenMenu();
  std::string unmade;
  int page = 0;
  const std::vector<MapList::Level>* levels = dm()->getMapList();
  ASSERT_NE(levels, nullptr);
  // Takes the first listed map without a scene of its own, together with its page. The
  // placeholders are passed over, as they name no map at all.
  for (size_t i = 0; i < levels->size() && unmade.empty(); ++i) {
    const std::string& scene = (*levels)[i].scene;
    if (scene != "Coming soon" && !MapList::IsBuilt(scene)) unmade = scene, page = static_cast<int>(i) / LevelChoose::kCardsPerPage;
  }
  if (unmade.empty()) {
    // Every listed map is made: the first placeholder becomes the next map to make, as the
    // list will name it before its scene exists.
    auto& list = dm()->gameObject()->GetComponent<MapList>()->levels;
    // Maps are named by their place counted from 1. The placeholder at index 9 becomes "Map10" on
    // page 9 / 3 = 3. The list is changed before the first frame, so the cards are filled with the
    // new name.
    for (size_t i = 0; i < list.size() && unmade.empty(); ++i)
      if (list[i].scene == MapList::kComingSoon) {
        list[i].name = list[i].scene = unmade = "Map" + std::to_string(i + 1);
        page = static_cast<int>(i) / LevelChoose::kCardsPerPage;
      }
  }
  ASSERT_FALSE(unmade.empty());
  // These two hold the premise of the test. IsBuilt has to be able to give both answers, or the
  // checks below would prove nothing about a map that is not made.
  ASSERT_FALSE(MapList::IsBuilt(unmade));
  ASSERT_TRUE(MapList::IsBuilt("Map2"));
  // Card finds only what is on the page being shown, so the menu is made to open on the page of
  // the unmade map.
  PlayerPrefs::SetInt(MainMenu::Page_InSession, page);
  dm()->progress.Open(unmade);
  engine->Frame(kFrame);
  EXPECT_FALSE(PlayButton(unmade)->interactable);
  EXPECT_EQ(PlayText(unmade), "Coming soon");
  EXPECT_TRUE(Card(unmade)->transform()->Find("Comingsoon")->gameObject()->activeSelf());
  PlayButton(unmade)->OnPointerUp(true);
  engine->Frame(kFrame);
  EXPECT_FALSE(panel()->gameObject()->activeSelf());

  LogCapture log;
  // This goes around the locked card by storing the map directly, so the loading scene has to
  // notice by itself that there is nothing to load.
  PlayerPrefs::SetString("LoadingGamePlay", unmade);
  world().LoadScene("LoadingGamePlay", LoadSceneMode::Single);
  // Leaves room for the wait of one second and for the way back to the menu after it.
  Run(1.5f);
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_TRUE(log.Contains("LoadingGamePlay: no map \"" + unmade + "\"; back to the main menu"));
}

TEST_F(MenusTest, ASavedCampaignOffersResumeAtItsWaveAndARestart) {
  // The stored wave counts from 0, so 6 is shown as "wave 7". The save has to be there before the
  // menu opens, because the card already says Resume because of it.
  Saves::Save("currentWave", 6, "Map1.kvf");
  Menu();
  EXPECT_EQ(PlayText("Map1"), "Resume");
  EXPECT_EQ(PlayText("Map2"), "Play");
  ChooseMap("Map1");
  EXPECT_EQ(panel()->txt_Cammpain_1->text, "Resume");
  EXPECT_EQ(panel()->txt_Cammpain_2->text, "wave 7");
  EXPECT_TRUE(Shown("MenuUI/ModeSelectPanel/Board/btn_Restart"));

  // Restart asks first; No keeps the save.
  panel()->btn_Restart->Click();
  engine->Frame(kFrame);
  GameObject* question = UiKit::FindChild("DialogConfirm");
  ASSERT_NE(question, nullptr);
  question->GetComponent<DialogConfirmControl>()->onConfirmPostNo();
  // The run gives a wrongly started restart time to show. After a No the save and the scene both
  // have to be unchanged.
  Run(0.3f);
  EXPECT_TRUE(Saves::FileExists("Map1.kvf"));
  EXPECT_EQ(Scene(), "MainMenu");

  // Yes deletes it and starts a new campaign.
  panel()->btn_Restart->Click();
  engine->Frame(kFrame);
  UiKit::FindChild("DialogConfirm")->GetComponent<DialogConfirmControl>()->onConfirmPostYes();
  engine->Frame(kFrame);
  EXPECT_FALSE(Saves::FileExists("Map1.kvf"));
  EXPECT_EQ(Scene(), "LoadingGamePlay");
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("LoadingGamePlay", ""), "Map1");
}

TEST_F(MenusTest, EndlessOpensWithTheLevelAndAWonCampaignOnly) {
  // Endless needs both conditions at once: the required level and a campaign victory on this very
  // map. Exactly the required level is enough, one below is not, and a victory on Map1 does not
  // count for Map2.
  struct Case {
    const char* map;
    int levelsAbove;  // the player's level, counted from the map's required level
    const char* won;  // the campaign victory of the player, if any
    bool campaignWon, endless;
  } cases[] = {{"Map2", -1, "", false, false},    {"Map2", 20, "", false, false},
               {"Map2", -1, "Map2", true, false}, {"Map2", 0, "Map2", true, true},
               {"Map2", 20, "Map2", true, true},  {"Map2", 20, "Map1", false, false},
               // Map2 is open for everyone: that is no victory on Map1.
               {"Map1", 20, "", false, false},    {"Map1", 0, "Map1", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.map << ", level +" << c.levelsAbove << ", won " << c.won);
    OpenMenu();
    int required = -1;
    for (const MapList::Level& level : *dm()->getMapList())
      if (level.scene == c.map) required = level.requireLevel;
    // The value stays -1 if the map is not on the list. Being above 0 also keeps the level of the
    // cases that are one below from going negative.
    ASSERT_GT(required, 0);
    if (*c.won) dm()->progress.Win(c.won, "");
    dm()->progress.level_player = required + c.levelsAbove;
    engine->Frame(kFrame);
    ChooseMap(c.map);
    EXPECT_EQ(panel()->btn_Endless->interactable, c.endless);
    EXPECT_EQ(panel()->check_Require_Level->isOn, c.levelsAbove >= 0);
    EXPECT_EQ(panel()->check_Require_Camp->isOn, c.campaignWon);
    // The value 7 is neither of the two modes, so it shows whether the click wrote anything. The
    // handler is called directly, past the button's interactable flag, so the panel itself has to
    // refuse.
    PlayerPrefs::SetInt("EndlessMode", 7);
    panel()->onEndlessClick();
    engine->Frame(kFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", -1), c.endless ? 1 : 7);
    EXPECT_EQ(Scene(), c.endless ? "LoadingGamePlay" : "MainMenu");
    DataManager::instance->DeleteGameProgress();
  }
}

TEST_F(MenusTest, EndlessLeavesTheCampaignSaveAndShowsTheBestWave) {
  // The two saves lie in different files. A campaign has a file named after its map, while the
  // best endless waves share one file with a key for each map, "endless" followed by the scene.
  Saves::Save("currentWave", 2, "Map2.kvf");
  Saves::Save("endlessMap2", 14, DialogRankList::kBestWaveFile);
  Menu({"Map3"}, 9);
  dm()->progress.Win("Map2", "Map3");
  ChooseMap("Map1");
  EXPECT_FALSE(Shown("MenuUI/ModeSelectPanel/Board/btn_Endless/Best")) << "best wave 0 hides the label";
  panel()->Close();
  // Closing takes time. The panel is hidden and the cards are back only after this run, and the
  // next map can be chosen only then.
  Run(0.6f);
  EXPECT_FALSE(panel()->gameObject()->activeSelf());
  EXPECT_TRUE(choose()->levelPanel->gameObject()->activeSelf());
  ChooseMap("Map2");
  EXPECT_TRUE(Shown("MenuUI/ModeSelectPanel/Board/btn_Endless/Best"));
  // The best wave is shown as stored, 14 for 14, unlike the campaign wave, which is shown one
  // higher.
  EXPECT_EQ(panel()->txt_EndlessBest->text, "Best wave 14");
  panel()->btn_Endless->Click();
  engine->Frame(kFrame);
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", -1), 1);
  EXPECT_EQ(Saves::Load<int>("currentWave", "Map2.kvf", -1), 2) << "the campaign save stays";
}

TEST_F(MenusTest, ShowingThePanelAgainWhileItClosesKeepsItOpen) {
  Menu();
  ChooseMap("Map1");
  panel()->Close();
  // After 0.2 seconds the panel is still closing when the next map is chosen. The later 0.6
  // seconds reach past the point where the first closing would have ended, so a leftover of it
  // would hide the panel again.
  Run(0.2f);
  ChooseMap("Map2");
  Run(0.6f);
  EXPECT_TRUE(panel()->gameObject()->activeSelf());
  EXPECT_EQ(ModeSelectPanel::scene, "Map2");
}

// One press of the back key answers once: it closes what is open on top of the level
// choice, and only with nothing open asks whether to quit.
TEST_F(MenusTest, TheBackKeyClosesTheTopmostPanelBeforeAskingToQuit) {
  Menu();
  ChooseMap("Map1");
  PressBack();
  EXPECT_FALSE(ExitAsked()) << "the mode selection takes the key";
  // Lets the closing run to its end, so that the panel can be checked as hidden and the next press
  // starts from a settled screen.
  Run(0.6f);
  EXPECT_FALSE(panel()->gameObject()->activeSelf());
  EXPECT_TRUE(choose()->levelPanel->gameObject()->activeSelf()) << "the cards are back";

  // The ranking opened from the panel closes first; the panel stays for the next press.
  ChooseMap("Map1");
  panel()->showMapRanking();
  engine->Frame(kFrame);
  PressBack();
  EXPECT_FALSE(ExitAsked());
  Run(0.6f);
  // A closed ranking is only hidden, so it can still be found by name and has to be judged by its
  // active flag.
  EXPECT_FALSE(UiKit::FindChild(DialogRankList::kName)->activeSelf());
  EXPECT_TRUE(panel()->gameObject()->activeSelf());
  PressBack();
  Run(0.6f);
  EXPECT_FALSE(panel()->gameObject()->activeSelf());
  EXPECT_FALSE(ExitAsked());

  PressBack();
  EXPECT_TRUE(ExitAsked()) << "nothing open: the quit question";
}

// ---- ranking -----------------------------------------------------------------------------

class RankingTest : public MenusTest {
 protected:
  using Player = RankList::RankPlayer;
  // Gives null as long as no ranking exists under the interface root, so tests can ask before they
  // use it.
  DialogRankList* dialog() {
    GameObject* go = UiKit::FindChild(DialogRankList::kName);
    return go ? go->GetComponent<DialogRankList>() : nullptr;
  }
  // Entries are named by position, P0 onwards, so that equal values can be told apart in the
  // expected rows. The values are taken in the order given, without sorting.
  static std::vector<Player> Table(std::initializer_list<int> values) {
    std::vector<Player> out;
    int i = 0;
    for (int v : values) out.push_back({Sprite(), "P" + std::to_string(i++), v});
    return out;
  }
  /// The rows as "place name value", top to bottom, after the dialog's frame.
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (Transform* row : dialog()->grid->children()) {
      if (!row->gameObject()->activeSelf()) continue;
      auto text = [&](const char* child) {
        return row->Find(child)->gameObject()->GetComponent<Label>()->text;
      };
      out.push_back(text("Number") + " " + text("Name") + " " + text("Value"));
    }
    return out;
  }
  /// Opens the player ranking with `table` as the player table.
  void ShowPlayers(const std::vector<Player>& table, int levelPlayer) {
    dm()->progress.level_player = levelPlayer;
    // Show comes first because the dialog and its tables do not exist before it. The table is then
    // replaced, and setup builds the rows again from the new one. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    DialogRankList::Show(-1, 0);
    ASSERT_NE(dialog(), nullptr);
    dialog()->rankList->listPlayer = table;
    dialog()->setup(0);
    engine->Frame(kFrame);
  }
};

TEST_F(RankingTest, ThePlayerStandsBelowEveryoneWorthAsMuchAndAboveEveryoneLess) {
  Menu();
  // The place is one more than the number of entries worth at least the player's level. With 9, 5,
  // 5, 2 and level 5 there are three such entries, so the player is 4th. The last case has a
  // negative value, which is still ordered by its real worth, below 1.
  struct Case {
    std::vector<Player> table;
    int level;
    std::vector<std::string> rows;
    int place;
  } cases[] = {
      {Table({9, 5, 2}), 12, {"1. You 12", "2. P0 9", "3. P1 5", "4. P2 2"}, 1},
      {Table({9, 5, 2}), 5, {"1. P0 9", "2. P1 5", "3. You 5", "4. P2 2"}, 3},  // a tie stands above
      {Table({9, 5, 5, 2}), 5, {"1. P0 9", "2. P1 5", "3. P2 5", "4. You 5", "5. P3 2"}, 4},
      {Table({9, 5, 2}), 0, {"1. P0 9", "2. P1 5", "3. P2 2", "4. You 0"}, 4},
      {Table({}), 3, {"1. You 3"}, 1},
      {Table({4, -2}), 1, {"1. P0 4", "2. You 1", "3. P1 0"}, 2},  // negative prints as 0
  };
  for (const Case& c : cases) {
    ShowPlayers(c.table, c.level);
    EXPECT_EQ(Rows(), c.rows) << "level " << c.level;
    // playerRank counts from 0, while the rows and the sentence count from 1.
    EXPECT_EQ(dialog()->playerRank() + 1, c.place);
    EXPECT_EQ(dialog()->yourRankTxt->text,
              "At the total number of players you are ranked " + std::to_string(c.place) +
                  "th with a level of " + std::to_string(c.level));
  }
}

TEST_F(RankingTest, ALongTableShowsAtMost21RowsAboveAnd50InAllEveryTime) {
  Menu();
  std::vector<Player> many;
  for (int v = 200; v > 0; --v) many.push_back({Sprite(), "P" + std::to_string(v), v});
  // Showing the same table three times would reveal rows that pile up or get lost when the dialog
  // is filled again.
  for (int round = 0; round < 3; ++round) {
    ShowPlayers(many, 100);  // 100 rows worth 101 or more stand above
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 50u) << "round " << round;
    // P200 to P100 make 101 entries above the player, who is therefore 102nd. With 21 rows above,
    // the first place shown is 102 - 21 = 81, and its value is 201 - 81 = 120. The 28 rows below
    // end at place 130. There the player has moved the others down by one, so the value is 201 -
    // 129 = 72.
    EXPECT_EQ(rows.front(), "81. P120 120");
    EXPECT_EQ(rows[21], "102. You 100");
    EXPECT_EQ(rows.back(), "130. P72 72");
  }
  ShowPlayers(many, 0);
  std::vector<std::string> rows = Rows();
  // All 200 entries stand above the player and none below, so the list is 21 rows and the player's
  // own.
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows.back(), "201. You 0") << "last, right after the last authored place";
  // The view scrolls to the player's row, in real time, even over a paused game.
  Time::SetTimeScale(0);
  Run(0.2f);
  EXPECT_GT(dialog()->content->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(dialog()->content->anchoredPosition.y, dialog()->scroll->MaxScrollY());
  Time::SetTimeScale(1);
}

TEST_F(RankingTest, MapTablesUseTheBestEndlessWaveAndOtherNumbersThePlayerTable) {
  Saves::Save("endlessMap1", 40, DialogRankList::kBestWaveFile);
  Saves::Save("endlessMap7", 3, DialogRankList::kBestWaveFile);
  Menu({}, 6);
  // Types 1 to 12 are maps, and the value is the best wave saved for that map, or 0 for Map 12,
  // which has none. The types 0, 13 and -1 lie outside that range and get the player table, with
  // the player's level of 6 as the value.
  struct Case {
    int type;
    const char* title;
    int value;
    const char* sentenceStart;
  } cases[] = {
      {1, "Map 1 Ranking", 40, "You are ranked "},
      {7, "Map 7 Ranking", 3, "You are ranked "},
      {12, "Map 12 Ranking", 0, "You are ranked "},
      {0, "Player Ranking", 6, "At the total number of players"},
      {13, "Player Ranking", 6, "At the total number of players"},
      {-1, "Player Ranking", 6, "At the total number of players"},
  };
  for (const Case& c : cases) {
    DialogRankList::Show(-1, c.type);
    DialogRankList* d = dialog();
    EXPECT_EQ(d->title->text, c.title);
    EXPECT_EQ(d->playerValue(), c.value) << c.type;
    // A search backwards from position 0 can match only at the very start, so this tests how the
    // sentence begins.
    EXPECT_EQ(d->yourRankTxt->text.rfind(c.sentenceStart, 0), 0u) << d->yourRankTxt->text;
    const RankList& tables = *d->rankList;
    // Map 1 has a table of its own, while maps 2 to 12 share listMap2.
    const auto& expected = c.type == 1 ? tables.listMap1
                           : (c.type >= 2 && c.type <= 12) ? tables.listMap2 : tables.listPlayer;
    EXPECT_EQ(tables.listShowed.size(), expected.size());
    if (c.type == 7) {
      EXPECT_NE(d->yourRankTxt->text.find("th in Map 7 Endless Mode, with a best wave of 3"), std::string::npos)
          << d->yourRankTxt->text;
    }
  }
}

TEST_F(RankingTest, TheAuthoredTablesAreOrderedHighestFirstAndNamed) {
  Menu();
  DialogRankList::Show(-1, 0);
  const RankList& tables = *dialog()->rankList;
  for (const auto* table : {&tables.listPlayer, &tables.listMap1, &tables.listMap2}) {
    ASSERT_GE(table->size(), 30u);
    for (size_t i = 0; i < table->size(); ++i) {
      EXPECT_FALSE((*table)[i].name.empty());
      EXPECT_FALSE((*table)[i].fag.empty());
      if (i > 0) {
        // The comparison is negative when the first entry is worth more and 0 when both are worth
        // the same. Neighbours with equal values are therefore allowed.
        EXPECT_LE(RankList::SortByValue((*table)[i - 1], (*table)[i]), 0) << i;
      }
    }
  }
  EXPECT_FALSE(tables.list_Element.empty());
  RankList::RankPlayer made = tables.getRandom(17);
  EXPECT_EQ(made.value, 17);
  EXPECT_FALSE(made.name.empty());
  EXPECT_FALSE(made.fag.empty());
  EXPECT_EQ(RankList::SortByValue({Sprite(), "a", 3}, {Sprite(), "b", 3}), 0);
  EXPECT_LT(RankList::SortByValue({Sprite(), "a", 4}, {Sprite(), "b", 3}), 0);
  RankList empty;
  EXPECT_TRUE(empty.getRandom(2).name.empty()) << "no nationalities: no name, no crash";
}

TEST_F(RankingTest, AnEmptyOrCorruptBestWaveFileReadsAsWaveZero) {
  Menu();
  DialogRankList::Show(-1, 1);
  EXPECT_EQ(dialog()->playerValue(), 0) << "no file";
  dialog()->onClose();
  Run(0.3f);
  {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before Reload reads it.
    std::ofstream(data / DialogRankList::kBestWaveFile, std::ios::binary) << "not a save file\x01\x02";
  }
  Storage::Current()->Saves().Reload();  // as a new run of the game finds it
  LogCapture log;
  DialogRankList::Show(-1, 1);
  EXPECT_EQ(dialog()->playerValue(), 0);
  EXPECT_TRUE(log.Contains("endlesswave.kvf")) << "the bad file is reported";
  engine->Frame(kFrame);
  std::vector<std::string> rows = Rows();
  ASSERT_FALSE(rows.empty());
  // The place in front depends on the length of the authored table. Cutting at the first space
  // leaves " You 0", which holds for any length.
  EXPECT_EQ(rows.back().substr(rows.back().find(' ')), " You 0");
}

TEST_F(RankingTest, OneDialogIsReusedAndClosingHidesItAndSaysSo) {
  Menu();
  auto* events = Record({"ToggleListUIHideWhenShowDialog"});
  DialogRankList::Show(-1, 0);
  // The pointer is kept to compare identity. Neither another table nor a close followed by a new
  // Show may create a second dialog.
  GameObject* first = UiKit::FindChild(DialogRankList::kName);
  DialogRankList::Show(-1, 2);
  EXPECT_EQ(UiKit::FindChild(DialogRankList::kName), first);
  dialog()->onClose();
  EXPECT_EQ(flowtest::ParamOf(events, "ToggleListUIHideWhenShowDialog"), Text("1"));
  Time::SetTimeScale(0);  // fades on real time
  Run(0.3f);
  Time::SetTimeScale(1);
  EXPECT_FALSE(first->activeSelf());
  DialogRankList::Show(-1, 0);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(UiKit::FindChild(DialogRankList::kName), first);
}

TEST_F(RankingTest, TheLevelBarAndThePauseDialogOpenThePlayerRanking) {
  Menu({}, 3);
  dm()->progress.xp = 700;
  // The menu is opened again so that the level bar is set up with the 700 points already there.
  // They survive because the data manager outlives the menu.
  Menu({}, 3);
  LevelBar* bar = FindObjectOfType<LevelBar>();
  EXPECT_EQ(bar->levelBarText->text, "Level 3");
  // The bar's range is the level times 480, so level 3 needs 1440 points and 700 fill a little
  // less than half of it.
  EXPECT_FLOAT_EQ(bar->levelBar->maxValue, 3 * 480);
  EXPECT_FLOAT_EQ(bar->levelBar->value, 700);
  bar->showRanking();
  EXPECT_EQ(dialog()->title->text, "Player Ranking");
  dialog()->gameObject()->SetActive(false);

  // The pause dialog passes its own place: the ranking lies right above it.
  ASSERT_TRUE(DialogPause::showRankList) << "wired once the data manager exists";
  GameObject* root = UiKit::Root();
  // The place is an index among the children of the interface root. With 1 passed in, the ranking
  // has to become child 2, drawn just after the caller.
  const int pauseIndex = 1;
  DialogPause::showRankList(pauseIndex, 0);
  EXPECT_EQ(root->transform()->GetChild(pauseIndex + 1)->gameObject(), dialog()->gameObject());
}

TEST_F(RankingTest, TheListEndsAboveTheMenusBannerAd) {
  Menu();
  Run(3);  // the banner loads and shows
  GameObject* strip = nullptr;
  for (GameObject* go : world().objects())
    if (go->name == "Strip" && go->activeInHierarchy()) strip = go;
  ASSERT_NE(strip, nullptr) << "the menu shows a banner";
  DialogRankList::Show(-1, 0);
  engine->Frame(kFrame);
  Vector2 listMin, listMax, adMin, adMax;
  dialog()->scroll->GetComponent<RectTransform>()->GetWorldCorners(listMin, listMax);
  strip->GetComponent<RectTransform>()->GetWorldCorners(adMin, adMax);
  // The lower edge of the list is compared with the upper edge of the banner, so even a partial
  // overlap fails.
  EXPECT_GT(listMin.y, adMax.y) << "the player's row, at the bottom of the list, stays in sight";
}

TEST_F(RankingTest, WithoutAnInterfaceRootNothingOpens) {
  OpenMenu();
  // The loading scene has no interface root to put a dialog under, so Show has to return without
  // creating one. The search below includes inactive objects and would find a hidden dialog too.
  Load("LoadingGamePlay");
  DialogRankList::Show(-1, 0);
  EXPECT_EQ(UiKit::Root(), nullptr);
  EXPECT_EQ(FindObjectOfType<DialogRankList>(true), nullptr);
}

}  // namespace
}  // namespace wl
