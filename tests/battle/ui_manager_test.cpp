/*
 * Covers the battle interface on a small fixture map: bounties and experience from kills, the
 * purse, pausing, restarting, saved kill counts, the end of the battle and taps. Most tests start
 * a battle, send the bus events that units, waves and buttons would send, and read the result from
 * the interface, the labels or a recorder. A recorder hears only what is sent after it is made, so
 * it is created just before the steps it watches. Many checks run on timers, so the Run lengths
 * are chosen to fall just before and after a deadline.
 */
#include "battle/ui_manager.h"

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "combat/ai_behavior.h"
#include "combat/damage_taker.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/core/resources.h"
#include "platform/storage/storage.h"
#include "towers/price.h"
#include "uikit/dialog_confirm_control.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

using flowtest::FlowTest;
using UiManagerTest = FlowTest;

constexpr const char* kSave = "FlowMap.kvf";

// The price is changed on the new instance, so each caller picks its own bounty and the template
// stays as it was.
GameObject* SpawnGrunt(int price) {
  GameObject* go = Instantiate(Resources::LoadTemplate("templates/flow/enemy"), Vector3{2, 1, 0}, 0.0f);
  go->GetComponent<Price>()->price = price;
  return go;
}

// Only announces the kill on the bus; it deals no damage itself.
void Kill(GameObject* unit) { EventManager::TriggerEvent("UnitKilled", unit, std::nullopt); }

// The texts of the toasts on the interface root, oldest first (each new one is the last
// child).
std::vector<std::string> ToastTexts() {
  std::vector<std::string> out;
  if (!UIControl::instane) return out;
  for (Transform* child : UIControl::instane->transform()->children())
    if (child->gameObject()->name == "Toast")
      if (Label* l = child->gameObject()->GetComponent<Label>()) {
        // Checked while reading, so each toast these tests look at must also be white.
        EXPECT_EQ(l->color, Color::White());
        out.push_back(l->text);
      }
  return out;
}

TEST(UiManagerNextMap, WinningAMapOpensTheNumberAfterIt) {
  struct Case {
    const char* scene;
    const char* next;
  };
  // The number is read as a whole, so Map9 leads to Map10. Names without a number after "Map" lead
  // to Map1.
  for (Case c : {Case{"Map1", "Map2"}, Case{"Map9", "Map10"}, Case{"Map19", "Map20"},
                 Case{"Sandbox", "Map1"}, Case{"Map", "Map1"}, Case{"MapX", "Map1"}})
    EXPECT_EQ(UiManager::NextMapScene(c.scene), c.next) << c.scene;
}

TEST_F(UiManagerTest, AKillPaysTheBountyCountsTheKindAndSavesTheProgress) {
  StartBattle();
  // At level 0 the first experience would raise the level and reset the count to zero, so the 7
  // points could not be seen.
  dm()->progress.level_player = 5;
  Kill(SpawnGrunt(7));
  EXPECT_EQ(hud()->GetGold(), 107);
  ASSERT_EQ(hud()->listEnemyKilled.size(), 3u);
  EXPECT_EQ(hud()->listEnemyKilled[1].couter, 1) << "the first entry of the kind";
  EXPECT_EQ(hud()->listEnemyKilled[2].couter, 0) << "a second entry with the same id is not counted";
  EXPECT_EQ(hud()->getTotalKill(), 1);
  EXPECT_FLOAT_EQ(dm()->progress.xp, 7);
  // Writes out pending data first, so that the file read below holds the progress after the kill.
  Storage::Current()->FlushAll();
  Json fields;
  ASSERT_EQ(RecordFile::Decode(*Bytes("GameProgress.dat"), "GameProgressData", fields), "");
  EXPECT_EQ(fields["xp"], 7.0);
}

