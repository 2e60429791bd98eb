#pragma once
// Shared by the fuzz harnesses: one scratch data folder per process, and the entry point
// libFuzzer calls (or replay_main.cpp, where no libFuzzer is linked).

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace wl::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder of its own for this process, emptied before every input; removed at exit.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wl-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data())) root_ = pattern;
    Log::SetEcho(false);  // damaged input is logged as an error every time
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  /// The folder, emptied.
  const std::filesystem::path& Fresh() {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(root_, ec)) std::filesystem::remove_all(e.path(), ec);
    return root_;
  }
  void Put(const std::string& name, std::string_view bytes) const {
    std::ofstream(root_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path root_;
};

/// Stops the run when a property that must hold does not: libFuzzer keeps the input.
inline void Require(bool holds) {
  if (!holds) abort();
}

}  // namespace wl::fuzz
