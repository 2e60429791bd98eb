#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/render/utf8.h"

namespace wl {
namespace {

// A font with round numbers: Latin letters half the size wide, spaces a quarter, CJK a full
// size; ascent 0.8, descent 0.2 and line skip 1.25 of the size. "AV" kerns by -3.
class FakeFont : public GlyphMetricsSource {
 public:
  FontLineMetrics LineMetrics(int size, bool) override {
    return {0.8f * size, 0.2f * size, 1.25f * size};
  }
  float Advance(char32_t cp, int size, bool bold) override {
    if (cp == ' ') return size / 4.0f;
    return (IsCjkCodepoint(cp) ? size : size / 2.0f) + (bold ? 1 : 0);
  }
  float Kerning(char32_t a, char32_t b, int, bool) override {
    return a == 'A' && b == 'V' ? -3.0f : 0.0f;
  }
};

TextStyle Style(float size = 20) {
  TextStyle s;
  s.size = size;
  return s;
}

// The visible characters of each line, as text.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> out(layout.lines.size());
  size_t line = 0;
  for (const PlacedGlyph& g : layout.glyphs) {
    while (line + 1 < layout.lines.size() && g.baseline > layout.lines[line].baseline + 0.01f)
      ++line;
    AppendUtf8(out[line], g.codepoint);
  }
  return out;
}

TEST(TextLayoutTest, OneLineAdvancesThePen) {
  FakeFont font;
  TextLayout l = LayoutText("abc", Style(), 0, 0, font);
  ASSERT_EQ(l.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(l.glyphs[0].x, 0);
  EXPECT_FLOAT_EQ(l.glyphs[2].x, 20);
  EXPECT_FLOAT_EQ(l.glyphs[0].baseline, 16);
  EXPECT_FLOAT_EQ(l.width, 30);
  EXPECT_FLOAT_EQ(l.height, 25);
}

struct WrapCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

// Letters are 10 px wide, spaces 5, CJK 20 (size 20).
const WrapCase kWrapCases[] = {
    {"fits on one line", "aaa bbb", 100, {"aaabbb"}},
    {"breaks at the last space that fits", "aaa bbb ccc", 75, {"aaabbb", "ccc"}},
    {"exact fit does not wrap", "aaa bbb", 65, {"aaabbb"}},
    {"runs of spaces are swallowed at the break", "aaa     bbb", 40, {"aaa", "bbb"}},
    {"a long word breaks between letters", "abcdefgh", 35, {"abc", "def", "gh"}},
    {"a long word after a short one", "ab cdefghij", 45, {"ab", "cdef", "ghij"}},
    {"CJK breaks between any characters", "波次波次波次", 50, {"波次", "波次", "波次"}},
    {"no line starts with closing punctuation", "波次。", 40, {"波", "次。"}},
    {"Latin next to CJK can break at the join", "abc波", 40, {"abc", "波"}},
    {"explicit newlines", "a\nb\n\nc", 0, {"a", "b", "", "c"}},
    {"newline and wrapping together", "aaa bbb\nc", 50, {"aaa", "bbb", "c"}},
    {"Cyrillic wraps at spaces like Latin", "Волна три", 50, {"Волна", "три"}},
};

TEST(TextLayoutTest, WrapsTable) {
  FakeFont font;
  for (const WrapCase& c : kWrapCases) {
    SCOPED_TRACE(c.name);
    TextLayout l = LayoutText(c.text, Style(), c.width, 0, font);
    EXPECT_EQ(Lines(l), c.lines);
    EXPECT_EQ(l.lines.size(), c.lines.size());
    for (const TextLine& line : l.lines) {
      if (c.width > 0) {
        EXPECT_LE(line.width, c.width + 0.01f);
      }
    }
  }
}

struct FitCase {
  const char* name;
  const char* text;
  bool wrap;
  float width, height;
  int size;  // pixel size the glyphs end at
  std::vector<std::string> lines;
  bool brokeWord;
};

// Size 20 at scale 1, shrinking in steps of a tenth down to 0.6 (12 px).
const FitCase kFitCases[] = {
    {"text that fits keeps its size", "aaa bbb", true, 100, 30, 20, {"aaabbb"}, false},
    {"a word too long for the box shrinks until it is whole", "abcdefgh", true, 70, 30, 16,
     {"abcdefgh"}, false},
    {"at the smallest size a word still too long is broken", "abcdefgh", true, 30, 100, 12,
     {"abcde", "fgh"}, true},
    {"an unwrapped line past the sides shrinks", "abcdef", false, 50, 30, 16, {"abcdef"}, false},
    {"wrapped lines below the box shrink back onto one", "aaa bbb", true, 40, 30, 12,
     {"aaabbb"}, false},
    {"wrapped lines within the box stay", "aaa bbb", true, 40, 60, 20, {"aaa", "bbb"}, false},
    {"one line taller than its box keeps its size", "abc", true, 100, 10, 20, {"abc"}, false},
    {"CJK lines break between characters, not words", "波次波次", true, 50, 60, 20,
     {"波次", "波次"}, false},
};

TEST(TextLayoutTest, FitsTextToItsBox) {
  FakeFont font;
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.name);
    TextStyle style = Style();
    style.wrap = c.wrap;
    TextLayout l = LayoutTextToFit(c.text, style, c.width, c.height, font);
    EXPECT_EQ(Lines(l), c.lines);
    ASSERT_FALSE(l.glyphs.empty());
    EXPECT_EQ(l.glyphs[0].size, c.size);
    EXPECT_EQ(l.brokeWord, c.brokeWord);
  }
}

