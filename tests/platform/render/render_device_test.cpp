/*
 * Draws small frames through the render device and checks the pixels and counters that come back.
 * Most tests share an offscreen 100 × 100 target: the fixture makes the device, Sprite fills in a
 * draw request, and Frame wraps the drawing in BeginFrame and EndFrame before reading the pixels.
 * Sample points lie a few pixels away from edges, so smoothing does not decide a result. Tests
 * that need another size, backend, texture budget or font setup create their own device. The later
 * ones cover the null backend, frames that are not closed, missing fonts and a real window.
 */
#include "platform/render/render_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "render_test_support.h"

namespace wl {
namespace {

using test::ColorNear;
using test::MakeDevice;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// An offscreen 100 × 100 target; pictures made in memory for exact pixels.
class OffscreenTest : public testing::Test {
 protected:
  void SetUp() override { Reset(RasterSizing::Auto); }

  // A fresh device. Buckets leave flips to SDL; Exact bakes them into the textures.
  void Reset(RasterSizing sizing) {
    // Replacing the device also drops its images, textures and counters, so the in-memory pictures
    // have to be added again below. Sprite looks names up in the current device and therefore
    // keeps working after a Reset.
    RenderDeviceDef def;
    def.backend = RenderBackend::Offscreen;
    def.width = def.height = 100;
    def.contentDir = test::FixtureContent();
    def.rasterSizing = sizing;
    device = RenderDevice::Create(def);
    ASSERT_TRUE(device);
    ImageLibrary& images = device->images();
    images.AddRgba("mem:white", RgbaImage(16, 16, Color::White()));
    images.AddRgba("mem:left_red_right_green", test::HalvesImage(16, 16, kRed, kGreen, false));
    images.AddRgba("mem:top_red_bottom_green", test::HalvesImage(16, 16, kRed, kGreen, true));
  }

  // The position is where the pivot lands. Tests that leave the pivot alone count on it being the
  // centre, so size 40 at 50 covers 30 to 70.
  SpriteDraw Sprite(const char* path, Vector2 position, float size) {
    SpriteDraw s;
    s.image = device->images().Find(path);
    s.position = position;
    s.size = {size, size};
    return s;
  }

  // Draws one frame on black and returns its pixels.
  template <typename Draw>
  RgbaImage Frame(Draw draw) {
    device->BeginFrame(kBlack);
    draw();
    device->EndFrame();
    RgbaImage pixels;
    std::string error;
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // void. On failure the caller gets the pixels as they are.
    EXPECT_TRUE(device->ReadPixels(pixels, &error)) << error;
    return pixels;
  }

