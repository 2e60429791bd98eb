#pragma once
// The container of our own file formats (preferences, save-store files): a fixed header
// that says what the file is and lets a damaged one be recognised, then the content.
//
//   offset  size  field
//        0     4  magic: which kind of file ("WLPR" preferences, "WLKV" save store)
//        4     4  format version, unsigned little-endian
//        8     4  payload length in bytes, unsigned little-endian
//       12     4  CRC-32 of the payload, unsigned little-endian
//       16     n  payload: one JSON object encoded as CBOR

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wl {

struct Envelope {
  using Magic = std::array<char, 4>;
  static constexpr std::size_t kHeaderSize = 16;

  /// The file bytes holding `document` (which must be an object).
  static std::string Seal(const Magic& magic, std::uint32_t version,
                          const nlohmann::json& document);
  /// Unpacks a file: returns "" with `document` set to the stored object, or what is wrong
  /// (too short, wrong magic, unsupported version, truncated, checksum mismatch, not CBOR,
  /// not an object); `document` is then left alone.
  static std::string Open(std::string_view bytes, const Magic& magic, std::uint32_t version,
                          nlohmann::json& document);
};

}  // namespace wl
