#pragma once
// A CPU-side picture: 8-bit RGBA, rows top to bottom. The render layer hands pictures across
// its public headers in this form so nothing above it sees an SDL surface.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace wl {

struct RgbaImage {
  int width = 0;
  int height = 0;
  /// width * height * 4 bytes: R, G, B, A per pixel, no padding between rows.
  std::vector<uint8_t> pixels;

  RgbaImage() = default;
  /// A picture of the given size filled with `fill` (transparent black by default).
  RgbaImage(int w, int h, Color fill = Color::Clear());

  bool empty() const { return width <= 0 || height <= 0; }
  /// The pixel at (x, y), (0, 0) top-left; transparent black outside the picture.
  Color At(int x, int y) const;
  void Set(int x, int y, Color c);
  /// Raw bytes of the pixel at (x, y); must be inside the picture.
  const uint8_t* Data(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }

  /// Writes the picture as a PNG file, creating missing parent folders. Returns false and
  /// sets `error` (when given) on failure.
  bool SavePng(const std::string& file, std::string* error = nullptr) const;
};

}  // namespace wl