  std::unique_ptr<RenderDevice> device;
};

TEST_F(OffscreenTest, LaterSpritesCoverEarlierOnes) {
  RgbaImage px = Frame([&] {
    device->DrawSprite(Sprite("art/blue_square", {50, 50}, 40));
    device->DrawSprite(Sprite("art/red_square", {50, 50}, 40));
  });
  ASSERT_EQ(px.width, 100);
  EXPECT_TRUE(ColorNear(px.At(50, 50), kRed));
  EXPECT_TRUE(ColorNear(px.At(5, 5), kBlack));
  // The same two sprites in reverse order, to show that the order of the calls decides and not the
  // picture.
  px = Frame([&] {
    device->DrawSprite(Sprite("art/red_square", {50, 50}, 40));
    device->DrawSprite(Sprite("art/blue_square", {50, 50}, 40));
  });
  EXPECT_TRUE(ColorNear(px.At(50, 50), kBlue));
}

TEST_F(OffscreenTest, SpriteCoversItsRectangle) {
  RgbaImage px = Frame([&] { device->DrawSprite(Sprite("art/red_square", {50, 50}, 40)); });
  // The sprite covers 30 to 70 both ways. 31 and 68 lie just inside, 28 and 72 just outside.
  EXPECT_TRUE(ColorNear(px.At(31, 31), kRed));
  EXPECT_TRUE(ColorNear(px.At(68, 68), kRed));
  EXPECT_TRUE(ColorNear(px.At(28, 50), kBlack));
  EXPECT_TRUE(ColorNear(px.At(72, 50), kBlack));
  EXPECT_TRUE(ColorNear(px.At(50, 28), kBlack));
}

TEST_F(OffscreenTest, TintAndAlpha) {
  RgbaImage px = Frame([&] {
    SpriteDraw s = Sprite("mem:white", {25, 50}, 30);
    s.color = kGreen;
    device->DrawSprite(s);
    device->DrawSprite(Sprite("art/blue_square", {75, 50}, 30));
    SpriteDraw half = Sprite("art/red_square", {75, 50}, 30);
    half.color = Color(1, 1, 1, 0.5f);
    device->DrawSprite(half);
  });
  // The tint multiplies the picture, so white turns into the tint itself.
  EXPECT_TRUE(ColorNear(px.At(25, 50), kGreen));
  // Red at half alpha over blue leaves half of each. The wider tolerance allows for rounding in
  // 8-bit channels.
  EXPECT_TRUE(ColorNear(px.At(75, 50), Color(0.5f, 0, 0.5f, 1), 0.03f));
}

// One picture with its flips and turn, and the colours expected near the edges. An edge left as {}
// is not sampled.
struct OrientCase {
  const char* name;
  const char* image;
  bool flipX, flipY;
  float rotation;
  Color left, right, top, bottom;  // samples 10 px inside each edge of a 40 px sprite
};

TEST_F(OffscreenTest, FlipAndRotation) {
  const OrientCase cases[] = {
      {"as drawn", "mem:left_red_right_green", false, false, 0, kRed, kGreen, {}, {}},
      {"flip x", "mem:left_red_right_green", true, false, 0, kGreen, kRed, {}, {}},
      {"flip y keeps left and right", "mem:left_red_right_green", false, true, 0, kRed, kGreen, {}, {}},
      {"flip y", "mem:top_red_bottom_green", false, true, 0, {}, {}, kGreen, kRed},
      // Counter-clockwise: the top swings to the left.
      {"rotate 90", "mem:top_red_bottom_green", false, false, 90, kRed, kGreen, {}, {}},
      {"rotate -90", "mem:top_red_bottom_green", false, false, -90, kGreen, kRed, {}, {}},
      {"rotate 180", "mem:left_red_right_green", false, false, 180, kGreen, kRed, {}, {}},
  };
  // Both policies must give the same picture although flips take different paths: done by SDL at
  // draw time, or baked into the texture.
  for (RasterSizing sizing : {RasterSizing::Buckets, RasterSizing::Exact}) {
    Reset(sizing);
    for (const OrientCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (sizing == RasterSizing::Exact ? ", baked" : ""));
      RgbaImage px = Frame([&] {
        SpriteDraw s = Sprite(c.image, {50, 50}, 40);
        s.flipX = c.flipX;
        s.flipY = c.flipY;
        s.rotation = c.rotation;
        device->DrawSprite(s);
      });
      // Marks an edge to skip. In a left and right picture the points at x 50 lie on the border
      // between the two colours, so top and bottom have no definite answer there.
      Color none{};
      if (!(c.left == none)) {
        EXPECT_TRUE(ColorNear(px.At(40, 50), c.left));
      }
      if (!(c.right == none)) {
        EXPECT_TRUE(ColorNear(px.At(60, 50), c.right));
      }
      if (!(c.top == none)) {
        EXPECT_TRUE(ColorNear(px.At(50, 40), c.top));
      }
      if (!(c.bottom == none)) {
        EXPECT_TRUE(ColorNear(px.At(50, 60), c.bottom));
      }
    }
  }
}

TEST_F(OffscreenTest, PivotPlacesAndTurnsTheSprite) {
  RgbaImage px = Frame([&] {
    SpriteDraw s = Sprite("art/red_square", {20, 60}, 30);
    s.pivot = {0, 0};  // bottom-left corner at (20, 60)
    device->DrawSprite(s);
  });
  // Pivot coordinates grow upwards while screen y grows downwards, so the sprite covers x 20 to 50
  // and y 30 to 60. The first two samples are near opposite corners, the other two just outside.
  EXPECT_TRUE(ColorNear(px.At(22, 58), kRed));
  EXPECT_TRUE(ColorNear(px.At(48, 32), kRed));
  EXPECT_TRUE(ColorNear(px.At(18, 58), kBlack));
  EXPECT_TRUE(ColorNear(px.At(22, 62), kBlack));

  px = Frame([&] {
    SpriteDraw s = Sprite("art/red_square", {50, 50}, 30);
    s.pivot = {0, 0};
    s.rotation = 90;  // about its bottom-left corner: it now reaches left of the pivot
    device->DrawSprite(s);
  });
  // Unturned, the sprite would cover x 50 to 80 and y 20 to 50. A quarter turn counter-clockwise
  // about (50, 50) moves it to x 20 to 50, so (65, 35) is now empty.
  EXPECT_TRUE(ColorNear(px.At(35, 35), kRed));
  EXPECT_TRUE(ColorNear(px.At(65, 35), kBlack));

  // A flip mirrors about the pivot, as a negative x scale does.
  for (RasterSizing sizing : {RasterSizing::Buckets, RasterSizing::Exact}) {
    Reset(sizing);
    px = Frame([&] {
      SpriteDraw s = Sprite("mem:left_red_right_green", {50, 50}, 30);
      s.pivot = {0, 0.5f};
      s.flipX = true;
      device->DrawSprite(s);
    });
    // The pivot is the middle of the left edge, so the flip moves the sprite from 50 to 80 over to
    // 20 to 50. Red, next to the pivot in the picture, stays next to it, and green ends up at the
    // far side.
    EXPECT_TRUE(ColorNear(px.At(25, 50), kGreen));
    EXPECT_TRUE(ColorNear(px.At(45, 50), kRed));
    EXPECT_TRUE(ColorNear(px.At(55, 50), kBlack));
  }
}

// The side the fill starts from, a flip, and the colours expected at x 34 and x 66.
struct FillCase {
  const char* name;
  FillOrigin origin;
  bool flipX;
  Color left, right;  // samples near the left and right edges
};

TEST_F(OffscreenTest, FillAmountShowsPartOfTheSprite) {
  const Color bg = kBlack;
  const FillCase cases[] = {
      {"from the left", FillOrigin::Left, false, kRed, bg},
      {"from the right", FillOrigin::Right, false, bg, kGreen},
      // The left part of a mirrored sprite shows the picture's right side.
      {"from the left, flipped", FillOrigin::Left, true, kGreen, bg},
  };
  for (RasterSizing sizing : {RasterSizing::Buckets, RasterSizing::Exact}) {
    Reset(sizing);
    for (const FillCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (sizing == RasterSizing::Exact ? ", baked" : ""));
      RgbaImage px = Frame([&] {
        SpriteDraw s = Sprite("mem:left_red_right_green", {50, 50}, 40);
        // A quarter of 40 px is 10 px: x 30 to 40 from the left, or 60 to 70 from the right. The
        // origin is a side of the sprite as seen on screen, after any flip.
        s.fillAmount = 0.25f;
        s.fillOrigin = c.origin;
        s.flipX = c.flipX;
        device->DrawSprite(s);
      });
      EXPECT_TRUE(ColorNear(px.At(34, 50), c.left));
      EXPECT_TRUE(ColorNear(px.At(66, 50), c.right));
      EXPECT_TRUE(ColorNear(px.At(45, 50), bg));  // past a quarter from the left
    }
  }
  RgbaImage px = Frame([&] {
    SpriteDraw s = Sprite("mem:top_red_bottom_green", {50, 50}, 40);
    s.fillAmount = 0.5f;
    s.fillOrigin = FillOrigin::Bottom;
    device->DrawSprite(s);
  });
  // Half filled from the bottom covers y 50 to 70, which is the green half. The red half above
  // stays undrawn.
  EXPECT_TRUE(ColorNear(px.At(50, 40), bg));
  EXPECT_TRUE(ColorNear(px.At(50, 60), kGreen));
}

