#pragma once
// Stored preferences: small int, float and text settings by key that survive restarts
// ("EndlessMode", "LoadingGamePlay", "SoundEffect", ...). All of them live in one file of
// the data folder, "preferences.wlp", in the envelope of our own formats (magic "WLPR").
//
// Types are strict, as the game expects of its engine: a key holds the type it was last
// set with, and a Get of another type returns the caller's default (GetInt on a text key,
// GetFloat on an int key alike). Keys are any text, compared exactly.

#include <string>
#include <string_view>

#include "platform/storage/document_file.h"

namespace wl {

class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.wlp";

  /// Reads the preferences file of `files` (which must outlive this object).
  Preferences(FileStore& files, WriteMode mode = WriteMode::WriteThrough);

  /// The value under `key`, or `defaultValue` when absent or of another type.
  int GetInt(std::string_view key, int defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  std::string GetString(std::string_view key, std::string_view defaultValue = "");

  /// Sets `key` to a value of that type, replacing whatever it held.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes pending changes (deferred mode); false if the write failed.
  bool Flush();
  /// Flushes and reads the file again on next use.
  void Reload();

 private:
  DocumentFile file_;
};

}  // namespace wl
