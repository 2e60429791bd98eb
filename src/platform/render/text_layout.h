#pragma once
// Lays out styled text: lines, wrapping, alignment. Pure arithmetic over a metrics source,
// so it is tested with a fake font and runs the same with or without a renderer.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/rich_text.h"

namespace wl {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a label is drawn. Sizes are in screen pixels.
struct TextStyle {
  float size = 32;                 ///< font size (em height); times `scale`, rounded, 1..512 px
  float scale = 1;                 ///< multiplies `size` and every <size=N> (a canvas's scale)
  Color color = Color::White();    ///< colour of text outside <color> tags
  bool bold = false;               ///< the whole label bold (tags can only add bold)
  HorizontalAlign align = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wrap = true;                ///< wrap at the box width when the box has one
  float lineSpacing = 1.0f;        ///< multiple of the font's line height
  bool richText = true;            ///< false: tags are shown as typed
  float opacity = 1.0f;            ///< multiplies every run's alpha (fades, canvas groups)
  int visibleCharacters = -1;      ///< draw only the first N characters (a reveal); -1 = all

  bool operator==(const TextStyle&) const = default;
};

/// Vertical metrics of a font at one size, in pixels.
struct FontLineMetrics {
  float ascent = 0;    ///< baseline to the top of the tallest glyph, positive
  float descent = 0;   ///< baseline to the bottom of the lowest glyph, positive
  float lineSkip = 0;  ///< baseline-to-baseline distance
};

/// What layout needs to know of a font. Sizes are whole pixels, already clamped.
class GlyphMetricsSource {
 public:
  virtual ~GlyphMetricsSource() = default;
  virtual FontLineMetrics LineMetrics(int size, bool bold) = 0;
  /// Horizontal advance of one code point; 0 when no font can draw it.
  virtual float Advance(char32_t codepoint, int size, bool bold) = 0;
  /// Extra advance between two neighbours of the same size and weight (usually <= 0).
  virtual float Kerning(char32_t /*previous*/, char32_t /*codepoint*/, int /*size*/,
                        bool /*bold*/) {
    return 0;
  }
};

/// One visible glyph. Spaces and line breaks are not listed.
struct PlacedGlyph {
  char32_t codepoint = 0;
  float x = 0;         ///< pen position, relative to the box's left edge
  float baseline = 0;  ///< relative to the box's top edge, y down
  int size = 0;
  bool bold = false;
  Color color;         ///< final colour, opacity applied
  int index = 0;       ///< position among the text's characters (tags excluded), for reveals
};

struct TextLine {
  float x = 0;         ///< left edge after alignment
  float top = 0;       ///< relative to the box's top edge
  float width = 0;     ///< without trailing spaces
  float height = 0;    ///< line skip times line spacing
  float baseline = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  float width = 0;   ///< widest line
  float height = 0;  ///< all lines
  bool brokeWord = false;  ///< a word wider than the box was broken between characters
};

/// The pixel size a font size draws at (rounded and clamped to 1..512); scale not applied.
int TextPixelSize(float size);

/// Lays out runs in a box of the given size. The box width is the wrap width (when the
/// style wraps and the width is positive) and the span for horizontal alignment; with a
/// zero width, centred text is centred on x = 0. The box height places the block vertically.
/// Lines break at '\n', at spaces, and between CJK characters (never before closing
/// punctuation); a word wider than the box is broken between characters.
TextLayout LayoutRuns(const std::vector<TextRun>& runs, const TextStyle& style, float boxWidth,
                      float boxHeight, GlyphMetricsSource& metrics);

/// Parses `text` (unless the style turns rich text off) and lays it out.
TextLayout LayoutText(std::string_view text, const TextStyle& style, float boxWidth,
                      float boxHeight, GlyphMetricsSource& metrics);

/// LayoutText, made smaller when the text does not fit its box: while a word has to be
/// broken between characters, wrapped lines run below the box, or an unwrapped line runs
/// past its sides, the scale steps down, to no less than `minScale` of the style's. Text
/// that fits is laid out as LayoutText does. A translation longer than the words the box
/// was made for then reads whole instead of split mid-word or spilling over its neighbours.
TextLayout LayoutTextToFit(std::string_view text, const TextStyle& style, float boxWidth,
                           float boxHeight, GlyphMetricsSource& metrics, float minScale = 0.6f);

/// Whether a code point belongs to a script written without spaces between words.
bool IsCjkCodepoint(char32_t cp);

}  // namespace wl