TEST_F(OffscreenTest, RectanglesBlendAndClip) {
  RgbaImage px = Frame([&] {
    device->FillRect({0, 0, 100, 100}, kBlue);
    device->FillRect({10, 10, 20, 20}, Color(1, 0, 0, 0.5f));
    // Limits drawing to the right half, so the green rectangle below, though 100 px wide, paints
    // only from x 50.
    device->SetClipRect({50, 0, 50, 100});
    device->FillRect({0, 50, 100, 50}, kGreen);
    device->ClearClipRect();
    // Lies wholly left of the old clip, so it shows only if ClearClipRect took effect.
    device->FillRect({0, 90, 10, 10}, kRed);
  });
  EXPECT_TRUE(ColorNear(px.At(20, 20), Color(0.5f, 0, 0.5f, 1), 0.03f));
  EXPECT_TRUE(ColorNear(px.At(25, 75), kBlue));  // clipped away
  EXPECT_TRUE(ColorNear(px.At(75, 75), kGreen));
  EXPECT_TRUE(ColorNear(px.At(5, 95), kRed));
  // The clip does not outlive the frame.
  px = Frame([&] { device->FillRect({0, 0, 100, 100}, kGreen); });
  EXPECT_TRUE(ColorNear(px.At(5, 5), kGreen));
}

