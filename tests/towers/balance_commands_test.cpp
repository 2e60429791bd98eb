// The script commands the balance bot plays with, on Map1: the survey it plans from must
// match what the rings really build and where a tap really opens them, and a purchase goes
// through the taps a player makes, stopping with the battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "battle/flow_test_kit.h"
#include "platform/core/log.h"
#include "platform/core/type_registry.h"
#include "platform/script/script_driver.h"
#include "towers/building_place.h"
#include "towers/price.h"
#include "towers/tower.h"

namespace wl {
namespace {

// Each test drives the real Map1 through script lines and then checks the outcome in the scene
// itself: the tower standing at a place, the gold left, the exit code and the messages. Script()
// is the single way in; Survey() and Slot() read back what a command wrote or built.
class BalanceCommandsTest : public flowtest::FlowTest {
 protected:
  std::unique_ptr<ScriptDriver> driver;
  std::string errors;

  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();
    driver = std::make_unique<ScriptDriver>(*engine);
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("Map1");
    Run(1.0f);
  }
  // The driver was built on `*engine`, so it goes before the base class takes its own state down.
  void TearDown() override {
    driver.reset();
    FlowTest::TearDown();
  }
  /// Runs script lines; the exit code, with what they printed on standard error in `errors`.
  int Script(const std::string& text) {
    // GoogleTest allows one stderr capture at a time, so each capture is closed here before the
    // script's result is returned.
    testing::internal::CaptureStderr();
    int code = driver->Run(text, "test");
    errors = testing::internal::GetCapturedStderr();
    return code;
  }
  Json Survey() {
    const std::string path = (data / "survey.json").string();
    // EXPECT, not ASSERT: a fatal assertion returns void and cannot be used in a function that
    // returns a value.
    EXPECT_EQ(Script("survey battle " + path), 0) << errors;
    std::ifstream in(path);
    return Json::parse(in);
  }
  // An unbuilt place also holds a Tower, named "BuildingPlaceEmpty", and a purchase puts another
  // in its stead. Ask again after each build rather than keep the pointer. `place` must exist in
  // the scene.
  Tower* Slot(const std::string& place) {
    for (const Transform* child : GameObject::Find(place)->transform()->children())
      if (Tower* t = child->gameObject()->GetComponent<Tower>()) return t;
    return nullptr;
  }
};

TEST_F(BalanceCommandsTest, TheSurveyMatchesTheRingsAndTheirTapPoints) {
  Json survey = Survey();
  ASSERT_EQ(survey["places"].size(), FindObjectsOfType<BuildingPlace>().size());

  // Every tower the map allows is in the table, reached through the rings.
  for (const Ref<GameObject>& allowed : level()->allowedTowers) {
    // Checked first because indexing a missing key would add a null entry, and reading that as a
    // bool throws.
    ASSERT_TRUE(survey["towers"].contains(allowed->name)) << allowed->name;
    EXPECT_TRUE(survey["towers"][allowed->name]["allowed"].get<bool>()) << allowed->name;
  }
  // The table must be closed: whatever an icon leads to has its own entry, so a plan can follow
  // upgrades from tower to tower.
  for (const auto& [name, tower] : survey["towers"].items())
    for (const auto& [icon, next] : tower["ring"].items()) EXPECT_TRUE(survey["towers"].contains(next)) << icon;

  // A tap on each place's tap point opens that place's ring.
  for (const Json& place : survey["places"]) {
    const std::string name = place["name"];
    const std::string x = std::to_string(place["tap"][0].get<float>()), y = std::to_string(place["tap"][1].get<float>());
    ASSERT_EQ(Script("tap world " + x + " " + y), 0) << errors;
    EXPECT_TRUE(Slot(name)->actionsShown()) << name;
  }

  ASSERT_EQ(survey["roads"].size(), 2u);
  for (const Json& road : survey["roads"]) {
    EXPECT_EQ(road["waves"].size(), survey["waves"].get<size_t>()) << road["name"];
    EXPECT_GT(road["length"].get<float>(), 20.0f) << road["name"];
  }
  // The bools add as 0 or 1, so exactly one road is for flyers, in either order.
  EXPECT_EQ(survey["roads"][0]["fly"].get<bool>() + survey["roads"][1]["fly"].get<bool>(), 1);
}

TEST_F(BalanceCommandsTest, TheSurveyPricesTowersAfterTheGemDiscount) {
  const int base = Survey()["towers"]["Ballista1"]["price"];
  dm()->progress.towerLevels[DataManager::TowerID_ballista_id] = 4;
  const int discounted = Survey()["towers"]["Ballista1"]["price"];
  EXPECT_EQ(discounted, Price::Discounted(base, DataManager::TowerID_ballista_id, 4));
  // Without this, a discount that took nothing off would pass the check above.
  EXPECT_LT(discounted, base);
}

TEST_F(BalanceCommandsTest, BuildBuysThroughTheRingAndRefusesWhatItCannot) {
  const int gold = hud()->GetGold();
  ASSERT_EQ(Script("build Place4 BuildBallista 5"), 0) << errors;
  Tower* built = Slot("Place4");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->gameObject()->name, "Ballista1");
  // The price comes from the tower that was built, so the test holds when prices are retuned.
  const int price = built->GetComponent<Price>()->getPrice();
  EXPECT_EQ(hud()->GetGold(), gold - price);
  EXPECT_TRUE(driver->log().Contains("Build: Place4 BuildBallista Ballista1 price " + std::to_string(price)));

