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
#include "platform/storage/checksum.h"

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

/// The bytes of one of our enveloped files (see envelope.h): input that begins with the
/// file's magic is taken as the whole file; any other input becomes the payload under a
/// header that matches it, so that mutations reach the CBOR reader past the checksum.
inline std::string EnvelopeFile(std::string_view input, std::string_view magic) {
  if (input.substr(0, magic.size()) == magic) return std::string(input);
  std::string out(magic);
  for (std::uint32_t v : {1u, static_cast<std::uint32_t>(input.size()), Crc32(input)})
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out.append(input);
}

/// Stops the run when a property that must hold does not: libFuzzer keeps the input.
inline void Require(bool holds) {
  if (!holds) abort();
}

}  // namespace wl::fuzz