TEST_F(OffscreenTest, MissingImageDrawsAPlaceholderAndLogsOnce) {
  LogCapture log;
  // Several frames, because the placeholder must be drawn and counted in each one while the log
  // line appears once.
  for (int frame = 0; frame < 3; ++frame) {
    RgbaImage px = Frame([&] { device->DrawSprite(Sprite("art/does_not_exist", {50, 50}, 40)); });
    Color c = px.At(40, 40);
    EXPECT_GT(c.r, 0.05f);
    EXPECT_NEAR(c.g, 0, 0.02f);
    EXPECT_NEAR(c.r, c.b, 0.02f);  // magenta or its dark checker
    EXPECT_TRUE(ColorNear(px.At(5, 5), kBlack));
    EXPECT_EQ(device->lastFrameStats().placeholders, 1);
  }
  // The message names both paths tried, the .svg before the .png, so a reader can see where the
  // file was expected.
  EXPECT_EQ(log.Count("Missing image: art/does_not_exist (looked for " +
                      test::FixtureContent() + "/art/does_not_exist.svg, " +
                      test::FixtureContent() + "/art/does_not_exist.png)"),
            1);
  // A placeholder takes no texture from the cache, so it does not count as a miss.
  EXPECT_EQ(device->textureStats().misses, 0u);
}

TEST_F(OffscreenTest, TextureCacheServesRepeatsWithoutRasterising) {
  EXPECT_EQ(device->rasterSizing(), RasterSizing::Exact);  // Auto on a software renderer
  Frame([&] {
    device->DrawSprite(Sprite("art/red_square", {30, 30}, 40));
    device->DrawSprite(Sprite("art/red_square", {70, 70}, 40));
  });
  TextureCacheStats s = device->textureStats();
  // The first sprite makes the texture and the second, of equal size, reuses it: one miss, one
  // hit. These counters run on from frame to frame, which is why the next frame brings the hits to
  // 2.
  EXPECT_EQ(s.misses, 1u);
  EXPECT_EQ(s.hits, 1u);
  EXPECT_EQ(s.textures, 1u);

  Frame([&] { device->DrawSprite(Sprite("art/red_square", {30, 30}, 40)); });
  EXPECT_EQ(device->textureStats().misses, 1u);
  EXPECT_EQ(device->textureStats().hits, 2u);

  // A raster picture has one texture whatever the size; new pixels replace it.
  Frame([&] {
    device->DrawSprite(Sprite("mem:white", {50, 50}, 20));
    device->DrawSprite(Sprite("mem:white", {50, 50}, 90));
  });
  EXPECT_EQ(device->textureStats().misses, 2u);
  // Adding pixels under a name already in use makes the old texture stale, so the next draw must
  // count a third miss and show blue.
  device->images().AddRgba("mem:white", RgbaImage(4, 4, kBlue));
  RgbaImage px = Frame([&] { device->DrawSprite(Sprite("mem:white", {50, 50}, 20)); });
  EXPECT_EQ(device->textureStats().misses, 3u);
  EXPECT_TRUE(ColorNear(px.At(50, 50), kBlue));
}

