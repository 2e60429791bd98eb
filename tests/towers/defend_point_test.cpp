#include "towers/defend_point.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "towers/tower_test_kit.h"

namespace wl {
namespace {

using towertest::kFrame;
using towertest::TowerTest;

class DefendPointTest : public TowerTest {
 protected:
  DefendPoint* point = nullptr;
  Tower* barracks = nullptr;
  void SetUp() override {
    TowerTest::SetUp();
    StartTowers();
    SetGold(10);
    TapIcon("Place2", "BuildBarracks");
    barracks = TowerOn("Place2");
    point = Place("Place2")->GetComponentInChildren<DefendPoint>();
  }
  /// A tap on the map at `world`, through the real input and the HUD.
  void TapWorld(Vector2 world) {
    Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    InputSystem::Current()->InjectTap({s.x, s.y});
    engine->Frame(kFrame);
    engine->Frame(kFrame);
  }
};

TEST_F(DefendPointTest, TheFormationIsCopiedUnderTheRallyPointFacingThePlace) {
  ASSERT_EQ(point->defendPlaces.size(), 2u);
  EXPECT_EQ(point->defendPlaces[0]->gameObject()->name, "Spot0");
  EXPECT_EQ(point->defendPlaces[1]->localPosition(), (Vector3{-0.4f, -0.2f, 0}));
  // The place is straight above the rally point: atan2 gives 90°, plus a quarter turn.
  EXPECT_FLOAT_EQ(point->transform()->localRotation(), 180);
}

TEST_F(DefendPointTest, AFreePlaceIsTheFirstNoLivingDefenderHolds) {
  GameObject* a = world().CreateObject("A");
  point->activeDefenders = {{a, point->defendPlaces[0]}};
  EXPECT_EQ(point->GetFreeDefendPosition(), point->defendPlaces[1].get());
  GameObject* b = world().CreateObject("B");
  point->activeDefenders.emplace_back(b, point->defendPlaces[1]);
  EXPECT_EQ(point->GetFreeDefendPosition(), nullptr);
  // A death frees exactly the dead defender's place.
  EventManager::TriggerEvent("UnitDie", a, std::nullopt);
  EXPECT_EQ(point->GetFreeDefendPosition(), point->defendPlaces[0].get());
  EXPECT_EQ(point->GetDefenderList(), std::vector<GameObject*>{b});
}

TEST_F(DefendPointTest, AMapTapAfterMoveSetsTheRallyPointWithinTheTowersReach) {
  TapIcon("Place2", "Move");
  ASSERT_EQ(point->myState, DefendPoint::MyState::Active);
  Ref<GameObject> flag = point->activeDefendFlag;
  // Reach: 2 × the range indicator's scale 1.0 = 2 units from the barracks at (3, 0).
  TapWorld({3.5f, -1});
  EXPECT_EQ(point->myState, DefendPoint::MyState::Inactive);
  Vector3 p = point->transform()->position();
  EXPECT_NEAR(p.x, 3.5f, 0.02f);
  EXPECT_NEAR(p.y, -1, 0.02f);
  engine->Frame(kFrame);
  EXPECT_FALSE(flag);

  TapIcon("Place2", "Move");
  TapWorld({3, -4.5f});  // far below: kept on the circle of the reach
  p = point->transform()->position();
  EXPECT_NEAR(p.x, 3, 0.02f);
  EXPECT_NEAR(p.y, -2, 0.02f);
  // Facing the tower, straight up: 90° + 90°.
  EXPECT_NEAR(point->transform()->rotation(), 180, 0.1f);
}

TEST_F(DefendPointTest, WithoutAMovePendingTapsLeaveTheRallyPointAlone) {
  Vector3 before = point->transform()->position();
  TapWorld({4, -1});
  EXPECT_EQ(point->transform()->position(), before);
  point->SetVisible(false);
  EXPECT_EQ(point->myState, DefendPoint::MyState::Inactive) << "a cancel with nothing pending";
}

}  // namespace
}  // namespace wl
