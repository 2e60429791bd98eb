#pragma once
// The device's local calendar time, for what follows the player's days (the daily reward,
// save stamps). Game logic asks this clock and never the system's: tests and scripts
// freeze it at a chosen moment, and nothing else reads the wall clock.

#include <optional>
#include <string>
#include <string_view>

namespace wl {

/// A moment of local time as the device's calendar shows it. Fields are not normalised:
/// whatever the clock was set to is what it reads.
struct LocalDateTime {
  int year = 1970;
  int month = 1;   ///< 1..12
  int day = 1;     ///< day of the month, 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// The calendar date as one number, YYYYMMDD: equal for the same day, larger for later
  /// days.
  int DateNumber() const { return year * 10000 + month * 100 + day; }
  /// "YYYY-MM-DDTHH:MM:SS".
  std::string ToString() const;
  /// Reads "YYYY-MM-DDTHH:MM:SS" or "YYYY-MM-DD" (midnight); none when malformed or a
  /// field is out of its calendar range (the day is checked against its month, leap years
  /// included).
  static std::optional<LocalDateTime> Parse(std::string_view text);
  bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
 public:
  /// The frozen moment when one is set, else the device's local time now.
  static LocalDateTime Now();
  /// From now on Now() reads `moment` until Thaw().
  static void Freeze(const LocalDateTime& moment);
  /// Back to the device's clock.
  static void Thaw();
  static bool IsFrozen();
};

}  // namespace wl
