/*
 * Checks 2D affine transforms by sending known points through them. One test fixes the order of
 * composition and shows that vectors ignore translation. The other splits transforms into centre,
 * size, rotation and flip, then rebuilds them from those parts and compares corners.
 */
#include "platform/core/affine2.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(Affine2, ComposesRightToLeft) {
  // Scale, then rotate a quarter turn, then move: (1, 0) → (2, 0) → (0, 2) → (5, 2).
  Affine2 m = Affine2::Translation({5, 0}) * Affine2::Rotation(90) * Affine2::Scale(2, 2);
  ExpectNear(m.TransformPoint({1, 0}), {5, 2}, "point");
  ExpectNear(m.TransformVector({1, 0}), {0, 2}, "vector ignores translation");
  Affine2 trs = Affine2::FromTRS({5, 0}, 90, {2, 2});
  ExpectNear(trs.TransformPoint({1, 0}), {5, 2}, "FromTRS is T·R·S");
}

TEST(DecomposeQuad, RecoversPlacementIncludingMirrors) {
  struct Case {
    const char* name;
    Affine2 m;
    Vector2 center, size;
    float rotation;
    bool flipX, skewed;
  };
  // There is no flipY, so a mirror in y comes out as flipX with a half turn: (x, y) → (-x, y) →
  // (x, -y). The sheared height is the length of the slanted axis (0.5, 1), √1.25.
  const Case cases[] = {
      {"identity", Affine2::Identity(), {0, 0}, {1, 1}, 0, false, false},
      {"moved, sized, turned", Affine2::FromTRS({3, -1}, 30, {2, 0.5f}), {3, -1}, {2, 0.5f}, 30, false, false},
      {"mirrored in x", Affine2::Scale(-2, 1), {0, 0}, {2, 1}, 0, true, false},
      {"mirrored in y is a flip turned half way", Affine2::Scale(1, -1), {0, 0}, {1, 1}, 180, true, false},
      {"mirror after a turn", Affine2::Scale(-1, 1) * Affine2::Rotation(90), {0, 0}, {1, 1}, -90, true, false},
      {"sheared", Affine2{1, 0, 0.5f, 1, 0, 0}, {0, 0}, {1, std::sqrt(1.25f)}, 0, false, true},
  };
  for (const Case& c : cases) {
    QuadPlacement q = DecomposeQuad(c.m);
    ExpectNear(q.center, c.center, c.name);
    ExpectNear(q.size, c.size, c.name);
    // DeltaAngle lets 180 and -180 pass as the same turn.
    EXPECT_NEAR(Mathf::DeltaAngle(q.rotation, c.rotation), 0, 1e-3f) << c.name;
    EXPECT_EQ(q.flipX, c.flipX) << c.name;
    EXPECT_EQ(q.skewed, c.skewed) << c.name;
    // Centre, size and rotation cannot express a shear.
    if (c.skewed) continue;
    // Rebuilding the quad from the placement must give back the transform.
    Affine2 rebuilt = Affine2::FromTRS(q.center, q.rotation, {q.flipX ? -q.size.x : q.size.x, q.size.y});
    // Three corners not in a line settle an affine transform.
    for (Vector2 corner : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}})
      ExpectNear(rebuilt.TransformPoint(corner), c.m.TransformPoint(corner), c.name);
  }
}

}  // namespace
}  // namespace wl
