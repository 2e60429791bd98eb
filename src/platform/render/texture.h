#pragma once
// A picture made at run time — a downloaded icon, pixels drawn by code — for RawImage.
// Immutable once made; share it with std::shared_ptr. The render system registers it with
// its device's image library the first time it is drawn, so a texture can be made before
// any device exists, and headless.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/image_library.h"
#include "platform/render/rgba_image.h"

namespace wl {

class Texture {
 public:
  /// Decodes an encoded image (PNG, JPEG, GIF, BMP, WEBP or SVG, as HttpImageResponse
  /// delivers them). Returns null and sets `error` on bytes that are not a readable image.
  static std::shared_ptr<const Texture> FromEncoded(const void* data, size_t size,
                                                    std::string* error = nullptr);
  /// Decodes bytes from outside as exactly `format` ("png" or "jpeg") and refuses a picture
  /// with a side over `maxSide` pixels: what a downloaded icon may be. Null with `error`
  /// otherwise.
  static std::shared_ptr<const Texture> FromRaster(const void* data, size_t size,
                                                   std::string_view format, int maxSide,
                                                   std::string* error = nullptr);
  /// Wraps pixels; null for an empty or malformed picture.
  static std::shared_ptr<const Texture> FromRgba(RgbaImage image);

  /// Natural size in pixels (an SVG's own width and height; it is drawn crisp at any size).
  int width() const { return width_; }
  int height() const { return height_; }
  /// Whether it is vector art, rasterised at the size it is drawn.
  bool isVector() const { return !svg_.empty(); }
  /// Unique among every texture of the process; never 0.
  uint64_t id() const { return id_; }
  /// The key it is registered under in image libraries ("texture:<id>").
  const std::string& key() const { return key_; }

  /// Registers the picture in `images` under key() (again, if it is there already) and
  /// returns its id. Callers cache the id: this copies the pixels.
  ImageId Register(ImageLibrary& images) const;

 private:
  Texture();
  uint64_t id_ = 0;
  std::string key_;
  int width_ = 0;
  int height_ = 0;
  RgbaImage pixels_;           // raster pictures
  std::vector<uint8_t> svg_;   // vector ones keep their markup
};

}  // namespace wl
