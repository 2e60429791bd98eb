/*
 * Checks how a NavAgent walks a unit to its destination, turns its sprite and reports its
 * velocity, one fixed step at a time. Tests set the agent's public fields, run frames through
 * Step, and read the result back from the unit's transform. Velocity comes from how far the unit
 * really moved between steps, so it also covers moves the agent did not make. Facing is the sign
 * of the x scale, while LookAt_Rotate turns the unit about z over several frames.
 */
#include "combat/nav_agent.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {
namespace {

struct NavAgentTest : ::testing::Test {
  Engine engine;
  GameObject* unit = nullptr;
  NavAgent* nav = nullptr;
  void SetUp() override {
    // Equal to the frame length used by Step, so one frame stands for one fixed step and positions
    // can be worked out by hand.
    engine.clock().fixedDeltaTime = 0.02f;
    unit = engine.world().CreateObject("Unit");
    nav = unit->AddComponent<NavAgent>();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
  Vector3 Pos() const { return unit->transform()->position(); }
  float ScaleX() const { return unit->transform()->localScale().x; }
};

TEST_F(NavAgentTest, WalksAtSpeedAndLandsExactlyOnTheDestination) {
  nav->speed = 1;
  // At speed 1 a step covers 0.02, so 0.05 takes steps of 0.02, 0.02 and a shortened 0.01. The
  // last must stop on the point, not overshoot it.
  nav->destination = {0.05f, 0};
  Step();
  EXPECT_NEAR(Pos().x, 0.02f, 1e-6);
  Step();
  EXPECT_NEAR(Pos().x, 0.04f, 1e-6);
  Step();
  EXPECT_EQ(Vector2(Pos()), (Vector2{0.05f, 0})) << "the last, shorter step lands exactly";
  EXPECT_NEAR(nav->velocity.x, 0.5f, 1e-3) << "0.01 units in a 0.02 s step";
}

TEST_F(NavAgentTest, AUnitJustShortOfItsDestinationLandsOnItInOneStep) {
  unit->transform()->SetPosition({1, 1, 0});
  nav->destination = {1.015f, 1};
  Step();
  EXPECT_EQ(Vector2(Pos()), nav->destination);
}

TEST_F(NavAgentTest, MovingFlattensDepthToZero) {
  unit->transform()->SetPosition({0, 0, 3});
  nav->destination = {1, 0};
  Step();
  EXPECT_EQ(Pos().z, 0);
}

TEST_F(NavAgentTest, AUnitAtItsDestinationStaysAndKeepsItsFacing) {
  // Starts mirrored, so a mover that turned to the right for lack of a direction would be caught.
  unit->transform()->SetLocalScale({-1, 1, 1});
  unit->transform()->SetPosition({2, 3, 0});
  nav->destination = {2, 3};
  Step(3);
  EXPECT_EQ(Vector2(Pos()), (Vector2{2, 3}));
  EXPECT_EQ(ScaleX(), -1);
  EXPECT_EQ(nav->velocity, (Vector2{0, 0}));
}

TEST_F(NavAgentTest, TurnsTowardItsDestinationOnlyWhenTurning) {
  nav->destination = {-5, 0};
  Step();
  EXPECT_EQ(ScaleX(), -1) << "faces left when walking left";
  nav->destination = {5, 0};
  // The unit now walks right while still facing left, since turning is switched off separately
  // from moving.
  nav->turn = false;
  Step();
  EXPECT_EQ(ScaleX(), -1) << "turning off keeps the facing";
  nav->turn = true;
  Step();
  EXPECT_EQ(ScaleX(), 1);
}

TEST_F(NavAgentTest, NotMovingStillTracksVelocityOfOutsideMoves) {
  nav->move = false;
  nav->destination = {5, 0};
  Step();
  EXPECT_EQ(Vector2(Pos()), (Vector2{0, 0}));
  // A push of 0.1 within one 0.02 s step reads as a velocity of 0.1 / 0.02 = 5.
  unit->transform()->SetPosition({0.1f, 0, 0});  // pushed by something else
  Step();
  EXPECT_NEAR(nav->velocity.x, 5, 1e-3);
}

TEST_F(NavAgentTest, ADisabledMoverDoesNothing) {
  nav->destination = {5, 0};
  nav->SetEnabled(false);
  Step(3);
  EXPECT_EQ(Vector2(Pos()), (Vector2{0, 0}));
}

TEST_F(NavAgentTest, EnablingTakesTheCurrentPositionAsThePreviousOne) {
  nav->move = false;
  nav->SetEnabled(false);
  unit->transform()->SetPosition({3, 0, 0});
  // Enabling must reset the remembered position. With the old one at x = 0, the first step would
  // report 3 / 0.02 = 150.
  nav->SetEnabled(true);
  Step();
  EXPECT_EQ(nav->velocity, (Vector2{0, 0})) << "no jump from where it was before";
}

TEST_F(NavAgentTest, SpriteDirectionFollowsTheSignOfX) {
  struct Case {
    float scaleBefore;
    Vector2 direction;
    float scaleAfter;
  };
  // Only the sign of x may change, so -2 turned right becomes 2, not 1. A direction with x = 0
  // keeps the facing, and even x = -0.001 turns the unit left.
  const Case cases[] = {
      {1, {1, 0}, 1},   {1, {-1, 0}, -1}, {-2, {1, 0}, 2}, {-2, {-1, 0}, -2},
      {1, {0, 1}, 1},   {-1, {0, -1}, -1}, {1, {-0.001f, 5}, -1},
  };
  for (const Case& c : cases) {
    unit->transform()->SetLocalScale({c.scaleBefore, 0.5f, 1});
    nav->SetSpriteDirection(c.direction);
    EXPECT_EQ(ScaleX(), c.scaleAfter) << c.direction.x << "," << c.direction.y;
    EXPECT_EQ(unit->transform()->localScale().y, 0.5f) << "y scale untouched";
  }
}

TEST_F(NavAgentTest, LookAtLeftOrRightFacesTheTarget) {
  GameObject* target = engine.world().CreateObject("Target");
  target->transform()->SetPosition({-2, 5, 0});
  nav->LookAt_LeftOrRight(target->transform());
  EXPECT_EQ(ScaleX(), -1);
  // Without a target the facing stays as it is.
  nav->LookAt_LeftOrRight(nullptr);
  EXPECT_EQ(ScaleX(), -1);
}

TEST_F(NavAgentTest, LookAtRotateTurnsTheXAxisAtTheTargetOverAFifthOfASecond) {
  GameObject* target = engine.world().CreateObject("Target");
  target->transform()->SetPosition({0, 3, 0});
  // The target lies straight up, at 90 degrees. From -170 that is 260 degrees one way but only 100
  // the other.
  unit->transform()->SetLocalEulerAngles({0, 0, -170});
  nav->move = false;
  nav->LookAt_Rotate(target->transform());
  engine.Frame(0.1f);
  float half = unit->transform()->localEulerAngles().z;
  // Half an even turn ends at -220, which is the same angle as 140. The check accepts either way
  // of writing it and rejects the angles of the long way round.
  EXPECT_TRUE(half < -170 || half > 90) << "turns the short way, through 180: " << half;
  engine.Advance(0.15f, 0.02f);
  EXPECT_NEAR(unit->transform()->localEulerAngles().z, 90, 1e-3);
}

TEST_F(NavAgentTest, LookAtRotateFromAnotherPointMeasuresFromThere) {
  GameObject* gun = engine.world().CreateObject("Muzzle");
  gun->transform()->SetPosition({2, 0, 0});
  GameObject* target = engine.world().CreateObject("Target");
  // Straight below the muzzle, so -90. Measured from the unit at the origin the angle would be
  // about -27.
  target->transform()->SetPosition({2, -1, 0});
  nav->move = false;
  nav->LookAt_Rotate(gun, target->transform());
  engine.Advance(0.3f, 0.02f);
  EXPECT_NEAR(unit->transform()->localEulerAngles().z, -90, 1e-3);
}

TEST(AngleBetweenVector2, DirectionInDegreesCounterClockwiseFromRight) {
  struct Case {
    Vector2 a, b;
    float degrees;
  };
  // Results run from -180 to 180. Equal points give 0, and a direction a hair below straight left
  // gives -180 where exactly left gives 180.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 0},       {{0, 0}, {0, 1}, 90},     {{0, 0}, {0, -1}, -90},
      {{0, 0}, {-1, 0}, 180},    {{1, 1}, {2, 2}, 45},     {{1, 1}, {0, 0}, -135},
      {{3, 3}, {3, 3}, 0},       {{0, 0}, {-1, -1e-6f}, -180},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(NavAgent::AngleBetweenVector2(c.a, c.b), c.degrees, 1e-3)
        << "(" << c.a.x << "," << c.a.y << ") -> (" << c.b.x << "," << c.b.y << ")";
}

}  // namespace
}  // namespace wl
