#pragma once
// Glyph textures of one SDL renderer: each (code point, size, weight) is rendered once and
// packed into shared atlas pages, so labels drawn every frame make no new textures. Part of
// the SDL back end: only its .cpp files use it.

#include <cstddef>
#include <memory>

#include "platform/render/font_library.h"
#include "platform/render/render_stats.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wl {

struct CachedGlyph {
  SDL_Texture* page = nullptr;
  int x = 0, y = 0, width = 0, height = 0;  ///< the glyph's place on its page
  float offsetX = 0, offsetY = 0;           ///< from pen on the baseline to the top-left
};

class GlyphCache {
 public:
  static constexpr int kPageSize = 1024;

  GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  /// The glyph's atlas place, or null when it has no ink or no font draws it.
  const CachedGlyph* Get(char32_t codepoint, int size, bool bold);
  GlyphCacheStats stats() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wl
