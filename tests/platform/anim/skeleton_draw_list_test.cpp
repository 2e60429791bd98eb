/*
 * Checks the step that turns a posed SkeletonInstance into a list of quads to draw. Each test
 * poses the fixture skeleton, passes it to BuildDrawList with a root transform, and compares
 * positions, sizes, colours or flips with values worked out by hand. The output vector belongs to
 * the caller and is refilled by each call, so the tests reuse one.
 */
#include "platform/anim/skeleton_draw_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/skeleton_fixture.h"

namespace wl {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The order of the members matters: skeleton is built from data, so data must be declared first.
struct DrawListTest : ::testing::Test {
  std::shared_ptr<const SkeletonData> data = test::LoadFixture();
  SkeletonInstance skeleton{data};
  std::vector<SkeletonDrawItem> items;
};

TEST_F(DrawListTest, SlotsInDrawOrderWithPivotOffsetAndSize) {
  BuildDrawList(skeleton, Affine2::Identity(), items);
  ASSERT_EQ(items.size(), 2u) << "the empty hat slot draws nothing";
  EXPECT_EQ(items[0].image, "art/body");
  EXPECT_EQ(items[1].image, "art/hand");
  ExpectNear(items[0].quad.center, {0, 0}, "body centred on the root");
  ExpectNear(items[0].quad.size, {2, 1}, "body size");
  // The hand's left edge (pivot 0, 0.5) sits on the hand bone at (1, 2), the bone points up
  // and is half scale: a 0.5 × 0.5 quad centred 0.25 above the bone.
  ExpectNear(items[1].quad.center, {1, 2.25f}, "hand centre");
  ExpectNear(items[1].quad.size, {0.5f, 0.5f}, "hand size");
  EXPECT_NEAR(items[1].quad.rotation, 90, 1e-3f);
  EXPECT_FALSE(items[1].quad.flipX);
  // The fixture's "#FF8000" has no alpha part, which leaves alpha at 1; hex 80 is 128 of 255.
  EXPECT_EQ(items[1].color, Color(1, 128 / 255.0f, 0, 1));
  // The item's transform maps a unit square centred on its origin, so pivot (0, 0.5) is the point
  // (-0.5, 0).
  ExpectNear(items[1].transform.TransformPoint({-0.5f, 0}), {1, 2}, "pivot point lands on the bone");
}

TEST_F(DrawListTest, RootTransformPlacesTheFigureInTheWorld) {
  BuildDrawList(skeleton, Affine2::FromTRS({10, 5}, 0, {2, 2}), items);
  // The unplaced centre (1, 2.25) is doubled to (2, 4.5) and then moved by (10, 5).
  ExpectNear(items[1].quad.center, {12, 9.5f}, "hand centre");
  ExpectNear(items[1].quad.size, {1, 1}, "hand size");
}

TEST_F(DrawListTest, FlipAndNegativeRootScaleBothMirror) {
  skeleton.SetFlipX(true);
  BuildDrawList(skeleton, Affine2::Identity(), items);
  std::vector<SkeletonDrawItem> mirrored;
  SkeletonInstance plain{data};
  BuildDrawList(plain, Affine2::Scale(-1, 1), mirrored);
  for (const auto* list : {&items, &mirrored}) {
    const SkeletonDrawItem& h = (*list)[1];
    ExpectNear(h.quad.center, {-1, 2.25f}, "hand centre mirrored in x");
    EXPECT_TRUE(h.quad.flipX);
    // DeltaAngle compares the angles as directions, so -90 and 270 both pass.
    EXPECT_NEAR(Mathf::DeltaAngle(h.quad.rotation, -90), 0, 1e-3f);
  }
  // Flipped twice is not flipped.
  BuildDrawList(skeleton, Affine2::Scale(-1, 1), items);
  ExpectNear(items[1].quad.center, {1, 2.25f}, "double flip");
  EXPECT_FALSE(items[1].quad.flipX);
}

TEST_F(DrawListTest, TintAndTransparentSlots) {
  skeleton.SetTint({210 / 255.0f, 77 / 255.0f, 91 / 255.0f, 1});
  BuildDrawList(skeleton, Affine2::Identity(), items);
  // The body has no colour of its own, so it shows the tint unchanged.
  EXPECT_FLOAT_EQ(items[0].color.g, 77 / 255.0f);
  skeleton.SetTint({1, 1, 1, 0});
  BuildDrawList(skeleton, Affine2::Identity(), items);
  EXPECT_TRUE(items.empty()) << "fully transparent slots are left out";
}

TEST_F(DrawListTest, ReusesTheOutputVector) {
  skeleton.SetAnimation("wave", true);
  BuildDrawList(skeleton, Affine2::Identity(), items);
  // Taken after a first build has sized the vector. The same address and capacity after 100 more
  // frames show that no frame reallocated it.
  const SkeletonDrawItem* storage = items.data();
  size_t capacity = items.capacity();
  for (int frame = 0; frame < 100; ++frame) {
    skeleton.Update(1 / 60.0f);
    BuildDrawList(skeleton, Affine2::Identity(), items);
  }
  EXPECT_EQ(items.data(), storage);
  EXPECT_EQ(items.capacity(), capacity);
}

}  // namespace
}  // namespace wl
