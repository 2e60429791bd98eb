// The gold mine: a payment at once, then one every interval on whole seconds of level time,
// a second sooner from the mine's upgrade level 3; each payment is gold for the HUD and a
// coin text over the mine.

#include <map>

#include <gtest/gtest.h>

#include "combat/combat_test_kit.h"
#include "platform/core/time.h"
#include "progress/data_manager.h"
#include "towers/gold_mine.h"

namespace wl {
namespace {

struct GoldMineTest : combattest::CombatTest {
  testkit::EventRecorder* events = nullptr;
  void SetUp() override {
    CombatTest::SetUp();
    events = testkit::MakeRecorder(engine, {"AddGoldFormCollecter", "EffectManager_TextCrit"});
  }
  void TearDown() override { DataManager::instance = nullptr; }
  void Levels(std::map<int, int> levels) {
    GameObject* data = engine.world().CreateObject("Data");
    data->SetActive(false);
    auto* manager = data->AddComponent<DataManager>();
    manager->progress.towerLevels = std::move(levels);
    DataManager::instance = manager;
  }
  GoldMine* Mine(int gold, int every) {
    GoldMine* mine = nullptr;
    Build("Mine", nullptr, [&](GameObject* go) {
      mine = go->AddComponent<GoldMine>();
      mine->goldCollect = gold;
      mine->collectPerSecond = every;
    });
    return mine;
  }
  int Payments() const { return events->Count("AddGoldFormCollecter"); }
};

TEST_F(GoldMineTest, PaysAtOnceThenOnEveryIntervalOnWholeSeconds) {
  struct Case {
    int level;
    int interval;
  };
  for (Case c : {Case{0, 3}, Case{2, 3}, Case{3, 2}, Case{5, 2}}) {
    events->entries.clear();
    Levels({{DataManager::TowerID_goldmine_id, c.level}});
    Seconds(0.5f);  // built half a second into a level second
    GoldMine* mine = Mine(4, 3);
    Step();
    EXPECT_EQ(Payments(), 1) << "at once, level " << c.level;
    EXPECT_EQ(mine->rate, c.interval == 2 ? 1 : 0);
    EXPECT_EQ(mine->time, static_cast<int>(Time::timeSinceLevelLoad()) + c.interval) << "on a whole second";
    // Over 12 more seconds: one payment per interval, each when level time reaches a whole second.
    Seconds(12);
    EXPECT_EQ(Payments(), 1 + 12 / c.interval) << "level " << c.level;
    Destroy(mine->gameObject());
    Step();
    DataManager::instance = nullptr;
  }
}

TEST_F(GoldMineTest, EachPaymentIsGoldAndACoinTextFromTheMine) {
  Mine(7, 3);
  Step();
  ASSERT_EQ(events->entries.size(), 2u);
  EXPECT_EQ(events->entries[0].event, "AddGoldFormCollecter");
  EXPECT_EQ(events->entries[0].senderName, "Mine");
  EXPECT_EQ(events->entries[0].param, Text("7"));
  EXPECT_EQ(events->entries[1].event, "EffectManager_TextCrit");
  EXPECT_EQ(events->entries[1].param, Text("+7"));
}

TEST_F(GoldMineTest, AnIntervalOfNoSecondsStillPaysOnlyOnceASecond) {
  Levels({{DataManager::TowerID_goldmine_id, 3}});
  Mine(1, 1);
  Seconds(3.5f);
  EXPECT_EQ(Payments(), 4);
}

}  // namespace
}  // namespace wl
