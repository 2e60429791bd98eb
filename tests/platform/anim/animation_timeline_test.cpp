/*
 * Samples short key lists at chosen times and compares the results with values worked out by hand.
 * A key's curve shapes the stretch from that key to the next; beyond the ends the outer values
 * hold, and an empty list gives the caller's fallback. Rotations, vectors and colours blend, while
 * integers step.
 */
#include "platform/anim/animation_timeline.h"

#include <vector>

#include <gtest/gtest.h>

namespace wl {
namespace {

using FloatKeys = std::vector<Keyframe<float>>;

TEST(SampleFloat, HoldsEndsAndBlendsBetweenKeys) {
  // The Stepped curve governs only what follows its key, so 1.75 still blends from 30 to 0 and
  // gives 15.
  const FloatKeys keys = {{0.5f, 10}, {1.5f, 30}, {2.0f, 0, CurveType::Stepped}, {3.0f, 100}};
  struct Case { float time; float expected; };
  const Case cases[] = {
      {0.0f, 10},   // before the first key: first value
      {0.5f, 10},   // on a key
      {1.0f, 20},   // half way, linear
      {1.5f, 30},
      {1.75f, 15},
      {2.0f, 0},    // stepped key holds ...
      {2.99f, 0},   // ... until the next key
      {3.0f, 100},
      {9.0f, 100},  // after the last key: last value
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SampleFloat(keys, c.time, -1), c.expected) << "t=" << c.time;
  EXPECT_FLOAT_EQ(SampleFloat({}, 1, -1), -1) << "empty timeline gives the fallback";
}

TEST(SampleFloat, KeysAtTheSameTimeJump) {
  // The stretch before time 1 aims at the first key there, so 0.5 gives 5; at time 1 itself the
  // later key wins.
  const FloatKeys keys = {{0, 0}, {1, 10}, {1, 50}, {2, 50}};
  EXPECT_FLOAT_EQ(SampleFloat(keys, 0.5f, -1), 5);
  EXPECT_FLOAT_EQ(SampleFloat(keys, 1, -1), 50);
}

TEST(SampleFloat, EasesShapeTheSegment) {
  struct Case { CurveType curve; float expectedAtQuarter; };
  // At a quarter, EaseIn gives 0.25² = 0.0625, EaseOut 1 - 0.75² = 0.4375 and EaseInOut 2 × 0.25²
  // = 0.125, each times 100.
  const Case cases[] = {
      {CurveType::Linear, 25},
      {CurveType::EaseIn, 6.25f},
      {CurveType::EaseOut, 43.75f},
      {CurveType::EaseInOut, 12.5f},
      {CurveType::Stepped, 0},
  };
  for (const Case& c : cases) {
    const FloatKeys keys = {{0, 0, c.curve}, {1, 100}};
    EXPECT_FLOAT_EQ(SampleFloat(keys, 0.25f, -1), c.expectedAtQuarter) << static_cast<int>(c.curve);
    EXPECT_FLOAT_EQ(SampleFloat(keys, 1, -1), 100) << "every curve ends on the next key";
  }
}

TEST(SampleRotation, TurnsTheShortestWay) {
  struct Case { float from, to, expectedHalfWay; };
  const Case cases[] = {
      {170, -170, 180},  // through 180, not through 0
      {-170, 170, -180},
      {10, 350, 0},
      {0, 90, 45},
      {0, 270, -45},     // a three-quarter turn goes back a quarter
  };
  for (const Case& c : cases) {
    const FloatKeys keys = {{0, c.from}, {1, c.to}};
    float half = SampleRotation(keys, 0.5f, 0);
    // Compared as angles, so a result a full turn away also passes.
    EXPECT_NEAR(Mathf::DeltaAngle(half, c.expectedHalfWay), 0, 1e-4f) << c.from << " → " << c.to;
  }
}

TEST(SampleOtherKinds, VectorsColoursAndSteppedIntegers) {
  const std::vector<Keyframe<Vector2>> v = {{0, {0, 0}}, {2, {4, -2}}};
  EXPECT_EQ(SampleVector2(v, 1, {}), Vector2(2, -1));
  const std::vector<Keyframe<Color>> c = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
  Color mid = SampleColor(c, 0.5f, {});
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  const std::vector<Keyframe<int>> images = {{0, 3}, {0.5f, -1}, {1, 7}};
  EXPECT_EQ(SampleStepped(images, 0.49f, 99), 3);
  // -1 is an ordinary key value here, not a sign to use the fallback 99.
  EXPECT_EQ(SampleStepped(images, 0.5f, 99), -1);
  EXPECT_EQ(SampleStepped(images, 5, 99), 7);
}

}  // namespace
}  // namespace wl
