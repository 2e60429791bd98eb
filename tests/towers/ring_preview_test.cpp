// The build ring explains itself on Map1's real towers: each build and upgrade icon names
// its tower, and resting the mouse on one (or holding a finger on it) shows the tower's
// numbers, role and range before any gold is spent.

#include "towers/ring_preview.h"

#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "towers/tower_action_build.h"
#include "towers/tower_facts.h"
#include "towers/tower_test_kit.h"

namespace wl {
namespace {

using towertest::kFrame;

// Starts each test on campaign Map1 with 1000 gold, enough to build, so an unchanged balance
// proves that nothing was bought.
class RingPreviewTest : public towertest::TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    UseGameContent();
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("Map1");
    engine->Frame(kFrame);
    SetGold(1000);
  }
  Vector2 ScreenOf(GameObject* go) { return Vector2(Camera::main()->WorldToScreenPoint(go->transform()->position())); }
  // Gives null while the place has no ring. Line uses the result unchecked, so open the ring
  // first.
  RingPreview* Preview(const std::string& place) {
    Transform* ring = Slot(place)->transform()->Find("Ring");
    return ring ? ring->gameObject()->GetComponent<RingPreview>() : nullptr;
  }
  std::string Line(const std::string& place, const char* line) {
    return Preview(place)->panel->transform()->Find(line)->gameObject()->GetComponent<Label>()->text;
  }
  GameObject* Circle(const std::string& place) { return Slot(place)->transform()->Find("PreviewRange")->gameObject(); }
  // A null target parks the mouse at (5, 5), which the tests rely on being clear of every icon.
  void Hover(GameObject* go) {
    InputSystem::Current()->InjectMouseMove(go ? ScreenOf(go) : Vector2{5, 5});
    engine->Frame(kFrame);
    engine->Frame(kFrame);
  }
};

TEST_F(RingPreviewTest, IconsNameTheirTowerAndTheMouseOnOneExplainsIt) {
  Tap(Slot("Place1"));
  engine->Frame(kFrame);
  struct Case {
    const char* icon;
    const char* name;
    bool reaches;
  };
  // The gold mine has no reach: its panel must appear while the range circle stays hidden.
  for (Case c : {Case{"BuildBallista", "Ballista", true}, Case{"BuildBarracks", "Barracks", true},
                 Case{"BuildGoldMine", "Gold Mine", false}}) {
    SCOPED_TRACE(c.icon);
    GameObject* icon = Icon("Place1", c.icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<TowerActionBuild>()->nameTxt->text, c.name);
    Hover(icon);
    EXPECT_EQ(Preview("Place1")->explained(), icon);
    EXPECT_TRUE(Preview("Place1")->panel->activeSelf());
    EXPECT_EQ(Line("Place1", "Title"), c.name);
    EXPECT_FALSE(Line("Place1", "Numbers").empty());
    EXPECT_FALSE(Line("Place1", "Role").empty());
    EXPECT_EQ(Circle("Place1")->activeSelf(), c.reaches);
  }
  // The loop ended on the gold mine, so the mouse goes back to the ballista before its numbers are
  // read.
  Hover(Icon("Place1", "BuildBallista"));
  // The numbers are the template's own (tables/towers.json through the generated tower).
  const TowerFacts facts = TowerFacts::Of(*Icon("Place1", "BuildBallista")->GetComponent<TowerActionBuild>()->towerPrefab);
  ASSERT_TRUE(facts.attack.has_value());
  const std::string numbers = Line("Place1", "Numbers");
  // rfind with position 0 can only match at the very start, so a result of 0 means the line begins
  // with this text.
  EXPECT_EQ(numbers.rfind("Damage " + std::to_string(facts.attack->damage) + " · every ", 0), 0u) << numbers;
  EXPECT_NE(numbers.find(" s · reach "), std::string::npos) << numbers;
  // Read while the ballista's circle is showing; the built tower's own circle is compared with it
  // below.
  const float scale = Circle("Place1")->transform()->localScale().x;
  EXPECT_EQ(hud()->GetGold(), 1000) << "pointing spends nothing";

  Hover(nullptr);
  EXPECT_FALSE(Preview("Place1")->panel->activeSelf()) << "off the icons, nothing is explained";
  EXPECT_FALSE(Circle("Place1")->activeSelf());

  // Built, its range circle is the one the preview showed; its upgrade icon explains tier 2.
  TapIcon("Place1", "BuildBallista");
  ASSERT_EQ(Slot("Place1")->name, "Ballista1");
  EXPECT_FLOAT_EQ(Slot("Place1")->transform()->Find("Range")->localScale().x, scale);
  // Building closed the matter of the empty place: the new tower needs its own tap to open a ring
  // with Upgrade and Sell.
  Tap(Slot("Place1"));
  engine->Frame(kFrame);
  GameObject* upgrade = Icon("Place1", "Upgrade");
  EXPECT_EQ(upgrade->GetComponent<TowerActionBuild>()->nameTxt->text, "Ballista");
  Hover(upgrade);
  EXPECT_EQ(Preview("Place1")->explained(), upgrade);
  // Moving straight from the upgrade icon to Sell must clear the explanation, not leave the
  // previous one standing.
  Hover(Icon("Place1", "Sell"));
  EXPECT_EQ(Preview("Place1")->explained(), nullptr) << "only build icons explain";
}

TEST_F(RingPreviewTest, AFingerHeldOnAnIconExplainsItAndLiftingElsewhereBuysNothing) {
  Tap(Slot("Place1"));
  engine->Frame(kFrame);
  GameObject* icon = Icon("Place1", "BuildCannon");
  InputSystem* input = InputSystem::Current();
  input->InjectTouch(0, TouchPhase::Began, ScreenOf(icon));
  engine->Frame(kFrame);
  for (int i = 0; i < 6; ++i) {  // 0.1 s: a tap, not a hold
    input->InjectTouch(0, TouchPhase::Stationary, ScreenOf(icon));
    engine->Frame(kFrame);
  }
  EXPECT_EQ(Preview("Place1")->explained(), nullptr);
  // Together with the six frames above this makes 36 frames, about 0.6 s, which is long enough to
  // count as a hold.
  for (int i = 0; i < 30; ++i) {
    input->InjectTouch(0, TouchPhase::Stationary, ScreenOf(icon));
    engine->Frame(kFrame);
  }
  EXPECT_EQ(Preview("Place1")->explained(), icon);
  EXPECT_EQ(Line("Place1", "Title"), "Cannon");
  // The finger slides off before it lifts, so the release lands at (5, 5) and not on the cannon
  // icon.
  input->InjectTouch(0, TouchPhase::Moved, {5, 5});
  engine->Frame(kFrame);
  input->InjectTouch(0, TouchPhase::Ended, {5, 5});
  engine->Frame(kFrame);
  // One more frame gives a mistaken purchase time to show up before the place and the gold are
  // checked.
  engine->Frame(kFrame);
  EXPECT_EQ(Slot("Place1")->name, "BuildingPlaceEmpty");
  EXPECT_EQ(hud()->GetGold(), 1000);
}

}  // namespace
}  // namespace wl
