// The target choice on a shooting tower's ring, on Map1's real towers: a tap moves to the
// next choice and says so, the tower's attack follows it, an upgrade keeps it, and the
// campaign save keeps it beside the tower's name.

#include <gtest/gtest.h>

#include "combat/ai_state_attack.h"
#include "platform/core/log.h"
#include "platform/storage/saves.h"
#include "towers/tower_action_priority.h"
#include "towers/tower_test_kit.h"

namespace wl {
namespace {

using towertest::kFrame;
using P = AiStateAttack::TargetPriority;

class TargetPriorityTest : public towertest::TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    UseGameContent();
  }
  // Also serves to resume: the menu is opened only when there is no data manager yet, so a second
  // call just loads the map again over the existing save.
  void StartMap1() {
    if (!dm()) OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("Map1");
    engine->Frame(kFrame);
  }
  // Looks the place up anew each time, so it reads the tower standing there now, even after an
  // upgrade.
  P Priority(const std::string& place) { return TowerActionPriority::Of(*Slot(place)); }
  // Needs the tower's ring to offer a Priority icon, as the result is used unchecked.
  std::string Caption(const std::string& place) {
    return Icon(place, "Priority")->GetComponent<TowerActionPriority>()->caption->text;
  }
};

TEST_F(TargetPriorityTest, TheRingCyclesTheChoiceAndAnUpgradeAndTheSaveKeepIt) {
  StartMap1();
  SetGold(1000);
  TapIcon("Place1", "BuildBallista");
  ASSERT_EQ(Slot("Place1")->name, "Ballista1");
  EXPECT_EQ(Priority("Place1"), P::First) << "first on the road by default";
  Tap(Slot("Place1"));
  EXPECT_EQ(Caption("Place1"), "First");

  // Capturing starts after the build, so only toasts from the taps below are counted.
  LogCapture log;
  // Five taps on a cycle of four: from First through Last, Strongest and Closest back to First,
  // then on to Last again. That is why "Target: Last" is counted twice at index 4.
  const P expected[] = {P::Last, P::Strongest, P::Closest, P::First, P::Last};
  const char* toasts[] = {"Target: Last", "Target: Strongest", "Target: Closest", "Target: First", "Target: Last"};
  for (size_t i = 0; i < std::size(expected); ++i) {
    TapIcon("Place1", "Priority");
    EXPECT_EQ(Priority("Place1"), expected[i]) << i;
    EXPECT_EQ(log.Count(std::string("Toast: ") + toasts[i]), i == 4 ? 2 : 1) << toasts[i];
  }
  Tap(Slot("Place1"));
  EXPECT_EQ(Caption("Place1"), "Last") << "the open ring names the choice";

  TapIcon("Place1", "Upgrade");
  ASSERT_EQ(Slot("Place1")->name, "Ballista2");
  EXPECT_EQ(Priority("Place1"), P::Last) << "kept by the upgrade";

  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
  // The -1 is what comes back if the key was not written.
  EXPECT_EQ(Saves::Load<int>("Place1/targetPriority", "Map1.kvf", -1), static_cast<int>(P::Last));
  EXPECT_EQ(Saves::Load("Place1", "Map1.kvf", ""), "Ballista2") << "the tower's own key is unchanged";
  StartMap1();  // resumed
  ASSERT_EQ(Slot("Place1")->name, "Ballista2");
  EXPECT_EQ(Priority("Place1"), P::Last);
}

TEST_F(TargetPriorityTest, OnlyShootingTowersOfferAChoice) {
  StartMap1();
  SetGold(1000);
  // Each tower gets a place of its own, since a build icon is offered on an empty one. The
  // barracks and the gold mine must lack the icon altogether.
  for (auto [place, icon, offers] : {std::tuple{"Place1", "BuildBallista", true}, {"Place2", "BuildBarracks", false},
                                     {"Place3", "BuildGoldMine", false}, {"Place4", "BuildIce", true}}) {
    TapIcon(place, icon);
    EXPECT_EQ(Icon(place, "Priority") != nullptr, offers) << icon;
  }
}

}  // namespace
}  // namespace wl
