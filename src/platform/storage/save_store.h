#pragma once
// The key-value save store: typed values under text keys in named files of the data folder
// ("Map3.kvf", "endlesswave.kvf"). Each file is one JSON object in the envelope of our own
// formats (magic "WLKV"), read once when first used and kept in memory.
//
// Any type nlohmann::json converts works as a value: numbers, bool, text, the math types
// (platform/core/json_math.h), vectors and maps of them, and records with ADL
// to_json/from_json. Loads never throw: a value of the wrong type (text asked as int, a
// float asked as int, a record missing a field) gives the default and a logged warning
// naming the file and the key. Integers widen to floats on load; nothing narrows.
//
// Main thread only.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/json_math.h"
#include "platform/core/json_number.h"
#include "platform/core/log.h"
#include "platform/storage/document_file.h"

namespace wl {

class SaveStore {
 public:
  /// `files` must outlive this store.
  explicit SaveStore(FileStore& files, WriteMode mode = WriteMode::WriteThrough);
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  /// Stores `value` under `key` in `file`, creating the file when missing. An invalid file
  /// name (see FileStore::IsValidName) or the preferences file's name is logged and
  /// nothing is stored.
  template <typename T>
  void Save(std::string_view key, const T& value, std::string_view file);
  /// The value under `key` in `file`, or `defaultValue` when the file or key is missing or
  /// the value does not convert to T (logged as a warning).
  template <typename T>
  T Load(std::string_view key, std::string_view file, T defaultValue);

  /// Text with a literal default: Load("Build3", file, "").
  std::string Load(std::string_view key, std::string_view file, const char* defaultValue) {
    return Load<std::string>(key, file, std::string(defaultValue));
  }

  void SaveJson(std::string_view key, nlohmann::json value, std::string_view file);
  /// The stored value, or none when the file or key is missing.
  std::optional<nlohmann::json> LoadJson(std::string_view key, std::string_view file);

  bool KeyExists(std::string_view key, std::string_view file);
  /// Whether the file exists (a damaged file without a good backup does not).
  bool FileExists(std::string_view file);
  /// Removes one key; the file stays, even when it becomes empty.
  void DeleteKey(std::string_view key, std::string_view file);
  /// Removes the file and its backup: the save cannot come back.
  void DeleteFile(std::string_view file);

  /// Writes every file with pending changes (deferred mode). False if a write failed.
  bool Flush();
  /// Flushes and forgets every cached file, so the next use reads the folder again.
  void Reload();

 private:
  DocumentFile* Open(std::string_view file);
  void WarnWrongType(std::string_view key, std::string_view file, const nlohmann::json& v,
                     const char* why);

  template <typename T>
  static bool Fits(const nlohmann::json& v);

  FileStore& files_;
  WriteMode mode_;
  std::map<std::string, std::unique_ptr<DocumentFile>, std::less<>> open_;
};

template <typename T>
void SaveStore::Save(std::string_view key, const T& value, std::string_view file) {
  nlohmann::json j;
  try {
    j = value;
  } catch (const nlohmann::json::exception& e) {
    Log::Error("SaveStore: " + std::string(file) + ": cannot store key \"" + std::string(key) +
               "\": " + e.what());
    return;
  }
  SaveJson(key, std::move(j), file);
}

template <typename T>
bool SaveStore::Fits(const nlohmann::json& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v.is_boolean();
  } else if constexpr (std::is_integral_v<T>) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= kMax;
    if (!v.is_number_integer()) return false;
    auto n = v.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) return n >= 0 && static_cast<std::uint64_t>(n) <= kMax;
    else return n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max();
  } else if constexpr (std::is_floating_point_v<T>) {
    return JsonNumberAs<T>(v).has_value();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v.is_string();
  } else {
    return true;  // records and containers: their from_json decides
  }
}

template <typename T>
T SaveStore::Load(std::string_view key, std::string_view file, T defaultValue) {
  std::optional<nlohmann::json> v = LoadJson(key, file);
  if (!v) return defaultValue;
  if (!Fits<T>(*v)) {
    WarnWrongType(key, file, *v, "not the type asked for");
    return defaultValue;
  }
  try {
    return v->template get<T>();
  } catch (const nlohmann::json::exception& e) {
    WarnWrongType(key, file, *v, e.what());
    return defaultValue;
  }
}

}  // namespace wl