TEST(TextLayoutTest, BrokenWordIsReported) {
  FakeFont font;
  EXPECT_TRUE(LayoutText("abcdefgh", Style(), 35, 0, font).brokeWord);
  EXPECT_FALSE(LayoutText("aaa bbb ccc", Style(), 75, 0, font).brokeWord);
  EXPECT_FALSE(LayoutText("abcdefgh", Style(), 0, 0, font).brokeWord);
}

TEST(TextLayoutTest, LineWidthsAndTrailingSpaces) {
  FakeFont font;
  TextLayout l = LayoutText("aaa bbb ccc", Style(), 75, 0, font);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_FLOAT_EQ(l.lines[0].width, 65);  // the space before "ccc" takes no width
  EXPECT_FLOAT_EQ(l.lines[1].width, 30);
  EXPECT_FLOAT_EQ(l.lines[1].top, 25);
  EXPECT_FLOAT_EQ(l.height, 50);
  EXPECT_FLOAT_EQ(l.width, 65);
}

TEST(TextLayoutTest, EmptyTextAndTrailingNewline) {
  FakeFont font;
  TextLayout empty = LayoutText("", Style(), 100, 0, font);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_FLOAT_EQ(empty.height, 0);
  TextLayout trailing = LayoutText("a\n", Style(), 0, 0, font);
  EXPECT_EQ(trailing.lines.size(), 2u);
  EXPECT_FLOAT_EQ(trailing.height, 50);
}

TEST(TextLayoutTest, NewlineKeepsIndentButWrapDropsSpaces) {
  FakeFont font;
  TextLayout indent = LayoutText("a\n  b", Style(), 0, 0, font);
  ASSERT_EQ(indent.glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(indent.glyphs[1].x, 10);
  TextLayout wrapped = LayoutText("aaa  bbb", Style(), 40, 0, font);
  ASSERT_EQ(wrapped.glyphs.size(), 6u);
  EXPECT_FLOAT_EQ(wrapped.glyphs[3].x, 0);
}

struct AlignCase {
  HorizontalAlign align;
  VerticalAlign vertical;
  float boxWidth, boxHeight;
  float x, top;
};

TEST(TextLayoutTest, AlignsInTheBox) {
  FakeFont font;
  const AlignCase cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 100, 100, 0, 0},
      {HorizontalAlign::Center, VerticalAlign::Middle, 100, 100, 40, 37.5f},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 100, 100, 80, 75},
      {HorizontalAlign::Center, VerticalAlign::Middle, 0, 0, -10, -12.5f},  // centred on a point
      {HorizontalAlign::Right, VerticalAlign::Top, 10, 0, -10, 0},         // wider than its box
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.align) << "/"
                                    << static_cast<int>(c.vertical) << " in " << c.boxWidth);
    TextStyle s = Style();
    s.align = c.align;
    s.verticalAlign = c.vertical;
    s.wrap = false;
    TextLayout l = LayoutText("ab", s, c.boxWidth, c.boxHeight, font);
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.glyphs[0].x, c.x);
    EXPECT_FLOAT_EQ(l.lines[0].top, c.top);
    EXPECT_FLOAT_EQ(l.glyphs[0].baseline, c.top + 16);
  }
}

TEST(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
  FakeFont font;
  TextStyle s = Style();
  s.align = HorizontalAlign::Center;
  TextLayout l = LayoutText("aaaa\nbb", s, 100, 0, font);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_FLOAT_EQ(l.lines[0].x, 30);
  EXPECT_FLOAT_EQ(l.lines[1].x, 40);
}

