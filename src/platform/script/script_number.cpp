/*
 * Reads one script word as a number with std::from_chars, which ignores the locale; the overloads
 * pick the template for whole or real numbers by the type of `out`.
 */
#include "platform/script/script_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace wl {

namespace {

template <class T>
bool ParseWhole(const std::string& word, T& out) {
  const char* first = word.data();
  const char* last = first + word.size();
  T value{};
  auto [end, ec] = std::from_chars(first, last, value);
  // from_chars stops without error at the first character it cannot use: "1.5" read as an int
  // gives 1 with `end` at the dot, so only the comparison with `last` refuses it. A leading '+'
  // fails too.
  if (word.empty() || ec != std::errc() || end != last) return false;
  out = value;
  return true;
}

template <class T>
bool ParseReal(const std::string& word, T& out) {
  const char* first = word.data();
  const char* last = first + word.size();
  T value{};
  auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // from_chars accepts "inf" and "nan" as numbers, hence isfinite.
  if (word.empty() || ec != std::errc() || end != last || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace

bool ScriptNumber::Parse(const std::string& word, double& out) { return ParseReal(word, out); }
bool ScriptNumber::Parse(const std::string& word, float& out) { return ParseReal(word, out); }
bool ScriptNumber::Parse(const std::string& word, long& out) { return ParseWhole(word, out); }
bool ScriptNumber::Parse(const std::string& word, int& out) { return ParseWhole(word, out); }

}  // namespace wl
