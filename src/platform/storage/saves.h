#pragma once
// Static access to the save store of the current Storage, as game code calls it:
// Saves::Save("goldAmount", gold, fileNameSaveWave),
// Saves::Load<int>("goldAmount", fileNameSaveWave, gold). Without a current Storage loads
// return their default, tests answer false and saves are dropped with a logged error.

#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace wl {

class Saves {
 public:
  template <typename T>
  static void Save(std::string_view key, const T& value, std::string_view file) {
    if (SaveStore* s = Store(key, true)) s->Save(key, value, file);
  }
  template <typename T>
  static T Load(std::string_view key, std::string_view file, T defaultValue) {
    SaveStore* s = Store(key, false);
    return s ? s->Load<T>(key, file, std::move(defaultValue)) : defaultValue;
  }
  static std::string Load(std::string_view key, std::string_view file, const char* defaultValue) {
    return Load<std::string>(key, file, std::string(defaultValue));
  }
  static bool KeyExists(std::string_view key, std::string_view file);
  static bool FileExists(std::string_view file);
  static void DeleteKey(std::string_view key, std::string_view file);
  static void DeleteFile(std::string_view file);

 private:
  static SaveStore* Store(std::string_view key, bool writing);
};

}  // namespace wl