// Three sizes drawn in one frame, and the number of textures that the policy should make for them.
// The last size must be the largest, since the check for black is made just outside it.
struct SizingCase {
  RasterSizing sizing;
  float sizes[3];
  uint64_t misses;
};

TEST(TextureCacheSizingTest, SizesShareTexturesAsThePolicySays) {
  const SizingCase cases[] = {
      {RasterSizing::Buckets, {40, 39.5f, 41}, 1},  // all in the 39..44 step
      {RasterSizing::Buckets, {40, 30, 80}, 3},
      {RasterSizing::Exact, {40, 39.5f, 40}, 1},    // 39.5 still needs 40 pixels
      {RasterSizing::Exact, {40, 39, 41}, 3},
  };
  for (const SizingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.sizing) << " " << c.sizes[0] << " "
                                    << c.sizes[1] << " " << c.sizes[2]);
    RenderDeviceDef def;
    def.backend = RenderBackend::Offscreen;
    def.width = def.height = 100;
    def.contentDir = test::FixtureContent();
    def.rasterSizing = c.sizing;
    auto device = RenderDevice::Create(def);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->rasterSizing(), c.sizing);
    ImageId red = device->images().Find("art/red_square");
    device->BeginFrame();
    for (float size : c.sizes) device->DrawSprite({red, {50, 50}, {size, size}});
    device->EndFrame();
    // The device is new for each case, so the misses equal the number of different textures: 40,
    // 39 and 41 need three when exact, while 40, 39.5 and 41 share one bucket.
    EXPECT_EQ(device->textureStats().misses, c.misses);
    RgbaImage px;
    ASSERT_TRUE(device->ReadPixels(px));
    EXPECT_TRUE(ColorNear(px.At(50, 50), kRed));  // a bucket texture is scaled down to fit
    // Three pixels above the last sprite: for size 80 that is 50 - 40 - 3 = 7. Being the largest,
    // it also hides the smaller ones, so nothing else reaches this point.
    EXPECT_TRUE(ColorNear(px.At(50, 50 - c.sizes[2] / 2 - 3), kBlack));
  }
}

TEST(TextureCacheBudgetTest, DropsLeastRecentlyDrawnTexturesOverBudget) {
  RenderDeviceDef def;
  def.backend = RenderBackend::Offscreen;
  def.width = def.height = 64;
  def.contentDir = test::FixtureContent();
  // Budget of 40,000 bytes. A 90 px texture at 4 bytes a pixel takes about 32,400, so one fits and
  // two do not.
  def.textureBudgetBytes = 100 * 100 * 4;  // about one 100 px texture
  auto device = RenderDevice::Create(def);
  ASSERT_TRUE(device);
  ImageId red = device->images().Find("art/red_square");
  ImageId blue = device->images().Find("art/blue_square");
  // Blue pushes out red, then red has to be made again and pushes out blue: three misses, two
  // evictions, one texture left.
  for (ImageId id : {red, blue, red}) {
    device->BeginFrame();
    device->DrawSprite({id, {32, 32}, {90, 90}});
    device->EndFrame();
  }
  TextureCacheStats s = device->textureStats();
  EXPECT_EQ(s.evictions, 2u);
  EXPECT_EQ(s.textures, 1u);
  EXPECT_EQ(s.misses, 3u);
}

TEST_F(OffscreenTest, OffScreenSpritesAreCulledButCounted) {
  Frame([&] {
    // Covers x -120 to -80, wholly left of the target.
    device->DrawSprite(Sprite("art/red_square", {-100, 50}, 40));
    device->DrawSprite(Sprite("art/red_square", {50, 50}, 40));
  });
  // The sprite count includes the culled one, so it tells how many were asked for and not how many
  // were painted.
  EXPECT_EQ(device->lastFrameStats().sprites, 2);
  EXPECT_EQ(device->lastFrameStats().culled, 1);
}