TEST(TextLayoutTest, MixedSizesShareABaseline) {
  FakeFont font;
  TextLayout l = LayoutText("a<size=40>B</size>c", Style(), 0, 0, font);
  ASSERT_EQ(l.glyphs.size(), 3u);
  EXPECT_EQ(l.glyphs[0].size, 20);
  EXPECT_EQ(l.glyphs[1].size, 40);
  EXPECT_FLOAT_EQ(l.glyphs[1].x, 10);
  EXPECT_FLOAT_EQ(l.glyphs[2].x, 30);
  for (const PlacedGlyph& g : l.glyphs) EXPECT_FLOAT_EQ(g.baseline, 32);
  EXPECT_FLOAT_EQ(l.height, 50);
}

TEST(TextLayoutTest, ScaleReachesTaggedSizesToo) {
  FakeFont font;
  TextStyle s = Style(40);
  s.scale = 0.5f;  // a canvas drawn at half its reference size
  TextLayout l = LayoutText("a<size=60>B</size>", s, 0, 0, font);
  ASSERT_EQ(l.glyphs.size(), 2u);
  EXPECT_EQ(l.glyphs[0].size, 20);
  EXPECT_EQ(l.glyphs[1].size, 30);
}

TEST(TextLayoutTest, LineSpacingScalesLineHeight) {
  FakeFont font;
  TextStyle s = Style();
  s.lineSpacing = 2;
  TextLayout l = LayoutText("a\nb", s, 0, 0, font);
  EXPECT_FLOAT_EQ(l.height, 100);
  EXPECT_FLOAT_EQ(l.lines[1].top, 50);
}

TEST(TextLayoutTest, StylesReachTheGlyphs) {
  FakeFont font;
  TextStyle s = Style();
  s.color = Color(0, 1, 0, 1);
  s.opacity = 0.5f;
  TextLayout l = LayoutText("a<color=#FF0000>b</color><b>c</b>", s, 0, 0, font);
  ASSERT_EQ(l.glyphs.size(), 3u);
  EXPECT_EQ(l.glyphs[0].color, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(l.glyphs[1].color, Color(1, 0, 0, 0.5f));
  EXPECT_FALSE(l.glyphs[1].bold);
  EXPECT_TRUE(l.glyphs[2].bold);
  EXPECT_FLOAT_EQ(l.glyphs[2].x, 20);

  s.bold = true;
  TextLayout bold = LayoutText("ab", s, 0, 0, font);
  EXPECT_TRUE(bold.glyphs[0].bold);
  EXPECT_FLOAT_EQ(bold.width, 22);
}

TEST(TextLayoutTest, RichTextOffShowsTags) {
  FakeFont font;
  TextStyle s = Style();
  s.richText = false;
  EXPECT_EQ(LayoutText("<b>x</b>", s, 0, 0, font).glyphs.size(), 8u);
}

TEST(TextLayoutTest, IndicesCountEveryCharacterForReveals) {
  FakeFont font;
  TextLayout l = LayoutText("<b>ab</b> c\nd", Style(), 0, 0, font);
  std::vector<int> indices;
  for (auto& g : l.glyphs) indices.push_back(g.index);
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 3, 5}));
}

TEST(TextLayoutTest, KerningAppliesWithinALineOnly) {
  FakeFont font;
  TextLayout l = LayoutText("AV", Style(), 0, 0, font);
  EXPECT_FLOAT_EQ(l.glyphs[1].x, 7);
  EXPECT_FLOAT_EQ(l.width, 17);
  TextLayout wrapped = LayoutText("AAV", Style(), 20, 0, font);
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_FLOAT_EQ(wrapped.glyphs[2].x, 0);  // "V" starts its line: no pull towards "A"
}

TEST(TextLayoutTest, SizesAreRoundedAndClamped) {
  EXPECT_EQ(TextPixelSize(19.6f), 20);
  EXPECT_EQ(TextPixelSize(0), 1);
  EXPECT_EQ(TextPixelSize(-5), 1);
  EXPECT_EQ(TextPixelSize(10000), 512);
  EXPECT_EQ(TextPixelSize(std::numeric_limits<float>::quiet_NaN()), 1);
}

TEST(TextLayoutTest, BadUtf8StillLaysOut) {
  FakeFont font;
  TextLayout l = LayoutText(std::string("a\xff") + "b\xe6\xb3", Style(), 0, 0, font);
  ASSERT_EQ(l.glyphs.size(), 4u);
  EXPECT_EQ(l.glyphs[1].codepoint, 0xFFFDu);
  EXPECT_EQ(l.glyphs[3].codepoint, 0xFFFDu);
}

}  // namespace
}  // namespace wl
