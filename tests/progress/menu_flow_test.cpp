// The menu side of starting a battle: the main menu, the quick play button and the
// loading scene.

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "progress/loading_game_play.h"
#include "progress/main_menu.h"
#include "progress/quick_play.h"

namespace wl {
namespace {

using flowtest::FlowTest;
using MenuFlowTest = FlowTest;

// Gives an empty name when no scene is active, so a comparison fails with a message instead of a
// crash.
std::string Active() {
  Scene* s = World::Current()->activeScene();
  return s ? s->name : "";
}

TEST_F(MenuFlowTest, TheMainMenuForgetsTheLevelChoicePageOfThisVisit) {
  PlayerPrefs::SetInt(MainMenu::Page_InSession, 2);
  OpenMenu();
  // The fallback of 0 differs from -1, so this holds only if the menu really stored -1 over the 2.
  EXPECT_EQ(PlayerPrefs::GetInt(MainMenu::Page_InSession, 0), -1);
}

TEST_F(MenuFlowTest, GoLoadsTheSceneAloneAtTheEndOfTheFrame) {
  OpenMenu();
  FindObjectOfType<MainMenu>()->Go("BusScene");
  // Go only asks for the load. The old scene stays active until a frame has run, so code after the
  // call can still use it.
  EXPECT_EQ(Active(), "MainMenu");
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(Active(), "BusScene");
  EXPECT_TRUE(DataManager::instance) << "the data manager outlives the menu";
}

TEST_F(MenuFlowTest, QuickPlayStoresTheModeAndMapAndOpensTheLoadingScene) {
  OpenMenu();
  auto* play = world().CreateObject("Play")->AddComponent<QuickPlay>();
  struct Case {
    bool endless;
    int mode;
  };
  // The second round has to overwrite the 1 left by the first. A result of -5 would mean that the
  // key was not there.
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    play->scene = "BusScene";
    play->endless = c.endless;
    play->Play();
    EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", -5), c.mode);
    EXPECT_EQ(PlayerPrefs::GetString("LoadingGamePlay", ""), "BusScene");
  }
  play->scene = "";
  // The marker shows that an empty scene leaves the stored map alone and does not clear it.
  PlayerPrefs::SetString("LoadingGamePlay", "Kept");
  play->Play();
  EXPECT_EQ(PlayerPrefs::GetString("LoadingGamePlay", ""), "Kept") << "no scene: no change";
}

TEST_F(MenuFlowTest, TheLoadingSceneWaitsASecondThenOpensTheStoredMap) {
  OpenMenu();
  PlayerPrefs::SetString(LoadingGamePlay::kScenePreference, "BusScene");
  world().CreateObject("Loader")->AddComponent<LoadingGamePlay>();
  // 0.95 seconds stay just under the wait of one second, and the further 0.1 make 1.05, just over
  // it.
  Run(0.95f);
  EXPECT_EQ(Active(), "MainMenu");
  Run(0.1f);
  EXPECT_EQ(Active(), "BusScene");
}

TEST_F(MenuFlowTest, TheLoadingSceneDefaultsToTheFirstMap) {
  auto* loader = world().CreateObject("Loader")->AddComponent<LoadingGamePlay>();
  // With a delay of 0 the loader tries its map within this short run. Nothing was stored in this
  // test, so the name has to be its own default.
  loader->delay = 0;
  LogCapture log;
  Run(0.1f);
  // No Map1 among the fixtures: the attempt is what this checks.
  EXPECT_TRUE(log.Contains("\"Map1\""));
}

}  // namespace
}  // namespace wl
