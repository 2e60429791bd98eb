/*
 * Renders glyphs on first request, packs them into large textures and serves later requests from a
 * map. Get asks the font library for a bitmap, Place finds it a spot on a page, and the pixels are
 * uploaded there. Entries and pages are kept until the cache is destroyed, so nothing is evicted
 * or moved.
 */
#include "platform/render/glyph_cache.h"

#include <SDL.h>

#include <optional>
#include <unordered_map>
#include <vector>

namespace wl {

namespace {

// Shelf packing: glyphs of a line's height sit side by side on shelves of a page.
struct Page {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  // The open shelf: its top, its height and the next free x on it.
  int shelfY = 0, shelfHeight = 0, cursorX = 0;
};

constexpr int kPadding = 1;  // keeps linear filtering from bleeding neighbours in

}  // namespace

struct GlyphCache::State {
  SDL_Renderer* renderer;
  FontLibrary& fonts;
  std::vector<Page> pages;
  // An empty optional records a glyph with nothing to draw, so it is not rendered again.
  std::unordered_map<uint64_t, std::optional<CachedGlyph>> glyphs;
  GlyphCacheStats stats;

  State(SDL_Renderer* r, FontLibrary& f) : renderer(r), fonts(f) {}

  // The returned pointer is good until the next page is added, as push_back may move the vector's
  // elements.
  Page* NewPage(int w, int h) {
    Page page;
    page.width = w, page.height = h;
    page.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, w, h);
    if (!page.texture) return nullptr;
    // A new texture's contents are undefined, so the padding between glyphs has to be cleared to
    // transparent.
    std::vector<uint8_t> clear(static_cast<size_t>(w) * h * 4, 0);
    SDL_UpdateTexture(page.texture, nullptr, clear.data(), w * 4);
    SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeNearest);
    pages.push_back(page);
    return &pages.back();
  }

  // Finds room for a w × h glyph; returns the page and sets x, y.
  Page* Place(int w, int h, int& x, int& y) {
    int pw = w + kPadding, ph = h + kPadding;
    if (pw > kPageSize || ph > kPageSize) {
      Page* own = NewPage(pw, ph);  // a huge glyph gets a page of its own
      if (!own) return nullptr;
      // Needed for an oversized page that happens to be exactly kPageSize wide, which the width
      // check below does not skip.
      own->shelfY = own->height;  // full
      x = y = 0;
      return own;
    }
    for (Page& p : pages) {
      if (p.width != kPageSize) continue;
      // A lower glyph may share the shelf, but a taller one may not: with a shelf of 20, a glyph
      // needing 25 starts a new shelf even if there is width left.
      if (p.cursorX + pw <= p.width && ph <= p.shelfHeight) {
        x = p.cursorX, y = p.shelfY;
        p.cursorX += pw;
        return &p;
      }
      // Open a new shelf below the current one.
      int nextY = p.shelfY + p.shelfHeight;
      if (nextY + ph <= p.height) {
        p.shelfY = nextY, p.shelfHeight = ph, p.cursorX = pw;
        x = 0, y = nextY;
        return &p;
      }
    }
    Page* p = NewPage(kPageSize, kPageSize);
    if (!p) return nullptr;
    p->shelfY = 0, p->shelfHeight = ph, p->cursorX = pw;
    x = y = 0;
    return p;
  }
};

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : state_(std::make_unique<State>(renderer, fonts)) {}

// Must run while the renderer still exists, because SDL destroys a renderer's textures together
// with it.
GlyphCache::~GlyphCache() {
  for (Page& p : state_->pages)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

const CachedGlyph* GlyphCache::Get(char32_t codepoint, int size, bool bold) {
  State& s = *state_;
  // The size has ten bits here, so it must stay below 1024 to keep keys distinct.
  uint64_t key = (uint64_t(codepoint) << 11) | (uint64_t(size) << 1) | (bold ? 1 : 0);
  auto it = s.glyphs.find(key);
  if (it != s.glyphs.end()) {
    ++s.stats.hits;
    return it->second ? &*it->second : nullptr;
  }
  ++s.stats.misses;
  std::optional<CachedGlyph> result;
  GlyphBitmap bitmap;
  if (s.fonts.RenderGlyph(codepoint, size, bold, bitmap) && !bitmap.image.empty()) {
    int x = 0, y = 0;
    if (Page* page = s.Place(bitmap.image.width, bitmap.image.height, x, y)) {
      const RgbaImage& img = bitmap.image;
      // Converted to the page's pixel format, since SDL_UpdateTexture copies bytes without
      // converting.
      std::vector<uint8_t> argb(img.pixels.size());
      SDL_ConvertPixels(img.width, img.height, SDL_PIXELFORMAT_RGBA32, img.pixels.data(),
                        img.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), img.width * 4);
      SDL_Rect r{x, y, img.width, img.height};
      SDL_UpdateTexture(page->texture, &r, argb.data(), img.width * 4);
      result = CachedGlyph{page->texture, x, y, img.width, img.height, bitmap.offsetX,
                           bitmap.offsetY};
    }
  }
  // Stored on failure too. Map elements stay in place when it grows and none are erased, so
  // callers may hold the returned pointer for the cache's lifetime.
  auto& slot = s.glyphs.emplace(key, result).first->second;
  return slot ? &*slot : nullptr;
}

GlyphCacheStats GlyphCache::stats() const {
  GlyphCacheStats s = state_->stats;
  // Includes the entries that have nothing to draw.
  s.glyphs = state_->glyphs.size();
  s.pages = state_->pages.size();
  return s;
}

}  // namespace wl