TEST_F(OffscreenTest, TextDrawsAndReusesItsGlyphs) {
  TextStyle style;
  style.size = 24;
  style.color = Color::White();
  RgbaImage px = Frame([&] { device->DrawText("Wave 3", {5, 5, 90, 40}, style); });
  int lit = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      Color c = px.At(x, y);
      // Only clearly lit pixels count, which leaves out the faint smoothed edges of the letters.
      if (c.r > 0.5f) {
        ++lit;
        // The text rectangle starts at 5 and is 90 by 40, so its ink must stay within x 5 to 94
        // and y 5 to 44.
        EXPECT_TRUE(x >= 5 && x < 95 && y >= 5 && y < 45) << x << "," << y;
      }
    }
  EXPECT_GT(lit, 50);
  EXPECT_EQ(device->lastFrameStats().glyphs, 5);
  GlyphCacheStats first = device->glyphStats();
  EXPECT_EQ(first.misses, 5u);  // W a v e 3; the space has no ink and is never looked up

  Frame([&] { device->DrawText("Wave 3", {5, 5, 90, 40}, style); });
  // Repeating the text in the same style must find its glyphs in the cache, with no new miss and
  // no new page.
  EXPECT_EQ(device->glyphStats().misses, first.misses);
  EXPECT_EQ(device->glyphStats().pages, first.pages);

  // Only the first two characters, W and a, are drawn. This limits the drawing and leaves the text
  // itself unchanged.
  style.visibleCharacters = 2;
  Frame([&] { device->DrawText("Wave 3", {5, 5, 90, 40}, style); });
  EXPECT_EQ(device->lastFrameStats().glyphs, 2);
}

TEST_F(OffscreenTest, CyrillicAndCjkDrawInk) {
  TextStyle style;
  style.size = 28;
  for (const char* text : {"Волна 3", "波次 3"}) {
    SCOPED_TRACE(text);
    // The style keeps its default colour, which has to be bright in the red channel for the count
    // below to see the ink.
    RgbaImage px = Frame([&] { device->DrawText(text, {0, 0, 100, 100}, style); });
    int lit = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) lit += px.At(x, y).r > 0.5f;
    // A low bar that proves only that ink was drawn, not that the letters have the right shape.
    EXPECT_GT(lit, 60);
  }
}

TEST_F(OffscreenTest, MeasuredTextMatchesWhatIsDrawn) {
  TextStyle style;
  style.size = 20;
  Vector2 one = device->MeasureText("Wave 3", style);
  Vector2 longer = device->MeasureText("Wave 33", style);
  Vector2 two = device->MeasureText("Wave 3\nGold", style);
  EXPECT_GT(one.x, 40);
  EXPECT_LT(one.x, 90);
  EXPECT_GT(one.y, 18);
  EXPECT_LT(one.y, 30);
  EXPECT_GT(longer.x, one.x);
  // Two lines are exactly twice as high as one, so the line height already includes the gap
  // between lines.
  EXPECT_FLOAT_EQ(two.y, one.y * 2);
  // The extra 5 px are too few for another word, so each \"Wave 3\" takes a line of its own and
  // the height is three lines.
  Vector2 wrapped = device->MeasureText("Wave 3 Wave 3 Wave 3", style, one.x + 5);
  EXPECT_FLOAT_EQ(wrapped.y, one.y * 3);
  EXPECT_LE(wrapped.x, one.x + 5);
  style.size = 40;
  // Twice the size gives about twice the width. The 4 px of slack allow for glyph widths that do
  // not scale exactly.
  EXPECT_NEAR(device->MeasureText("Wave 3", style).x, one.x * 2, 4);
  EXPECT_GT(device->MeasureText("波次 3", style).x, 0);
}

