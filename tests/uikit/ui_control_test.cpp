/*
 * Checks which interface root UIControl::instane points to as roots are created, destroyed and
 * changed with the scene, and what a root does on entry. The first living root holds the place,
 * and once it is gone the pointer reads as none until another root is created. On entry a root
 * leads to the main menu when there is no data manager, and tells the player about lost save
 * files.
 */
#include "uikit/ui_control.h"

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"

namespace wl {
namespace {

using flowtest::FlowTest;
using UIControlTest = FlowTest;

TEST_F(UIControlTest, TheFirstRootRegistersAndALaterOneWhileItLivesDoesNot) {
  OpenMenu();
  auto* first = world().CreateObject("Root")->AddComponent<UIControl>();
  auto* second = world().CreateObject("Root2")->AddComponent<UIControl>();
  EXPECT_EQ(UIControl::instane.get(), first);
  Destroy(first->gameObject());
  engine->Frame(flowtest::kFrame);
  // The second root is still alive, yet it does not move up: a root registers when it is created
  // or not at all.
  EXPECT_FALSE(UIControl::instane) << "a destroyed root counts as none";
  auto* third = world().CreateObject("Root3")->AddComponent<UIControl>();
  EXPECT_EQ(UIControl::instane.get(), third);
  (void)second;
}

TEST_F(UIControlTest, TheNextSceneRootTakesOverAfterASceneChange) {
  StartBattle();
  UIControl* battleRoot = UIControl::instane.get();
  ASSERT_NE(battleRoot, nullptr);
  EXPECT_EQ(battleRoot->gameObject()->name, "UI");
  Load("BusScene");
  // This scene brings no root of its own, so the place is empty until the test adds one.
  EXPECT_FALSE(UIControl::instane);
  world().CreateObject("MenuRoot")->AddComponent<UIControl>();
  EXPECT_EQ(UIControl::instane->gameObject()->name, "MenuRoot");
}

TEST_F(UIControlTest, AnInterfaceOpenedWithoutGameDataSendsThePlayerToTheMainMenu) {
  // Entered without the main menu first, so no data manager has been created.
  Load("FlowUI");
  EXPECT_FALSE(DataManager::instance);
  engine->Frame(flowtest::kFrame);  // first frame: Start queues the load
  engine->Frame(flowtest::kFrame);
  ASSERT_NE(world().activeScene(), nullptr);
  EXPECT_EQ(world().activeScene()->name, "MainMenu");
  EXPECT_TRUE(DataManager::instance);
}

TEST_F(UIControlTest, AFileLostWithItsBackupIsToldToThePlayerOnce) {
  // Both copies must be unreadable, since a good backup would be restored. They are written before
  // the battle starts, as the data is loaded on the way there.
  Put("GameProgress.dat", "junk");
  Put("GameProgress.dat.bak", "junk too");
  LogCapture log;
  Log::SetEcho(false);
  StartBattle();
  engine->Advance(1, flowtest::kFrame);
  Log::SetEcho(true);
  const std::string notice =
      "Toast: Your saved progress was damaged and could not be restored. It starts anew.";
  // Counts exact matches over a second of frames, so a notice repeated on later frames would be
  // caught.
  int shown = 0;
  for (const auto& line : log.lines()) shown += line.text == notice;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Has("GameProgress.dat.corrupt"));
}

}  // namespace
}  // namespace wl
