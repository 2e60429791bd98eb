#pragma once
// Static access to the stored preferences of the current Storage, as game code calls it:
// PlayerPrefs::GetInt("EndlessMode", 0). Without a current Storage gets return their
// default and sets are dropped with a logged error.

#include <string>
#include <string_view>

namespace wl {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Writes pending preference changes (deferred mode).
  static void Save();
};

}  // namespace wl
