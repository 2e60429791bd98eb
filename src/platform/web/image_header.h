#pragma once
// Recognises an encoded image by its first bytes and reads its size, without decoding it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace wl {

/// The kind and size of an encoded image.
struct ImageHeader {
  /// "png", "jpeg", "gif", "bmp", "webp" or "svg".
  std::string format;
  /// Pixels; both 0 for "svg", both > 0 for every other format.
  int width = 0;
  int height = 0;

  /// Reads the header of `size` bytes at `data`. Returns false, leaving `out` alone, when
  /// the bytes start no image of a known kind or its header is cut short or gives no size.
  static bool Read(const std::uint8_t* data, std::size_t size, ImageHeader& out);
};

}  // namespace wl
