/*
 * Exercises font lookup, measuring and glyph drawing against real font files. Most tests build the
 * library from a default definition, so they need the expected system fonts on the machine. The
 * last two switch system fonts off, one to leave the library with no font at all and one to make
 * it depend on a content folder.
 */
#include "platform/render/font_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/render/utf8.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

TEST(FontLibraryTest, FindsTheSystemFonts) {
  FontLibrary fonts(FontLibraryDef{});
  ASSERT_TRUE(fonts.available());
  EXPECT_NE(fonts.regularPath().find("DejaVuSans.ttf"), std::string::npos);
  EXPECT_NE(fonts.boldPath().find("DejaVuSans-Bold.ttf"), std::string::npos);
  EXPECT_NE(fonts.fallbackPath().find("wqy-microhei"), std::string::npos);
}

// The choice of face is made for each codepoint, so Latin and Cyrillic stay in the main face while
// Chinese and Japanese go to the fallback, in bold too.
TEST(FontLibraryTest, FallsBackPerCodepointForCjk) {
  FontLibrary fonts(FontLibraryDef{});
  const char32_t mainFace[] = {U'A', U'g', U'В', U'ж', U'3'};
  const char32_t fallback[] = {U'波', U'次', U'关', U'ア'};
  for (char32_t cp : mainFace) {
    EXPECT_FALSE(fonts.UsesFallback(cp, false)) << static_cast<uint32_t>(cp);
    EXPECT_TRUE(fonts.HasGlyph(cp, false));
  }
  for (char32_t cp : fallback) {
    EXPECT_TRUE(fonts.UsesFallback(cp, false)) << static_cast<uint32_t>(cp);
    EXPECT_TRUE(fonts.UsesFallback(cp, true)) << static_cast<uint32_t>(cp);
    EXPECT_TRUE(fonts.HasGlyph(cp, false));
    EXPECT_GT(fonts.Advance(cp, 20, false), 0);
  }
  EXPECT_FALSE(fonts.HasGlyph(0x10FFFD, false));  // private use: nobody has it
}

TEST(FontLibraryTest, MetricsGrowWithSize) {
  FontLibrary fonts(FontLibraryDef{});
  FontLineMetrics small = fonts.LineMetrics(16, false), big = fonts.LineMetrics(32, false);
  EXPECT_GT(small.ascent, 0);
  EXPECT_GT(small.descent, 0);
  EXPECT_GE(small.lineSkip, small.ascent + small.descent - 1);
  // Sizes need not scale exactly, so doubling may be off by up to 2.
  EXPECT_NEAR(big.lineSkip, small.lineSkip * 2, 2);
  EXPECT_NEAR(fonts.Advance('W', 32, false), fonts.Advance('W', 16, false) * 2, 2);
  EXPECT_GE(fonts.Advance('W', 32, true), fonts.Advance('W', 32, false));
  EXPECT_LT(fonts.Advance('i', 32, false), fonts.Advance('W', 32, false));
}

// Offsets are measured from the baseline with y growing downward. A negative offsetY is the top of
// the glyph above the line, and offsetY plus the image height is its bottom, about 0 for "A" and
// more than 4 for "g".
TEST(FontLibraryTest, GlyphsSitOnTheBaseline) {
  FontLibrary fonts(FontLibraryDef{});
  GlyphBitmap a, g, space;
  ASSERT_TRUE(fonts.RenderGlyph('A', 32, false, a));
  ASSERT_FALSE(a.image.empty());
  EXPECT_LT(a.offsetY, -18);                                  // cap height above the baseline
  EXPECT_NEAR(a.offsetY + a.image.height, 0, 1.5f);           // no descender
  EXPECT_GE(a.offsetX, -1);
  ASSERT_TRUE(fonts.RenderGlyph('g', 32, false, g));
  EXPECT_GT(g.offsetY + g.image.height, 4);                   // descender below it
  // Success does not promise pixels: a space gives an empty image but still moves the pen.
  ASSERT_TRUE(fonts.RenderGlyph(' ', 32, false, space));
  EXPECT_TRUE(space.image.empty());
  EXPECT_GT(space.advance, 0);
  GlyphBitmap wave;
  ASSERT_TRUE(fonts.RenderGlyph(U'波', 32, false, wave));
  EXPECT_GT(wave.image.width, 20);
  EXPECT_GT(wave.image.height, 20);
}

// The one message comes from the constructor. Later calls return zeros or false without logging,
// which the second count at the end confirms.
TEST(FontLibraryTest, NoFontLogsOnceAndDrawsNothing) {
  LogCapture log;
  FontLibraryDef def;
  def.systemFonts = false;
  def.regular = {"/nonexistent/font.ttf"};
  FontLibrary fonts(def);
  EXPECT_FALSE(fonts.available());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("No font found"));
  EXPECT_EQ(fonts.Advance('A', 20, false), 0);
  EXPECT_EQ(fonts.LineMetrics(20, false).lineSkip, 0);
  GlyphBitmap bitmap;
  EXPECT_FALSE(fonts.RenderGlyph('A', 20, false, bitmap));
  TextLayout layout = LayoutText("Wave 3", TextStyle{}, 100, 0, fonts);
  EXPECT_EQ(layout.width, 0);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(FontLibraryTest, ContentFontsFolderComesFirstAndBoldCanBeSynthesised) {
  fs::path content = fs::path(testing::TempDir()) / "wardline_font_content";
  fs::create_directories(content / "fonts");
  // Serves only as the source of a real font file to copy.
  FontLibrary system(FontLibraryDef{});
  ASSERT_TRUE(system.available());
  // The temporary folder can outlive a run, and without the overwrite option the copy would fail
  // on a file left there.
  fs::copy_file(system.regularPath(), content / "fonts" / "Regular.ttf",
                fs::copy_options::overwrite_existing);
  FontLibraryDef def;
  def.contentDir = content.string();
  // With system fonts off, the face can come only from the content folder. This also leaves no
  // fallback face.
  def.systemFonts = false;
  FontLibrary fonts(def);
  ASSERT_TRUE(fonts.available());
  EXPECT_EQ(fs::path(fonts.regularPath()), content / "fonts" / "Regular.ttf");
  EXPECT_EQ(fonts.boldPath(), fonts.regularPath());  // drawn emboldened
  EXPECT_TRUE(fonts.fallbackPath().empty());
  EXPECT_GT(fonts.Advance('A', 20, true), 0);
  EXPECT_FALSE(fonts.UsesFallback(U'波', false));  // no fallback: the main face's box glyph
}

}  // namespace
}  // namespace wl