TEST_F(OffscreenTest, ScreenshotOfTheLastFrame) {
  Frame([&] { device->FillRect({0, 0, 50, 100}, kRed); });
  std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "wardline_shots";
  // Removes what an earlier run may have left, so the file read back is the one saved here. It
  // also means that SaveScreenshot has to create both folders itself.
  std::filesystem::remove_all(dir);
  std::string file = (dir / "nested" / "shot.png").string();
  std::string error;
  ASSERT_TRUE(device->SaveScreenshot(file, &error)) << error;
  // A separate library rooted at the saved folder reads the file back, so the test covers the
  // written PNG and not the device's own pixels.
  ImageLibrary reader(dir.string());
  ImageId id = reader.Find("nested/shot.png");
  ASSERT_EQ(reader.Info(id).kind, ImageKind::Raster);
  RgbaImage back = reader.Rasterize(id, 0);
  ASSERT_EQ(back.width, 100);
  EXPECT_TRUE(ColorNear(back.At(10, 50), kRed));
  EXPECT_TRUE(ColorNear(back.At(90, 50), kBlack));
  // Folders cannot be created under /proc on Linux, even by root, so this save fails whoever runs
  // the test.
  EXPECT_FALSE(device->SaveScreenshot("/proc/no/such/place/x.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST(NullRenderDeviceTest, CountsLikeTheOthersAndHasNoPixels) {
  LogCapture log;
  auto null = MakeDevice(RenderBackend::Null, 320, 200);
  auto soft = MakeDevice(RenderBackend::Offscreen, 320, 200);
  ASSERT_TRUE(null && soft);
  EXPECT_EQ(null->width(), 320);
  EXPECT_EQ(null->backend(), RenderBackend::Null);
  // The same calls go to both devices, so their counters can be compared. The null device must
  // count as the others do, although it paints nothing.
  for (RenderDevice* d : {null.get(), soft.get()}) {
    d->BeginFrame();
    d->DrawSprite({d->images().Find("art/red_square"), {10, 10}, {20, 20}});
    d->DrawSprite({d->images().Find("art/missing_one"), {10, 10}, {20, 20}});
    d->DrawSprite({d->images().Find("art/red_square"), {10, 10}, {0, 20}});  // empty: not drawn
    d->FillRect({0, 0, 5, 5}, kRed);
    d->DrawLine({0, 0}, {5, 5}, kRed);
    d->DrawCircle({20, 20}, 5, kRed);
    d->DrawText("Wave 3", {0, 0, 100, 30}, TextStyle{});
    d->EndFrame();
  }
  const RenderStats& a = null->lastFrameStats();
  const RenderStats& b = soft->lastFrameStats();
  EXPECT_EQ(a.frame, 1u);
  // Seven calls but six counted: two sprites, a rectangle, a line, a circle and a text. The sprite
  // of zero width is left out, while the one with a missing picture counts.
  EXPECT_EQ(a.drawCalls, 6);
  EXPECT_EQ(a.drawCalls, b.drawCalls);
  EXPECT_EQ(a.sprites, b.sprites);
  EXPECT_EQ(a.placeholders, 1);
  EXPECT_EQ(a.placeholders, b.placeholders);
  EXPECT_EQ(a.texts, b.texts);
  EXPECT_EQ(log.Count("Missing image: art/missing_one (looked for " + test::FixtureContent() +
                      "/art/missing_one.svg, " + test::FixtureContent() +
                      "/art/missing_one.png)"),
            2);  // once per device
  // Measuring needs fonts but no pixels, so layout that depends on text size also works on the
  // null device.
  EXPECT_GT(null->MeasureText("Wave 3", TextStyle{}).x, 0);

  RgbaImage pixels;
  std::string error;
  EXPECT_FALSE(null->ReadPixels(pixels, &error));
  EXPECT_NE(error.find("null render device"), std::string::npos);
  EXPECT_FALSE(null->SaveScreenshot("x.png", &error));
  // The failed save must not leave an empty file behind.
  EXPECT_FALSE(std::filesystem::exists("x.png"));
}

TEST(RenderDeviceFrameTest, ForgottenEndFrameKeepsTheCounters) {
  auto device = MakeDevice(RenderBackend::Null, 10, 10);
  device->BeginFrame();
  device->FillRect({0, 0, 1, 1}, kRed);
  device->BeginFrame();
  // The second BeginFrame closes the open frame first, so its one rectangle moves to
  // lastFrameStats and the new frame starts from zero.
  EXPECT_EQ(device->lastFrameStats().rects, 1);
  EXPECT_EQ(device->frameStats().frame, 2u);
  EXPECT_EQ(device->frameStats().rects, 0);
  device->EndFrame();
  device->EndFrame();  // a second EndFrame does nothing
  // Still 2: an EndFrame without an open frame must neither advance the number nor replace the
  // counters.
  EXPECT_EQ(device->lastFrameStats().frame, 2u);
}

TEST(RenderDeviceFontTest, WithoutFontsTextDrawsNothing) {
  RenderDeviceDef def;
  def.backend = RenderBackend::Offscreen;
  def.width = def.height = 32;
  // With no content folder and system fonts off there is no place left to find a font.
  def.contentDir = "";
  def.fonts.systemFonts = false;
  LogCapture log;
  auto device = RenderDevice::Create(def);
  // Lack of a font does not stop the device from being created. It is reported in the log, and
  // text is then skipped.
  ASSERT_TRUE(device);
  device->BeginFrame(kBlack);
  device->DrawText("Wave 3", {0, 0, 32, 32}, TextStyle{});
  device->EndFrame();
  RgbaImage px;
  ASSERT_TRUE(device->ReadPixels(px));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_TRUE(ColorNear(px.At(x, y), kBlack));
  EXPECT_EQ(device->lastFrameStats().glyphs, 0);
  EXPECT_TRUE(log.Contains("No font found"));
}

// A scoped environment variable, restored afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid afterwards.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  // Puts the old value back, or removes the variable if there was none, so later tests in the same
  // process see the environment as it was.
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object. A string literal does.
  const char* name_;
  std::string old_;
  // Tells a variable that was set to an empty string from one that was not set at all. old_ is
  // empty in both cases.
  bool had_ = false;
};

TEST(WindowRenderDeviceTest, NoDisplayIsAClearError) {
  // SDL's dummy driver opens windows that nobody can see, so the device has to refuse it. Declared
  // first, this object is destroyed last, after the device has gone.
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  RenderDeviceDef def;
  def.backend = RenderBackend::Window;
  std::string error;
  auto device = RenderDevice::Create(def, &error);
  EXPECT_FALSE(device);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  // The message must also tell the user the way out, which is the option to run without a window.
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

// Runs where a display exists (a desktop, or under xvfb-run); skipped on headless machines.
TEST(WindowRenderDeviceTest, DrawsPresentsAndReadsBackAFinishedFrame) {
  RenderDeviceDef def;
  def.backend = RenderBackend::Window;
  def.width = 200;
  def.height = 120;
  // Without vsync the frames do not wait for the display's refresh.
  def.vsync = false;
  def.contentDir = test::FixtureContent();
  std::string error;
  auto device = RenderDevice::Create(def, &error);
  // A failed creation counts as having no display, so the test is skipped with the reason shown
  // and not failed.
  if (!device) GTEST_SKIP() << error;
  EXPECT_EQ(device->width(), 200);
  EXPECT_EQ(device->height(), 120);
  for (int frame = 0; frame < 2; ++frame) {
    device->BeginFrame(kBlack);
    device->DrawSprite({device->images().Find("art/red_square"), {50, 60}, {40, 40}});
    device->FillRect({150, 0, 50, 120}, kGreen);
    device->DrawText("Wave 3", {100, 10, 100, 30}, TextStyle{});
    device->EndFrame();
  }
  RgbaImage px;
  // SDL does not promise that the back buffer keeps its contents once presented, so the device
  // must be able to supply the finished frame in another way.
  ASSERT_TRUE(device->ReadPixels(px, &error)) << error;  // after presenting
  ASSERT_EQ(px.width, 200);
  EXPECT_TRUE(ColorNear(px.At(50, 60), kRed));
  EXPECT_TRUE(ColorNear(px.At(175, 100), kGreen));
  EXPECT_TRUE(ColorNear(px.At(10, 110), kBlack));
  // Two frames but one miss: the second frame reuses the sprite's texture, and rectangles and text
  // add none to this count.
  EXPECT_EQ(device->textureStats().misses, 1u);
}

}  // namespace
}  // namespace wl
