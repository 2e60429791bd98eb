#pragma once
// Image textures of one SDL renderer, keyed by image and raster size. Part of the SDL back
// end: only its .cpp files use it. SDL types are only named here, never included.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/render/image_library.h"
#include "platform/render/render_device.h"
#include "platform/render/render_stats.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wl {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  ///< null: draw the placeholder
  int width = 0;
  int height = 0;
  bool flippedX = false;  ///< the pixels are already mirrored: the renderer must not flip
  bool flippedY = false;
  /// Every pixel is fully opaque: drawn untinted in alpha it may be copied without blending.
  bool opaque = false;
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, ImageLibrary& images, size_t budgetBytes,
               RasterSizing sizing);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture to draw `id` at the given pixel size. A vector image is rasterised for the
  /// larger of its two scales (never drawn magnified), sized as `sizing` says (Auto reads
  /// as Buckets); a
  /// raster image has one texture. A missing image gives a null texture and counts neither
  /// hit nor miss. With Exact sizing the flips are baked into the texture too, since a
  /// software renderer mirrors through slow temporary copies on every draw.
  CachedTexture Get(ImageId id, float drawnWidth, float drawnHeight, bool flipX = false,
                    bool flipY = false);
  /// The magenta-and-black checker drawn for missing images.
  CachedTexture Placeholder() const { return placeholder_; }

  /// Marks the end of a frame and drops the least recently used textures not drawn in it
  /// while the cache is over its budget.
  void EndFrame();
  TextureCacheStats stats() const;

  /// An SDL texture (ARGB, blended, linear filtering) holding `image`; null on failure.
  static SDL_Texture* Upload(SDL_Renderer* renderer, const RgbaImage& image);

 private:
  struct Entry;
  SDL_Renderer* renderer_;
  ImageLibrary& images_;
  size_t budget_;
  RasterSizing sizing_;
  CachedTexture placeholder_;
  struct Table;
  std::unique_ptr<Table> table_;
};

}  // namespace wl
