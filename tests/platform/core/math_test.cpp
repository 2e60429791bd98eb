/*
 * Checks hex colour parsing, including that refused text leaves the output alone, and the signed
 * shortest angle between two headings.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

namespace wl {

TEST(ColorFromHex, AcceptsSixAndEightDigitsAndRejectsTheRest) {
  struct Case { const char* text; bool ok; Color expected; };
  const Case cases[] = {
      {"#FF0000", true, {1, 0, 0, 1}},
      {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
      {"FF0000", false, {}},
      {"#FF00", false, {}},
      {"#GG0000", false, {}},
  };
  for (const Case& c : cases) {
    Color out{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(Color::FromHex(c.text, out), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(out, c.expected) << c.text;
    else EXPECT_EQ(out, Color(0.5f, 0.5f, 0.5f, 0.5f)) << c.text;
  }
}

TEST(MathfDeltaAngle, TakesTheShortWayRound) {
  // -170 - 170 is -340; adding a full turn gives 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(170, -170), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-170, 170), -20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 90), 90);
}

}  // namespace wl
