#pragma once
// The one reader of numbers in script arguments, for the driver's commands and the game's.
// The whole word must be the number, written plainly ("12", "-3", "0.25", "1e3"); "abc",
// "12x", " 5", "", "nan", "inf" and values outside the type's range are refused, so a typo
// fails its line instead of quietly reading 0.

#include <string>

namespace wl {

class ScriptNumber {
 public:
  /// True, with `out` set, when `word` is a number of that type; `out` is unchanged otherwise.
  static bool Parse(const std::string& word, double& out);
  static bool Parse(const std::string& word, float& out);
  static bool Parse(const std::string& word, long& out);
  static bool Parse(const std::string& word, int& out);
};

}  // namespace wl
