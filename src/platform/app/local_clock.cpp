/*
 * Supplies local calendar time, either from the device or from a frozen moment kept in one
 * process-wide optional that Now consults first. Text conversion uses fixed positions: Parse
 * settles the length, then the separators, then the digits, and checks calendar ranges last.
 */
#include "platform/app/local_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace wl {
namespace {

// A function-local static is built on first use, so even code running during static initialisation
// finds it ready.
std::optional<LocalDateTime>& Frozen() {
  static std::optional<LocalDateTime> frozen;
  return frozen;
}

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1..12, because it indexes the table.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Exactly `width` digits at `at`; -1 otherwise.
int Digits(std::string_view text, size_t at, size_t width) {
  if (at + width > text.size()) return -1;
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string LocalDateTime::ToString() const {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
  // Fixing the length first keeps every index used below inside the text.
  if (text.size() != 10 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-') return std::nullopt;
  LocalDateTime t;
  t.year = Digits(text, 0, 4);
  t.month = Digits(text, 5, 2);
  t.day = Digits(text, 8, 2);
  if (text.size() == 19) {
    if (text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    t.hour = Digits(text, 11, 2);
    t.minute = Digits(text, 14, 2);
    t.second = Digits(text, 17, 2);
  }
  // The month is tested before DaysIn is reached, which keeps its table lookup in range. A failed
  // Digits gives -1 and is refused here too. For 2023-02-29 DaysIn gives 28, so the day is
  // refused.
  if (t.year < 0 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysIn(t.year, t.month))
    return std::nullopt;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
    return std::nullopt;
  return t;
}

LocalDateTime LocalClock::Now() {
  if (Frozen()) return *Frozen();
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          local.tm_sec};
}

void LocalClock::Freeze(const LocalDateTime& moment) { Frozen() = moment; }

void LocalClock::Thaw() { Frozen().reset(); }

bool LocalClock::IsFrozen() { return Frozen().has_value(); }

}  // namespace wl