TEST_F(UiManagerTest, KillsOfNonEnemiesOrWithoutAPriceAreIgnored) {
  StartBattle();
  GameObject* defender = SpawnGrunt(9);
  defender->tag = "Defender";
  Kill(defender);
  GameObject* noPrice = SpawnGrunt(9);
  Destroy(noPrice->GetComponent<Price>());
  // Destroy takes effect with the frame, so the price is really gone before the kill is announced.
  engine->Frame(flowtest::kFrame);
  Kill(noPrice);
  Kill(nullptr);
  EXPECT_EQ(hud()->GetGold(), 100);
  EXPECT_EQ(hud()->getTotalKill(), 0);
  EXPECT_FLOAT_EQ(dm()->progress.xp, 0);
}

TEST_F(UiManagerTest, OneGoldShowsAtOnceLargerAmountsCountUp) {
  StartBattle();
  Run(0.5f);
  Kill(SpawnGrunt(1));
  // No frame has run since the kill, so a single coin is shown directly from the event.
  EXPECT_EQ(LabelText("UI/Gold"), "101");
  Kill(SpawnGrunt(50));
  EXPECT_EQ(hud()->GetGold(), 151);
  EXPECT_NE(LabelText("UI/Gold"), "151") << "counting, not there yet";
  Run(0.35f);
  EXPECT_EQ(LabelText("UI/Gold"), "151");
}

TEST_F(UiManagerTest, ExperienceRaisesTheLevelAndDropsTheSurplus) {
  struct Case {
    int level;
    float xp;
    int bounty;
    int newLevel;
    float newXp;
    const char* toast;  // nullptr: none
  };
  // The thresholds in these rows fit 480 times the level: 1440 at level 3, 9600 at 20 and 10080 at
  // 21. Reaching the threshold exactly is enough, as 9590 + 10 shows. In the second row 1430 + 15
  // passes 1440 by 5, and those 5 are dropped. The bonus text is gone once level 22 is reached.
  const Case cases[] = {
      {3, 1430, 5, 3, 1435, nullptr},
      {3, 1430, 15, 4, 0, "Level Up! Bonus: 1 gold added when start battle"},  // needs 1440
      {20, 9590, 10, 21, 0, "Level Up! Bonus: 1 gold added when start battle"},
      {21, 10079, 1, 22, 0, "Level Up!"},
      {0, 0, 1, 1, 0, "Level Up! Bonus: 1 gold added when start battle"},
  };
  StartBattle();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    dm()->progress.level_player = c.level;
    dm()->progress.xp = c.xp;
    // Toasts from earlier rows are still on the interface, so each row counts only what it adds.
    size_t before = ToastTexts().size();
    Kill(SpawnGrunt(c.bounty));
    EXPECT_EQ(dm()->progress.level_player, c.newLevel);
    EXPECT_FLOAT_EQ(dm()->progress.xp, c.newXp);
    std::vector<std::string> toasts = ToastTexts();
    ASSERT_EQ(toasts.size(), before + (c.toast ? 1 : 0));
    if (c.toast) {
      EXPECT_EQ(toasts.back(), c.toast) << "a white toast says it";
    }
  }
}

TEST_F(UiManagerTest, RichBountiesDropGemsMoreOften) {
  StartBattle();
  // The banner template serves as the gem here, so the drops can be counted by the name of its
  // copies.
  hud()->GemPrefag = const_cast<GameObject*>(Resources::LoadTemplate("templates/flow/banner"));
  auto gems = [&](int bounty, int kills) {
    for (int i = 0; i < kills; ++i) Kill(SpawnGrunt(bounty));
    engine->Frame(flowtest::kFrame);
    int n = 0;
    for (GameObject* go : world().objects())
      if (go && go->name == "DefeatBanner(Clone)") ++n;
    for (GameObject* go : world().objects())
      if (go && go->name == "DefeatBanner(Clone)") Destroy(go);
    // Lets the Destroy calls take effect, so that the next batch starts counting from zero.
    engine->Frame(flowtest::kFrame);
    return n;
  };
  int boss = gems(100, 400);  // one in 10
  int swarm = gems(1, 400);   // one in 75
  int common = gems(10, 400); // one in 30
  // The average drops in 400 kills are 40 for the boss, about 5 for the swarm and about 13 for the
  // common enemy. The bounds lie well away from these, since the draws are random.
  EXPECT_GT(boss, 20);
  EXPECT_LT(boss, 70);
  EXPECT_LT(swarm, 16);
  EXPECT_GT(common, 3);
  EXPECT_LT(common, 30);
  EXPECT_GT(boss, common);
}

