#pragma once
// Fonts for labels: a regular and a bold face for Latin and Cyrillic, and a fallback face for
// the characters they lack (CJK). Fonts are looked up in the content's "fonts" folder first,
// then in a short list of system places. With no font at all, the library logs once and text
// measures as empty and draws nothing: missing fonts never crash the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"
#include "platform/render/text_layout.h"

namespace wl {

struct FontLibraryDef {
  /// Searched first: "<contentDir>/fonts/" for the file names of each face. May be empty.
  std::string contentDir;
  /// Paths tried before the usual ones, one list per face. Tests use these.
  std::vector<std::string> regular, bold, fallback;
  /// Also look in the usual system font folders (fonts-dejavu-core, fonts-wqy-microhei).
  bool systemFonts = true;
};

/// A rendered glyph: white with coverage in alpha, tinted when drawn.
struct GlyphBitmap {
  RgbaImage image;     ///< empty for glyphs with no ink (space) or no font
  float offsetX = 0;   ///< from the pen position on the baseline to the image's left edge
  float offsetY = 0;   ///< from the baseline to the image's top edge (negative: above)
  float advance = 0;
};

class FontLibrary : public GlyphMetricsSource {
 public:
  explicit FontLibrary(FontLibraryDef def);
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Whether any font was found; without one, nothing is drawn.
  bool available() const;
  /// The file each face comes from ("" when not found; bold may be the regular file drawn
  /// emboldened).
  const std::string& regularPath() const;
  const std::string& boldPath() const;
  const std::string& fallbackPath() const;

  FontLineMetrics LineMetrics(int size, bool bold) override;
  float Advance(char32_t codepoint, int size, bool bold) override;
  float Kerning(char32_t previous, char32_t codepoint, int size, bool bold) override;

  /// Whether the code point is drawn with the fallback face (the main face lacks it and the
  /// fallback has it).
  bool UsesFallback(char32_t codepoint, bool bold);
  /// Whether some face has a glyph for the code point.
  bool HasGlyph(char32_t codepoint, bool bold);

  /// Renders one glyph, trimmed to its ink. Returns false when no font can draw it.
  bool RenderGlyph(char32_t codepoint, int size, bool bold, GlyphBitmap& out);

  /// Fonts opened so far (one per face and size).
  size_t openFonts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl
