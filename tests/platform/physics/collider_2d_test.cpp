// Collider shapes as placed from their transforms: scale, rotation, mirror, offset.

#include "physics_fixture.h"

#include "platform/physics/physics_2d.h"

namespace wl::physics_test {
namespace {

TEST_F(PhysicsTest, WorldRadiusTakesTheLargerAbsoluteLossyScale) {
  struct Case {
    Vector3 parentScale;
    Vector3 scale;
    float radius;
    float expected;
  };
  const std::vector<Case> cases = {
      {{1, 1, 1}, {1, 1, 1}, 0.5f, 0.5f},
      {{1, 1, 1}, {2, 3, 1}, 0.5f, 1.5f},
      {{1, 1, 1}, {-4, 1, 1}, 0.5f, 2.0f},
      {{2, 2, 1}, {0.5f, 3, 1}, 0.5f, 3.0f},
      {{1, 1, 1}, {0, 0, 1}, 0.5f, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << k.scale.x << "," << k.scale.y
                                      << " parent " << k.parentScale.x);
    GameObject* parent = engine.world().CreateObject("Parent");
    parent->transform()->SetLocalScale(k.parentScale);
    GameObject* go = Circle("C", {0, 0}, k.radius);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalScale(k.scale);
    auto* circle = go->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->worldRadius(), k.expected);
    // The physics world uses the same radius.
    EXPECT_EQ(circle->OverlapPoint({k.expected - 0.01f, 0}), k.expected > 0.01f);
    EXPECT_FALSE(circle->OverlapPoint({k.expected + 0.01f, 0}));
    Step();
    EXPECT_EQ(Physics2D::OverlapCircle({k.expected + 0.2f, 0}, 0.19f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({k.expected + 0.2f, 0}, 0.21f), circle);
    Destroy(parent);
    Step();
  }
}

TEST_F(PhysicsTest, BoxShapeTurnsScalesAndIgnoresMirrors) {
  struct Case {
    float rotation;
    Vector3 scale;
    Vector2 offset;
    Vector2 inside;
    Vector2 outside;
  };
  // A 2 x 1 box at (10, 0).
  const std::vector<Case> cases = {
      {0, {1, 1, 1}, {0, 0}, {10.9f, 0.4f}, {10.4f, 0.6f}},
      {90, {1, 1, 1}, {0, 0}, {10.4f, 0.9f}, {10.9f, 0.4f}},
      {0, {-1, 1, 1}, {0, 0}, {10.9f, 0.4f}, {11.1f, 0}},
      {0, {2, 1, 1}, {0, 0}, {11.9f, 0}, {12.1f, 0}},
      {0, {1, 1, 1}, {1, 0}, {11.9f, 0}, {10.9f - 1.9f, 0}},
      {0, {-1, 1, 1}, {1, 0}, {8.1f, 0}, {11.1f, 0}},  // the offset mirrors
      {180, {1, 1, 1}, {1, 0}, {8.1f, 0}, {11.1f, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "rotation " << k.rotation << " scale " << k.scale.x
                                      << " offset " << k.offset.x);
    GameObject* go = Box("B", {10, 0}, {2, 1}, k.rotation);
    go->transform()->SetLocalScale(k.scale);
    Col(go)->offset = k.offset;
    EXPECT_TRUE(Col(go)->OverlapPoint(k.inside));
    EXPECT_FALSE(Col(go)->OverlapPoint(k.outside));
    EXPECT_EQ(Physics2D::OverlapPoint(k.inside), Col(go));
    EXPECT_EQ(Physics2D::OverlapPoint(k.outside), nullptr);
    Destroy(go);
    Step();
  }
}

TEST(ColliderShapeTest, CircleAgainstBoxCorner) {
  ColliderShape box;
  box.kind = ColliderShape::Kind::Box;
  box.halfExtents = {1, 1};
  box.angle = kPi / 4;  // a diamond reaching sqrt(2) along the axes
  EXPECT_TRUE(box.Contains({1.4f, 0}));
  EXPECT_FALSE(box.Contains({1.42f, 0}));
  EXPECT_TRUE(box.OverlapsCircle({2, 0}, 0.59f));
  EXPECT_FALSE(box.OverlapsCircle({2, 0}, 0.58f));
  EXPECT_FALSE(box.OverlapsCircle({1.2f, 1.2f}, 0.4f));  // beside a side
  EXPECT_TRUE(box.OverlapsCircle({1.2f, 1.2f}, 0.3f + 0.42f));
}

}  // namespace
}  // namespace wl::physics_test
