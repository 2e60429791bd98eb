// The local clock: the calendar moments it reads and writes, and freezing it for tests.

#include "platform/app/local_clock.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(LocalDateTime, ReadsCalendarMomentsAndRefusesImpossibleOnes) {
  struct Case {
    const char* text;
    bool valid;
    int dateNumber;
  };
  const Case cases[] = {
      {"2030-05-05T23:59:59", true, 20300505},
      {"2030-05-05", true, 20300505},
      {"2028-02-29", true, 20280229},   // leap year
      {"2000-02-29", true, 20000229},   // divisible by 400
      {"2030-02-29", false, 0},
      {"2100-02-29", false, 0},         // divisible by 100 only
      {"2030-04-31", false, 0},
      {"2030-06-31", false, 0},
      {"2030-12-31", true, 20301231},
      {"2030-13-01", false, 0},
      {"2030-00-10", false, 0},
      {"2030-05-00", false, 0},
      {"2030-05-05T24:00:00", false, 0},
      {"2030-05-05T10:60:00", false, 0},
      {"2030-5-5", false, 0},
      {"2030-05-05 10:00:00", false, 0},
      {"", false, 0},
      {"abcd-ef-gh", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<LocalDateTime> t = LocalDateTime::Parse(c.text);
    ASSERT_EQ(t.has_value(), c.valid);
    if (t) {
      EXPECT_EQ(t->DateNumber(), c.dateNumber);
    }
  }
  EXPECT_EQ(LocalDateTime::Parse("2030-05-05T07:08:09")->ToString(), "2030-05-05T07:08:09");
  EXPECT_EQ(LocalDateTime::Parse("2030-05-05")->ToString(), "2030-05-05T00:00:00");
  // Later days give larger numbers, across months and years.
  EXPECT_LT(LocalDateTime::Parse("2030-05-31")->DateNumber(), LocalDateTime::Parse("2030-06-01")->DateNumber());
  EXPECT_LT(LocalDateTime::Parse("2030-12-31")->DateNumber(), LocalDateTime::Parse("2031-01-01")->DateNumber());
}

TEST(LocalClock, AFrozenClockReadsItsMomentUntilThawed) {
  const LocalDateTime moment = *LocalDateTime::Parse("2030-05-05T12:00:00");
  LocalClock::Freeze(moment);
  EXPECT_TRUE(LocalClock::IsFrozen());
  EXPECT_EQ(LocalClock::Now(), moment);
  LocalClock::Thaw();
  EXPECT_FALSE(LocalClock::IsFrozen());
  LocalDateTime now = LocalClock::Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(LocalDateTime::Parse(now.ToString()));  // the device's time is a valid moment
}

}  // namespace
}  // namespace wl
