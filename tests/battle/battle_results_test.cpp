// What a battle came to: stars from the lives kept (the best kept per map), the victory
// dialog's lives, kills and gems, the defeat menu's wave and endless best, over the fixture
// battle with the game's own dialog templates.

#include <gtest/gtest.h>

#include "battle/battle_results.h"
#include "battle/defeat_menu.h"
#include "battle/flow_test_kit.h"
#include "battle/victory_dialog.h"
#include "platform/storage/storage.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

constexpr const char* kSave = "FlowMap.kvf";

class BattleResultsTest : public flowtest::FlowTest {
 protected:
  GameObject* Under(const std::string& name) {
    for (Transform* child : UIControl::instane->transform()->children())
      if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
  }
  /// Wins the running battle with `livesLeft` of the fixture's 3 lives and opens the dialog.
  VictoryDialog* Win(int livesLeft) {
    level()->beforeLooseCounter = livesLeft;
    EventManager::TriggerEvent("Victory", nullptr, std::nullopt);
    Run(1.2f);
    GameObject* dialog = Under("VictoryDialog");
    return dialog ? dialog->GetComponent<VictoryDialog>() : nullptr;
  }
  DefeatMenu* Lose() {
    EventManager::TriggerEvent("Defeat", nullptr, std::nullopt);
    Run(1.2f);
    GameObject* menu = Under("DefeatMenu");
    return menu ? menu->GetComponent<DefeatMenu>() : nullptr;
  }
};

TEST(BattleResultsStars, FromTheShareOfLivesKept) {
  struct Case {
    int kept, total, stars;
  } cases[] = {{20, 20, 3}, {18, 20, 3}, {17, 20, 2}, {10, 20, 2}, {9, 20, 1}, {1, 20, 1},
               {9, 10, 3}, {3, 3, 3}, {2, 3, 2}, {1, 3, 1}, {5, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(BattleResults::StarsFor(c.kept, c.total, 0.9f, 0.5f), c.stars) << c.kept << " of " << c.total;
}

TEST_F(BattleResultsTest, AVictoryShowsItsStarsLivesKillsAndGemsAndTheMapKeepsItsBest) {
  StartBattle();
  hud()->listEnemyKilled[0].couter = 5;
  dm()->progress.gem += 4;  // gems picked up during the battle
  VictoryDialog* victory = Win(2);
  ASSERT_NE(victory, nullptr);
  EXPECT_EQ(victory->stars->lit, 2);
  EXPECT_EQ(victory->stars->stars[1]->sprite.path(), "art/ui/star_on");
  EXPECT_EQ(victory->stars->stars[2]->sprite.path(), "art/ui/star_off");
  EXPECT_EQ(victory->txtLives->text, "2/3");
  EXPECT_EQ(victory->txtKill->text, "5");
  EXPECT_EQ(victory->txtGems->text, "4");
  EXPECT_EQ(dm()->records.BestStars("FlowMap"), 2);
  Storage::Current()->FlushAll();
  EXPECT_TRUE(Has("GameRecords.dat"));

  // A worse victory shows its own stars but keeps the best; a better one replaces it.
  for (auto [lives, shown, best] : {std::tuple{1, 1, 2}, std::tuple{3, 3, 3}}) {
    StartBattle();
    victory = Win(lives);
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->stars->lit, shown);
    EXPECT_EQ(dm()->records.BestStars("FlowMap"), best);
  }
  // Read back by the next start of the game.
  Storage::Current()->FlushAll();
  dm()->records = {};
  dm()->LoadGameRecords();
  EXPECT_EQ(dm()->records.BestStars("FlowMap"), 3);
}

TEST_F(BattleResultsTest, TheStarsCountTheMapsLivesAndTheGemsOfAResumedCampaign) {
  StartBattle();
  dm()->progress.gem += 3;
  level()->beforeLooseCounter = 1;
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
  EXPECT_EQ(Saves::Load<int>(BattleResults::kGemsKey, kSave, -1), 3);

  StartBattle();  // resumed with 1 life of the map's 3
  EXPECT_EQ(level()->beforeLooseCounter, 1);
  dm()->progress.gem += 2;
  VictoryDialog* victory = Win(1);
  ASSERT_NE(victory, nullptr);
  EXPECT_EQ(victory->txtLives->text, "1/3");
  EXPECT_EQ(victory->stars->lit, 1);
  EXPECT_EQ(victory->txtGems->text, "5");
}

TEST_F(BattleResultsTest, ADefeatTellsTheWaveReached) {
  StartBattle();
  timer()->currentWave = 2;
  DefeatMenu* menu = Lose();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->txtWave->text, "Wave reached: 2 of " + std::to_string(timer()->getMaxWave()));
  EXPECT_FALSE(menu->newBest->activeSelf());
  EXPECT_EQ(dm()->records.BestStars("FlowMap"), 0) << "a defeat earns no stars";
}

TEST_F(BattleResultsTest, AnEndlessDefeatSaysWhetherItBeatTheMapsBest) {
  struct Case {
    int bestBefore, bestAfter;
    bool newBest;
  } cases[] = {{4, 6, true}, {6, 6, false}, {0, 1, true}};
  for (const Case& c : cases) {
    Saves::Save("endlessFlowMap", c.bestBefore, "endlesswave.kvf");
    StartBattle(true);
    // The spawn points keep the best as the stream goes on.
    Saves::Save("endlessFlowMap", c.bestAfter, "endlesswave.kvf");
    DefeatMenu* menu = Lose();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->newBest->activeSelf(), c.newBest) << "best " << c.bestBefore << " then " << c.bestAfter;
  }
}

}  // namespace
}  // namespace wl
