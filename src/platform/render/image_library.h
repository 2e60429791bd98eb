#pragma once
// Images by resource path ("art/towers/cannon_1", relative to the content folder), and images
// made at run time from bytes (web pictures) or pixels. The library knows each image's natural
// size and turns it into pixels; textures are the renderer's business.
//
// Size convention: 100 image pixels make one world unit (kPixelsPerUnit). An SVG's natural
// size is its width and height attributes in px (or, without them, its viewBox), so an SVG
// with viewBox="0 0 120 120" is 1.2 units wide; a PNG of 64 × 32 pixels is 0.64 × 0.32 units.
//
// A missing or unreadable image never stops the game: it still gets an id, is logged once
// with its path, reports a natural size of one unit square, and draws as a placeholder.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/rgba_image.h"

namespace wl {

/// A handle to an image of one library. The zero id is "no image" and draws nothing.
struct ImageId {
  uint32_t index = 0;
  constexpr bool valid() const { return index != 0; }
  constexpr bool operator==(const ImageId&) const = default;
};

enum class ImageKind {
  Missing,  ///< not found, or could not be read: drawn as a placeholder
  Vector,   ///< SVG, rasterised at the size it is drawn
  Raster,   ///< PNG, JPEG or pixels, drawn scaled from its own size
};

struct ImageInfo {
  ImageKind kind = ImageKind::Missing;
  int width = 0;          ///< natural size in pixels
  int height = 0;
  uint32_t version = 0;   ///< changes whenever the image's content is replaced
};

class ImageLibrary {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;
  /// The largest side, in pixels, that a vector image is rasterised at.
  static constexpr int kMaxRasterSide = 4096;

  /// `contentDir` is the folder resource paths are relative to; may be empty (no files).
  explicit ImageLibrary(std::string contentDir);
  ~ImageLibrary();
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;

  const std::string& contentDir() const { return contentDir_; }

  /// The image at a resource path, or registered under that key. Without an extension the
  /// path is tried as ".svg", then ".png"; with one (".svg", ".png", ".jpg") that file.
  /// Paths that are absolute or climb out of the content folder count as missing. The first
  /// lookup of a path reads the file's header; later ones are a table lookup. Empty path:
  /// the zero id.
  ImageId Find(std::string_view path);

  /// What is known of an image; the zero or an unknown id reads as Missing.
  const ImageInfo& Info(ImageId id) const;
  /// The path or key the image was found under ("" for the zero id).
  const std::string& Path(ImageId id) const;
  /// Natural size in world units; one unit square for missing images, zero for the zero id.
  Vector2 NaturalSize(ImageId id) const;

  /// Registers an image from encoded bytes (PNG, JPEG, SVG ...) under `key`, replacing what
  /// was there. On bad bytes returns false with `error` and leaves the key as it was.
  bool AddEncoded(std::string_view key, const void* data, size_t size,
                  std::string* error = nullptr);
  /// Decodes `size` bytes as exactly `format` ("png" or "jpeg"), never guessing the kind
  /// from the bytes (a guess would read an SVG behind a JPEG's first bytes). Empty, with
  /// `error`, when they are not a readable image of that format.
  static RgbaImage DecodeRaster(const void* data, size_t size, std::string_view format,
                                std::string* error = nullptr);
  /// Registers an image from pixels under `key`, replacing what was there. An empty picture
  /// is refused.
  bool AddRgba(std::string_view key, RgbaImage image);

  /// The image's pixels. A vector image is drawn with its longest side `longestSide` pixels
  /// (aspect kept, clamped to 1..kMaxRasterSide); a raster image comes at its own size and
  /// ignores the argument. An image that fails to read is logged once, becomes Missing and
  /// gives an empty picture.
  RgbaImage Rasterize(ImageId id, int longestSide);

  /// The raster size a vector image drawn `pixels` wide gets: sizes are rounded up to steps
  /// of about 12.5 % (8, 9, 11, 13, 15, 17, 20 … 4096), so the texture is at most one step
  /// larger than drawn and an image has at most about fifty sizes.
  static int SizeBucket(float pixels);

  /// How many paths and keys the library knows.
  size_t size() const;

 private:
  struct Entry;
  Entry* Get(ImageId id) const;
  ImageId Register(std::string_view key);
  void Resolve(Entry& e);
  void MarkBroken(Entry& e, const std::string& why);

  std::string contentDir_;
  struct Tables;
  std::unique_ptr<Tables> tables_;
};

}  // namespace wl
