/*
 * Checks that the tower map writes down what stands on each place when "SaveWave" is sent, and
 * rebuilds it when the map loads again. The tests read and write the save directly, keyed by the
 * place's name with the tower's name as value. To test a resume, they write the save first, then
 * load the map and run a frame.
 */
#include "towers/tower_save_by_wave.h"

#include <gtest/gtest.h>

#include "platform/storage/saves.h"
#include "towers/tower_test_kit.h"

namespace wl {
namespace {

using towertest::kFrame;
using towertest::TowerTest;
using TowerSaveTest = TowerTest;

constexpr const char* kSave = "TowerMap.kvf";

// Sent without running a frame, so a test can save in the same frame as a build.
void SaveWave() { EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt); }

TEST_F(TowerSaveTest, EachPlaceSavesWhatStandsOnIt) {
  StartTowers();
  SetGold(100);
  TapIcon("Place1", "Build1");
  SaveWave();
  EXPECT_EQ(Saves::Load("Place1", kSave, ""), "Arrow1");
  EXPECT_EQ(Saves::Load("Place2", kSave, ""), "Empty");
}

// Sends the raw click event and saves with no frame between, while the replaced empty place still
// exists.
TEST_F(TowerSaveTest, ABuildAndASaveInTheSameFrameSaveTheNewTower) {
  StartTowers();
  SetGold(100);
  Tap(Slot("Place1"));
  EventManager::TriggerEvent("UserUiClick", Icon("Place1", "Build1"), std::nullopt);
  SaveWave();
  EXPECT_EQ(Saves::Load("Place1", kSave, ""), "Arrow1");
}

TEST_F(TowerSaveTest, AResumedCampaignRebuildsTheSavedTowers) {
  StartTowers();
  Saves::Save("Place1", std::string("Arrow2"), kSave);
  Saves::Save("Place2", std::string("NoSuchTower"), kSave);
  Load("TowerMap");
  engine->Frame(kFrame);
  GameObject* rebuilt = Slot("Place1");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->name, "Arrow2") << "named without (Clone)";
  EXPECT_EQ(rebuilt->transform()->position(), (Vector3{-3, 0, 0}));
  // The two children are the rally point and the rebuilt tower.
  EXPECT_EQ(Place("Place1")->transform()->childCount(), 2) << "the empty place is gone";
  EXPECT_EQ(Place("Place1")->transform()->GetChild(0)->gameObject()->name, "Rally");
  EXPECT_EQ(Slot("Place2")->name, "Empty") << "an unknown name changes nothing";
  // The rebuilt tower works like a built one.
  Tap(rebuilt);
  EXPECT_TRUE(rebuilt->GetComponent<Tower>()->actionsShown());
}

TEST_F(TowerSaveTest, EndlessBattlesNeitherSaveNorRestoreTowers) {
  StartTowers(true);
  Saves::Save("Place1", std::string("Arrow2"), kSave);
  Load("TowerMap");
  engine->Frame(kFrame);
  EXPECT_EQ(Slot("Place1")->name, "Empty");
  SetGold(100);
  TapIcon("Place2", "Build1");
  SaveWave();
  // Nothing was stored under this key, so Load gives back its default.
  EXPECT_EQ(Saves::Load("Place2", kSave, ""), "") << "endless does not write the map's save";
}

}  // namespace
}  // namespace wl
