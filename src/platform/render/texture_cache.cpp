/*
 * Keeps SDL textures for library images so that repeated draws skip rasterising and uploading. Get
 * turns an image, its drawn size and, with exact sizing, its flips into one key, then reuses the
 * entry or rebuilds it when the image's version has changed. Each use stamps the entry with the
 * current frame number. EndFrame compares those stamps to choose what to drop, then advances the
 * number, so it has to run once after the draws of a frame.
 */
#include "platform/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace wl {

struct TextureCache::Entry {
  CachedTexture texture;
  // The image's version at upload; a different one in the library makes Get rebuild the texture.
  uint32_t version = 0;
  uint64_t lastUsed = 0;
  // Size of the RGBA pixels, four bytes each; added to the total on upload and taken off when the
  // texture is destroyed.
  size_t bytes = 0;
};

struct TextureCache::Table {
  std::unordered_map<uint64_t, Entry> entries;
  TextureCacheStats stats;
  uint64_t frame = 1;
};

TextureCache::TextureCache(SDL_Renderer* renderer, ImageLibrary& images, size_t budgetBytes,
                           RasterSizing sizing)
    : renderer_(renderer),
      images_(images),
      budget_(budgetBytes),
      sizing_(sizing),
      table_(std::make_unique<Table>()) {
  RgbaImage checker(8, 8);
  // Squares of four pixels: (0,0) sums to 0 and is magenta, (4,0) sums to 1 and is dark, (4,4)
  // sums to 2 and is magenta again.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      checker.Set(x, y, ((x / 4 + y / 4) % 2) ? Color(0.1f, 0, 0.1f) : Color(1, 0, 1));
  placeholder_.texture = Upload(renderer_, checker);
  if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
  placeholder_.width = placeholder_.height = 8;
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : table_->entries)
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
  if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const RgbaImage& image) {
  if (image.empty()) return nullptr;
  // ARGB8888 is what SDL's renderers, the software one above all, blend fastest.
  SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!tex) return nullptr;
  // Both formats take four bytes a pixel, so the converted copy has the same size and row pitch as
  // the source.
  std::vector<uint8_t> argb(image.pixels.size());
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                    image.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
  SDL_UpdateTexture(tex, nullptr, argb.data(), image.width * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

namespace {
RgbaImage Mirrored(const RgbaImage& in, bool flipX, bool flipY) {
  RgbaImage out(in.width, in.height);
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x) {
      // With a width of 8, column 0 of the result reads column 7 of the source.
      int sx = flipX ? in.width - 1 - x : x, sy = flipY ? in.height - 1 - y : y;
      std::memcpy(&out.pixels[(static_cast<size_t>(y) * in.width + x) * 4], in.Data(sx, sy), 4);
    }
  return out;
}
}  // namespace

CachedTexture TextureCache::Get(ImageId id, float drawnWidth, float drawnHeight, bool flipX,
                                bool flipY) {
  const ImageInfo& info = images_.Info(id);
  if (info.kind == ImageKind::Missing) return {};
  int bucket = 0;
  if (info.kind == ImageKind::Vector) {
    // A 100x50 image drawn at 200x150 has scales 2 and 3. The larger, 3, is taken, and the longer
    // side becomes 300 pixels.
    float scale = std::max(drawnWidth / static_cast<float>(info.width),
                           drawnHeight / static_cast<float>(info.height));
    float side = scale * static_cast<float>(std::max(info.width, info.height));
    if (sizing_ != RasterSizing::Exact) {
      bucket = ImageLibrary::SizeBucket(side);
    } else {
      // The small allowance absorbs float error: 64.005 stays 64 instead of growing to 65, while
      // 64.02 does become 65.
      bucket = Mathf::Clamp(static_cast<int>(std::ceil(side - 0.01f)), 1,
                            ImageLibrary::kMaxRasterSide);
    }
  }
  const bool bake = sizing_ == RasterSizing::Exact;
  // Without baking, every orientation shares one entry, and the returned flags stay false to tell
  // the renderer to do the flip itself.
  if (!bake) flipX = flipY = false;
  // The image index sits above bit 16, the flips in bits 14 and 15, and the bucket below them, so
  // the bucket must stay under 16384 to keep keys distinct. Index 3, flipped in x, at bucket 64
  // gives 196608 + 16384 + 64 = 213056.
  uint64_t key = (uint64_t(id.index) << 16) | (flipX ? 1u << 14 : 0) | (flipY ? 1u << 15 : 0) |
                 uint64_t(bucket);
  // The lookup inserts an empty entry for a new key, so the failure path below has to erase it
  // again.
  Entry& e = table_->entries[key];
  if (e.texture.texture && e.version == info.version) {
    ++table_->stats.hits;
    e.lastUsed = table_->frame;
    return e.texture;
  }
  ++table_->stats.misses;
  if (e.texture.texture) {
    SDL_DestroyTexture(e.texture.texture);
    table_->stats.bytes -= e.bytes;
    e = Entry{};
  }
  RgbaImage pixels = images_.Rasterize(id, bucket);
  if ((flipX || flipY) && !pixels.empty()) pixels = Mirrored(pixels, flipX, flipY);
  SDL_Texture* tex = Upload(renderer_, pixels);
  if (!tex) {
    table_->entries.erase(key);
    return {};
  }
  // Looks at the alpha byte of each pixel and stops at the first one below 255.
  bool opaque = true;
  for (size_t i = 3; opaque && i < pixels.pixels.size(); i += 4) opaque = pixels.pixels[i] == 255;
  e.texture = {tex, pixels.width, pixels.height, flipX, flipY, opaque};
  e.version = images_.Info(id).version;
  e.lastUsed = table_->frame;
  e.bytes = pixels.pixels.size();
  table_->stats.bytes += e.bytes;
  return e.texture;
}

void TextureCache::EndFrame() {
  Table& t = *table_;
  // Only entries not used in this frame may go, so the total can stay over budget when the current
  // frame alone needs more. With a budget of 100 and entries of 60 (oldest), 50 and 40 (in use),
  // dropping the 60 leaves 90 and the loop stops.
  if (t.stats.bytes > budget_) {
    std::vector<std::pair<uint64_t, uint64_t>> old;  // (last used, key)
    for (auto& [key, e] : t.entries)
      if (e.lastUsed < t.frame) old.emplace_back(e.lastUsed, key);
    // Pairs sort by last use first, then by key, which puts the oldest entry in front.
    std::sort(old.begin(), old.end());
    for (auto& [used, key] : old) {
      if (t.stats.bytes <= budget_) break;
      Entry& e = t.entries[key];
      SDL_DestroyTexture(e.texture.texture);
      t.stats.bytes -= e.bytes;
      ++t.stats.evictions;
      t.entries.erase(key);
    }
  }
  ++t.frame;
}

TextureCacheStats TextureCache::stats() const {
  TextureCacheStats s = table_->stats;
  s.textures = table_->entries.size();
  return s;
}

}  // namespace wl
