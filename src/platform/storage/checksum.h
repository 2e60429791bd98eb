#pragma once
// CRC-32 (the IEEE polynomial used by zip and PNG) for the integrity checks of saved files.

#include <cstdint>
#include <string_view>

namespace wl {

/// CRC-32 of `bytes`; Crc32("123456789") is 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace wl
