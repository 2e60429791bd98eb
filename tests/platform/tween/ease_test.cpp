/*
 * Samples easing curves at one inner point each and compares them with values worked out from
 * their formulas, then checks that both ends are hit and that progress outside 0 to 1 is clamped.
 * The cases are plain table rows, so a new curve needs one more row.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace wl {
namespace {

TEST(EaseTest, CurvesMatchTheirEquations) {
  struct Case { Ease ease; float t; float expected; const char* name; };
  // Most InOut rows use t = 0.25 because a symmetric curve passes through 0.5 at its middle,
  // whatever its power. InOutQuad there gives 2 * 0.25 * 0.25 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f, "Linear"},
      {Ease::InQuad, 0.5f, 0.25f, "InQuad"},
      {Ease::OutQuad, 0.5f, 0.75f, "OutQuad"},
      {Ease::InOutQuad, 0.25f, 0.125f, "InOutQuad"},
      {Ease::InCubic, 0.5f, 0.125f, "InCubic"},
      {Ease::OutCubic, 0.5f, 0.875f, "OutCubic"},
      {Ease::InOutCubic, 0.25f, 0.0625f, "InOutCubic"},
      {Ease::InQuart, 0.5f, 0.0625f, "InQuart"},
      {Ease::OutQuart, 0.5f, 0.9375f, "OutQuart"},
      {Ease::InQuint, 0.5f, 0.03125f, "InQuint"},
      {Ease::OutQuint, 0.5f, 0.96875f, "OutQuint"},
      {Ease::InSine, 0.5f, 0.29289f, "InSine"},
      {Ease::OutSine, 0.5f, 0.70711f, "OutSine"},
      {Ease::InOutSine, 0.25f, 0.14645f, "InOutSine"},
      {Ease::InExpo, 0.5f, 0.03125f, "InExpo"},
      {Ease::OutExpo, 0.5f, 0.96875f, "OutExpo"},
      {Ease::InCirc, 0.5f, 0.13397f, "InCirc"},
      {Ease::OutCirc, 0.5f, 0.86603f, "OutCirc"},
      // Back overshoots below 0 going in and above 1 coming out.
      {Ease::InBack, 0.5f, -0.08770f, "InBack"},
      {Ease::OutBack, 0.5f, 1.08770f, "OutBack"},
      {Ease::InOutBack, 0.5f, 0.5f, "InOutBack"},
      {Ease::OutBounce, 0.5f, 0.765625f, "OutBounce"},
      {Ease::InBounce, 0.5f, 0.234375f, "InBounce"},
      {Ease::InOutBounce, 0.25f, 0.1171875f, "InOutBounce"},
      {Ease::OutElastic, 0.5f, 1.015625f, "OutElastic"},
  };
  for (const Case& c : cases) {
    // The looser tolerance allows for table values rounded to five decimals.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << c.name;
    // The bare InExpo formula gives 2^-10, about 0.001, at t = 0, so the ends need their own
    // check.
    EXPECT_FLOAT_EQ(EaseValue(c.ease, 0), 0) << c.name;
    EXPECT_FLOAT_EQ(EaseValue(c.ease, 1), 1) << c.name;
  }
}

TEST(EaseTest, ProgressOutsideTheTweenIsClamped) {
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, -0.5f), 0);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InBack, 1.5f), 1);
}

}  // namespace
}  // namespace wl
