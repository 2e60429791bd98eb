#pragma once
// Counters the render devices keep, for stats overlays, tests and benchmarks.

#include <cstddef>
#include <cstdint>

namespace wl {

/// What one frame asked for. Every back end, the null one included, counts the same
/// requests; only `glyphs` and `culled` depend on actually drawing.
struct RenderStats {
  uint64_t frame = 0;    ///< frames begun so far, this one included
  int drawCalls = 0;     ///< sprites + rects + lines + circles + texts
  int sprites = 0;
  int rects = 0;
  int lines = 0;         ///< lines and circles
  int texts = 0;         ///< text labels
  int placeholders = 0;  ///< sprites of missing images, drawn as placeholders
  int glyphs = 0;        ///< glyph quads drawn for the labels
  int culled = 0;        ///< sprites wholly off screen, skipped
  int backdrops = 0;     ///< backdrop pictures drawn anew (see RenderDevice::BeginBackdrop)
  double spriteArea = 0; ///< pixels the sprites cover, summed (before culling)
};

struct TextureCacheStats {
  uint64_t hits = 0;       ///< lookups served by a cached texture
  uint64_t misses = 0;     ///< lookups that rasterised and uploaded a texture
  uint64_t evictions = 0;  ///< textures dropped to stay within the memory budget
  size_t textures = 0;     ///< textures held now
  size_t bytes = 0;        ///< their pixel memory
};

struct GlyphCacheStats {
  uint64_t hits = 0;
  uint64_t misses = 0;  ///< glyphs rendered and packed into an atlas page
  size_t glyphs = 0;    ///< glyphs held
  size_t pages = 0;     ///< atlas textures
};

}  // namespace wl
