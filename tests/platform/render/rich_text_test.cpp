#include "platform/render/rich_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace wl {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TextRun Plain(const char* text) { return {text, std::nullopt, false, 0}; }
TextRun Run(const char* text, std::optional<Color> color, bool bold = false, float size = 0) {
  return {text, color, bold, size};
}

struct ParseCase {
  const char* input;
  std::vector<TextRun> runs;
};

const ParseCase kCases[] = {
    {"", {}},
    {"plain words", {Plain("plain words")}},
    {"<b>bold</b> normal", {Run("bold", std::nullopt, true), Plain(" normal")}},
    {"<color=#FF0000>red</color>", {Run("red", kRed)}},
    {"<color=#ff0000>lower-case hex</color>", {Run("lower-case hex", kRed)}},
    {"<color=#00FF0080>half</color>", {Run("half", Color(0, 1, 0, 128 / 255.0f))}},
    {"<color=\"#FF0000\">quoted</color>", {Run("quoted", kRed)}},
    {"<size=24.5>big</size>", {Run("big", std::nullopt, false, 24.5f)}},
    // Nesting: each tag restores what was open around it.
    {"<color=#FF0000>a<b>b<size=20>c</size></b>d</color>e",
     {Run("a", kRed), Run("b", kRed, true), Run("c", kRed, true, 20), Run("d", kRed), Plain("e")}},
    {"<color=#FF0000>a<color=#0000FF>b</color>c</color>",
     {Run("a", kRed), Run("b", kBlue), Run("c", kRed)}},
    {"<b>a<b>b</b>c</b>d", {Run("abc", std::nullopt, true), Plain("d")}},
    // Unclosed tags run to the end.
    {"<b>bold to the end", {Run("bold to the end", std::nullopt, true)}},
    {"x<color=#0000FF>blue <size=30>and big",
     {Plain("x"), Run("blue ", kBlue), Run("and big", kBlue, false, 30)}},
    // Bad tags stay as typed.
    {"<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
    {"<color=#FFF>short</color>", {Plain("<color=#FFF>short</color>")}},
    {"<color=red>named</color>", {Plain("<color=red>named</color>")}},
    {"<size=abc>x</size>", {Plain("<size=abc>x</size>")}},
    {"<size=0>x", {Plain("<size=0>x")}},
    {"<size=-3>x", {Plain("<size=-3>x")}},
    {"<size=12px>x", {Plain("<size=12px>x")}},
    {"<i>unknown</i>", {Plain("<i>unknown</i>")}},
    {"<B>upper</B>", {Plain("<B>upper</B>")}},
    {"stray </b> close", {Plain("stray </b> close")}},
    {"</color>", {Plain("</color>")}},
    {"a < b > c", {Plain("a < b > c")}},
    {"3 <4", {Plain("3 <4")}},
    {"<b", {Plain("<b")}},
    {"<<b>x", {Plain("<"), Run("x", std::nullopt, true)}},
    {"<>", {Plain("<>")}},
    // Empty styled stretches vanish; neighbours of one style merge.
    {"<b></b>", {}},
    {"x<b></b>y", {Plain("xy")}},
    {"<b>a</b><b>b</b>", {Run("ab", std::nullopt, true)}},
    // Code points pass through untouched.
    {"<color=#FF0000>Волна</color> 3", {Run("Волна", kRed), Plain(" 3")}},
    {"<b>波次</b> 3", {Run("波次", std::nullopt, true), Plain(" 3")}},
};

TEST(RichTextTest, ParsesTable) {
  for (const ParseCase& c : kCases) {
    SCOPED_TRACE(c.input);
    std::vector<TextRun> runs = ParseRichText(c.input);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].bold, c.runs[i].bold);
      EXPECT_EQ(runs[i].size, c.runs[i].size);
      ASSERT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value());
      if (runs[i].color) {
        EXPECT_FLOAT_EQ(runs[i].color->r, c.runs[i].color->r);
        EXPECT_FLOAT_EQ(runs[i].color->g, c.runs[i].color->g);
        EXPECT_FLOAT_EQ(runs[i].color->b, c.runs[i].color->b);
        EXPECT_FLOAT_EQ(runs[i].color->a, c.runs[i].color->a);
      }
    }
  }
}

TEST(RichTextTest, StripKeepsWhatIsShown) {
  EXPECT_EQ(StripRichText("<b>Wave</b> <color=#FFD700>3</color> <i>x</i>"), "Wave 3 <i>x</i>");
}

}  // namespace
}  // namespace wl
