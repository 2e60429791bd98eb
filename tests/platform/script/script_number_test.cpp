#include "platform/script/script_number.h"

#include <gtest/gtest.h>

#include <string>

namespace wl {
namespace {

TEST(ScriptNumber, OnlyAWholeWordThatIsTheNumberReads) {
  struct Case {
    const char* word;
    bool real;   // reads as a double
    bool whole;  // reads as an int
  };
  const Case cases[] = {
      {"12", true, true},      {"-3", true, true},     {"0.25", true, false},
      {"1e3", true, false},    {"abc", false, false},  {"12x", false, false},
      {"", false, false},      {" 5", false, false},   {"5 ", false, false},
      {"nan", false, false},   {"inf", false, false},  {"0x10", false, false},
      {"99999999999", true, false},  // beyond an int
  };
  for (const Case& c : cases) {
    double real = -7;
    int whole = -7;
    EXPECT_EQ(ScriptNumber::Parse(c.word, real), c.real) << '"' << c.word << '"';
    EXPECT_EQ(ScriptNumber::Parse(c.word, whole), c.whole) << '"' << c.word << '"';
    if (!c.real) {
      EXPECT_EQ(real, -7) << "a refused word leaves the value alone";
    }
    if (!c.whole) {
      EXPECT_EQ(whole, -7);
    }
  }
  float f = 0;
  ASSERT_TRUE(ScriptNumber::Parse("-1.5", f));
  EXPECT_FLOAT_EQ(f, -1.5f);
  long l = 0;
  ASSERT_TRUE(ScriptNumber::Parse("99999999999", l));
  EXPECT_EQ(l, 99999999999L);
}

}  // namespace
}  // namespace wl