  auto& allowed = level()->allowedTowers;
  // Place4 now holds Ballista1 and Place2 is still empty, so the same BuildCannon is refused for
  // two different reasons below.
  allowed.erase(std::remove_if(allowed.begin(), allowed.end(),
                               [](const Ref<GameObject>& t) { return t && t->name == "Cannon1"; }),
                allowed.end());
  struct Refusal {
    const char* line;
    const char* message;
  };
  for (const Refusal& r : {
           Refusal{"build Place4 BuildCannon 1", "the ring of Ballista1 builds nothing by \"BuildCannon\""},
           Refusal{"build Place2 BuildCannon 1", "Cannon1 is not allowed on this map"},
           Refusal{"build Nowhere BuildBallista 1", "no building place \"Nowhere\""},
       }) {
    EXPECT_EQ(Script(r.line), 1) << r.line;
    EXPECT_NE(errors.find(r.message), std::string::npos) << errors;
  }
  // Emptied only now, so that the refusals above cannot be due to a lack of gold.
  hud()->SetGold(0, false);
  EXPECT_EQ(Script("build Place2 BuildBallista 0.5"), 1);
  EXPECT_NE(errors.find("the purse holds 0 gold, not"), std::string::npos) << errors;
}

TEST_F(BalanceCommandsTest, BuildWarnsOfAnIconOffTheScreen) {
  // A place at the right edge: the icons on the right of its ring lie past it.
  GameObject::Find("Place7")->transform()->SetPosition({9.4f, 1.3f, 0});
  // The icon off the screen is only a warning: the command still exits with 0 and the barracks
  // stands.
  ASSERT_EQ(Script("build Place7 BuildBarracks 5"), 0) << errors;
  EXPECT_TRUE(driver->log().Contains("Build: Place7 BuildBarracks lies off the screen"));
  EXPECT_EQ(Slot("Place7")->gameObject()->name, "Barracks1");
}

TEST_F(BalanceCommandsTest, ALostBattleLeavesTheRestOfABuildOrderUnbought) {
  // The count is copied into `i` first, so the number of calls stays fixed even if Captured()
  // changes the counter.
  for (int i = level()->beforeLooseCounter; i > 0; --i) level()->Captured(nullptr, std::nullopt, std::nullopt);
  // Both orders run in one script after the defeat. Skipping them is no failure, hence exit code
  // 0, and the still empty place shows that the first was not bought either.
  ASSERT_EQ(Script("build Place4 BuildBallista 5\nbuild Place4 Upgrade 5"), 0) << errors;
  EXPECT_TRUE(driver->log().Contains("Build: Place4 Upgrade not bought, the battle is over"));
  EXPECT_EQ(Slot("Place4")->gameObject()->name, "BuildingPlaceEmpty");
}

}  // namespace
}  // namespace wl
