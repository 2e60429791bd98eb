// Numbers in content and records that a field cannot hold are field errors, not casts.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/field_codec.h"

namespace wl {
namespace {

TEST(FieldCodec, NumbersOutsideTheFieldsRangeAreErrors) {
  struct Case {
    const char* label;
    Json value;
    // An empty optional means that the read must report an error; a value means success with
    // exactly that result.
    std::optional<int> asInt;
    std::optional<float> asFloat;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 3e9 is above the largest int, 2147483647, yet within float range, so it fails for int alone.
  // 2.5 fails for int because of its fraction, while 7.0 has none and reads as 7.
  const Case cases[] = {
      {"1e300", Json(1e300), std::nullopt, std::nullopt},
      {"-1e300", Json(-1e300), std::nullopt, std::nullopt},
      {"NaN", Json(nan), std::nullopt, std::nullopt},
      {"infinity", Json(std::numeric_limits<double>::infinity()), std::nullopt, std::nullopt},
      {"3e9", Json(3e9), std::nullopt, 3e9f},
      {"3000000000", Json(3000000000LL), std::nullopt, 3e9f},
      {"2^64 - 1", Json(std::numeric_limits<std::uint64_t>::max()), std::nullopt, 1.8446744e19f},
      {"9.3e18 (past int64)", Json(9.3e18), std::nullopt, 9.3e18f},
      {"2.5", Json(2.5), std::nullopt, 2.5f},
      {"7.0", Json(7.0), 7, 7.0f},
      {"-2147483648", Json(-2147483648LL), std::numeric_limits<int>::min(), -2147483648.0f},
      {"2147483647", Json(2147483647), std::numeric_limits<int>::max(), 2147483647.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LoadContext intCtx("test");
    // No case expects -1, so finding it afterwards shows that the field was not written.
    int i = -1;
    FieldCodec<int>::Read(c.value, i, intCtx);
    EXPECT_EQ(intCtx.ok(), c.asInt.has_value());
    EXPECT_EQ(i, c.asInt.value_or(-1)) << "a refused number leaves the field alone";

    LoadContext floatCtx("test");
    float f = -1;
    FieldCodec<float>::Read(c.value, f, floatCtx);
    EXPECT_EQ(floatCtx.ok(), c.asFloat.has_value());
    // Exact comparison works because both sides are rounded to float: 2147483647 becomes
    // 2147483648.0f on each.
    EXPECT_EQ(f, c.asFloat.value_or(-1.0f));

    // The same inside a vector's element and as a whole-number map key.
    LoadContext vecCtx("test");
    Vector2 v;
    // The second element is a plain 0, so the case's value alone decides whether the vector reads.
    FieldCodec<Vector2>::Read(Json::array({c.value, 0}), v, vecCtx);
    EXPECT_EQ(vecCtx.ok(), c.asFloat.has_value());
  }
  LoadContext keyCtx("test");
  std::map<int, int> levels;
  // JSON object keys are text, so the int range applies to the parsed key. The key 3000000000
  // marks the context as failed and its entry is dropped, while 7 still loads.
  FieldCodec<std::map<int, int>>::Read(Json{{"3000000000", 1}, {"7", 2}}, levels, keyCtx);
  EXPECT_FALSE(keyCtx.ok());
  EXPECT_EQ(levels, (std::map<int, int>{{7, 2}}));
}

}  // namespace
}  // namespace wl