TEST_F(UiManagerTest, ThePurseSpendsOnlyWhatItHoldsAndTakesMinePayouts) {
  StartBattle();
  EXPECT_TRUE(hud()->SpendGold(30));
  EXPECT_EQ(hud()->GetGold(), 70);
  // One coin short: the purchase is refused as a whole and the purse keeps its 70. Spending
  // exactly what is left is allowed.
  EXPECT_FALSE(hud()->SpendGold(71));
  EXPECT_EQ(hud()->GetGold(), 70);
  EXPECT_TRUE(hud()->SpendGold(70));
  EXPECT_EQ(hud()->GetGold(), 0);
  EventManager::TriggerEvent("AddGoldFormCollecter", nullptr, std::string("12"));
  // Neither text that is not a number nor a missing text adds anything, so only the 12 arrives.
  EventManager::TriggerEvent("AddGoldFormCollecter", nullptr, std::string("lots"));
  EventManager::TriggerEvent("AddGoldFormCollecter", nullptr, std::nullopt);
  EXPECT_EQ(hud()->GetGold(), 12);
}

TEST_F(UiManagerTest, PauseStopsTimeAndResumeRestoresTheChosenSpeed) {
  StartBattle();
  auto* rec = Record({"GamePaused"});
  // A speed other than 1 shows that resuming returns to the chosen speed and not simply to normal.
  Common::SpeedGame = Common::SpeedGame_Max;
  hud()->GoToPauseMenu();
  EXPECT_TRUE(hud()->paused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  hud()->GoToLevel();
  EXPECT_FALSE(hud()->paused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.4f);
  hud()->GoToPauseMenu();
  hud()->ResumeGame();
  EXPECT_FALSE(hud()->paused);
  std::vector<std::string> flags;
  for (auto& e : rec->entries) flags.push_back(*e.param);
  // ResumeGame accounts for the last two entries: it announces the end of the pause twice, so
  // listeners must accept a repeated "False".
  EXPECT_EQ(flags, (std::vector<std::string>{"True", "False", "True", "False", "False"}));
}

TEST_F(UiManagerTest, NamedButtonsPauseResumeAndLeave) {
  StartBattle();
  auto press = [](const char* name) {
    EventManager::TriggerEvent("ButtonPressed", nullptr, std::string(name));
  };
  press("Pause");
  EXPECT_TRUE(hud()->paused);
  press("Resume");
  EXPECT_FALSE(hud()->paused);
  press("Shop");
  press("Pause");
  auto* rec = Record({"SceneQuit"});
  press("Back");
  EXPECT_EQ(rec->Count("SceneQuit"), 1);
  // Back was pressed during a pause, with time stopped. Without this reset the next scene would
  // stand still.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(world().activeScene()->name, "BusScene");
}

TEST_F(UiManagerTest, RestartingAnEndlessBattleStartsAFreshOne) {
  StartBattle(true);
  hud()->SpendGold(50);
  hud()->RestartLevel();
  engine->Frame(flowtest::kFrame);
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(world().activeScene()->name, "FlowMap");
  // hud() is asked for again after the reload, because a pointer kept from before would belong to
  // the old scene.
  EXPECT_EQ(hud()->GetGold(), 100);
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", 0), 1);
}

TEST_F(UiManagerTest, RestartingACampaignAsksFirstAndYesDropsItsSave) {
  StartBattle();
  // A saved 7 differs from the starting 100, so the gold at the end shows whether the old save was
  // used.
  Saves::Save("goldAmount", 7, kSave);
  hud()->RestartLevel();
  EXPECT_TRUE(Saves::FileExists(kSave)) << "nothing is lost before the player says yes";
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  GameObject* dialog = GameObject::Find("UI/DialogConfirm");
  ASSERT_NE(dialog, nullptr);
  auto* confirm = dialog->GetComponent<DialogConfirmControl>();
  EXPECT_EQ(confirm->title->text, "Restart");
  EXPECT_EQ(confirm->content->text, UiManager::kRestartText);
  EXPECT_FALSE(confirm->buttonClose->activeSelf());
  confirm->onConfirmPostYes();
  EXPECT_FALSE(Saves::FileExists(kSave));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // The fallback of 1 is the opposite of the expected value, so a missing key fails the check too.
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", 1), 0);
  engine->Frame(flowtest::kFrame);
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(world().activeScene()->name, "FlowMap");
  EXPECT_EQ(hud()->GetGold(), 100);
}

TEST_F(UiManagerTest, KillStatisticsAreSavedWithTheWaveAndRestoredInCampaignOnly) {
  StartBattle();
  Kill(SpawnGrunt(3));
  Kill(SpawnGrunt(3));
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
  GameObject* notice = GameObject::Find("UI/SaveNotice");
  ASSERT_NE(notice, nullptr) << "the notice shows";
  Run(1.6f);
  EXPECT_EQ(LabelText("UI/SaveNotice"), "Save");
  Run(2.6f);
  EXPECT_EQ(GameObject::Find("UI/SaveNotice"), nullptr) << "hidden 4 s after it appeared";

  // A second battle in the same engine, so the counts can only come from what SaveWave wrote.
  StartBattle();
  EXPECT_EQ(hud()->listEnemyKilled[1].couter, 2);
  EXPECT_EQ(hud()->listEnemyKilled[1].name, "Orc grunt");
  EXPECT_EQ(hud()->getTotalKill(), 2);

  StartBattle(true);
  EXPECT_EQ(hud()->getTotalKill(), 0) << "endless never reads the map's save";
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
  // The endless battle had no kills, so a write from it would have replaced this 2 with 0.
  EXPECT_EQ(Saves::Load<Json>("listEnemyKilled", kSave, Json())[1]["couter"], 2)
      << "and never writes it";
}

TEST_F(UiManagerTest, TheGemLabelShowsTheBalance) {
  OpenMenu();
  dm()->progress.gem = 37;
  StartBattle();
  EXPECT_EQ(LabelText("UI/Gems"), "37");
}

TEST_F(UiManagerTest, AfterTheLastWaveTheBattleIsWonOnceTheFieldIsClear) {
  StartBattle();
  auto* rec = Record({"AllEnemiesAreDead", "Victory"});
  // Stands on the field without being killed, which holds back the victory however long the
  // countdown has been over.
  GameObject* straggler = SpawnGrunt(5);
  Saves::Save("goldAmount", 1, kSave);
  EventManager::TriggerEvent("FinishWave", nullptr, std::nullopt);
  Run(12);
  EXPECT_EQ(rec->Count("AllEnemiesAreDead"), 0) << "an enemy is still on the field";
  EXPECT_LE(hud()->countDownTimeLastEnemyKill, 0);
  Destroy(straggler);
  Run(1.9f);
  EXPECT_EQ(rec->Count("AllEnemiesAreDead"), 0) << "the check looks every 2 s";
  Run(0.2f);
  ASSERT_EQ(rec->Count("AllEnemiesAreDead"), 1);
  EXPECT_EQ(flowtest::ParamOf(rec, "AllEnemiesAreDead"), Text("force"));
  EXPECT_FALSE(hud()->isFinishWave);
  EXPECT_FALSE(Saves::FileExists(kSave));
  EXPECT_EQ(rec->Count("Victory"), 1);

  // The last enemy was found gone within the past 0.2 s. Another 0.7 s is therefore still under a
  // second, and the 0.5 s after it is certainly beyond.
  Run(0.7f);
  EXPECT_FALSE(hud()->paused) << "the victory waits a second";
  Run(0.5f);
  EXPECT_TRUE(hud()->paused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the pause holds behind the victory dialog";
  EXPECT_EQ(dm()->progress.lastCompetedLevel, "FlowMap");
  // FlowMap has no number after "Map", so the map opened after it is Map1.
  EXPECT_EQ(dm()->progress.openedLevels, (std::vector<std::string>{"FlowMap", "Map1"}));
  EXPECT_EQ(dm()->progress.wonLevels, std::vector<std::string>{"FlowMap"});
  Run(10);
  EXPECT_EQ(rec->Count("Victory"), 1);
}

TEST_F(UiManagerTest, TheEndCheckWaitsAboutTwelveSecondsAfterTheLastSpawn) {
  StartBattle();
  auto* rec = Record({"AllEnemiesAreDead"});
  EventManager::TriggerEvent("FinishWave", nullptr, std::nullopt);
  Run(5);
  EventManager::TriggerEvent("FinishWaveNewEnemy", nullptr, std::nullopt);
  EXPECT_EQ(hud()->countDownTimeLastEnemyKill, 30);
  // The new enemy set the countdown back to 30. Without that, 5 + 9 = 14 s would already have been
  // enough for the end check to fire.
  Run(9);
  EXPECT_EQ(rec->Count("AllEnemiesAreDead"), 0);
  Run(3);
  EXPECT_EQ(rec->Count("AllEnemiesAreDead"), 1);
}

TEST_F(UiManagerTest, TheEndCheckRunsWhilePausedForTaps) {
  StartBattle();
  auto* rec = Record({"AllEnemiesAreDead"});
  EventManager::TriggerEvent("FinishWave", nullptr, std::nullopt);
  hud()->PauseGame(true);
  Time::SetTimeScale(1);  // as after a defeat: paused for taps, the world running
  Run(13);
  EXPECT_EQ(rec->Count("AllEnemiesAreDead"), 1);
}

TEST_F(UiManagerTest, TheDefeatPausesTapsButLetsTheWorldRun) {
  StartBattle();
  EventManager::TriggerEvent("Defeat", nullptr, std::nullopt);
  Run(0.9f);
  EXPECT_FALSE(hud()->paused);
  Run(0.2f);
  EXPECT_TRUE(hud()->paused);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(UiManagerTest, AReleaseOverTheInterfaceSendsTheActionIconUnderIt) {
  StartBattle();
  auto* rec = Record({"UserClick", "UserUiClick"});
  Vector2 centre{640, 360};
  hud()->PointerPressed(centre);
  hud()->PointerReleased(centre);
  // Panel starts out inactive, so it is reached through its parent's transform and not by a global
  // search.
  GameObject::Find("UI")->transform()->Find("Panel")->gameObject()->SetActive(true);
  engine->Frame(flowtest::kFrame);
  hud()->PointerReleased(centre);
  GameObject::Find("UI/Panel")->transform()->Find("Icon")->gameObject()->SetActive(true);
  engine->Frame(flowtest::kFrame);
  hud()->PointerReleased(centre);
  // The first release finds no interface and goes to the map. The second hits the bare panel and
  // has no sender, shown as "-". The third finds the icon and sends it.
  EXPECT_EQ(rec->Events(), (std::vector<std::string>{"UserClick", "UserUiClick", "UserUiClick"}));
  EXPECT_EQ(rec->SenderNames("UserClick"), std::vector<std::string>{"-"});
  EXPECT_EQ(rec->SenderNames("UserUiClick"), (std::vector<std::string>{"-", "Icon"}));
}

// A unit with a tappable body: the collider tagged "UnitInfo" sits on a child, the AI on
// the unit itself, so a tap must climb to the unit.
GameObject* TappableUnit(World& world, const std::string& name, Vector3 at) {
  GameObject* unit = world.CreateObject(name);
  unit->transform()->SetPosition(at);
  unit->AddComponent<AiBehavior>();
  GameObject* body = world.CreateObject(name + " body");
  body->tag = "UnitInfo";
  // Keeps the body's local position of zero, which places the collider on the unit instead of at
  // the world's origin.
  body->transform()->SetParent(unit->transform(), false);
  body->AddComponent<CircleCollider2D>()->radius = 0.5f;
  return unit;
}

TEST_F(UiManagerTest, ATapOnTheMapSendsTheUnitPressedAndReleasedOn) {
  StartBattle();
  GameObject* a = TappableUnit(world(), "Orc", {2, 1, 0});
  TappableUnit(world(), "Wolf", {-3, 2, 0});
  // Has the tag and a collider but no AI on itself or above it, so the tap reports the sign
  // itself.
  GameObject* plain = world().CreateObject("Sign");
  plain->tag = "UnitInfo";
  plain->transform()->SetPosition({0, -2, 0});
  plain->AddComponent<CircleCollider2D>();
  engine->Frame(flowtest::kFrame);
  auto screen = [](float x, float y) {
    Vector3 s = Camera::main()->WorldToScreenPoint({x, y, 0});
    return Vector2{s.x, s.y};
  };
  auto* rec = Record({"UserClick"});

  // Press and release are at different points, but both lie about 0.22 from the orc's centre,
  // inside its radius of 0.5, so they count as one tap on it.
  hud()->PointerPressed(screen(2.2f, 1.1f));
  hud()->PointerReleased(screen(1.9f, 0.8f));
  hud()->PointerPressed(screen(2, 1));  // press on one unit ...
  hud()->PointerReleased(screen(-3, 2));  // ... release on another
  hud()->PointerPressed(screen(0, -2));
  hud()->PointerReleased(screen(0, -2));
  hud()->PointerPressed(screen(6, -4));  // nothing there
  hud()->PointerReleased(screen(6, -4));
  EXPECT_EQ(rec->SenderNames("UserClick"), (std::vector<std::string>{"Orc", "-", "Sign", "-"}));
  EXPECT_EQ(rec->entries[0].sender.get(), a);
  EXPECT_FALSE(hud()->cameraIsDragged);
}

TEST_F(UiManagerTest, AUnitThatTookThePressAndWalkedOffLeavesTheTapToWhatLiesBelow) {
  StartBattle();
  // The two bodies overlap at (1, 1), where the taps land: the walker's centre is 0.2 below that
  // point and the tower's is exactly on it.
  GameObject* walker = TappableUnit(world(), "Defender", {1, 0.8f, 0});
  GameObject* tower = TappableUnit(world(), "Barracks", {1, 1, 0});
  engine->Frame(flowtest::kFrame);
  const Vector3 s = Camera::main()->WorldToScreenPoint({1, 1, 0});
  auto* rec = Record({"UserClick"});

  hud()->PointerPressed({s.x, s.y});
  ASSERT_EQ(hud()->objDraged.get(), walker) << "the unit on top takes the press";
  walker->transform()->SetPosition({4, 0.8f, 0});
  engine->Frame(flowtest::kFrame);
  // The tower lay under both the press and the release, so it gets the tap although the walker
  // took the press.
  hud()->PointerReleased({s.x, s.y});
  // Released where the walker went: it was pressed on, but the tower was not released on.
  hud()->PointerPressed({s.x, s.y});
  walker->transform()->SetPosition({1, 0.8f, 0});
  // The second press found only the tower, and now the walker stands there instead. No unit was
  // under both ends of the tap, so it has no sender.
  tower->transform()->SetPosition({-4, 1, 0});
  engine->Frame(flowtest::kFrame);
  hud()->PointerReleased({s.x, s.y});
  EXPECT_EQ(rec->SenderNames("UserClick"), (std::vector<std::string>{"Barracks", "-"}));
  EXPECT_EQ(rec->entries[0].sender.get(), tower);
}

}  // namespace
}  // namespace wl
