/*
 * Checks how images get from a path or from bytes in memory to pixels. Find turns a key into an
 * id, and that id then leads to the kind, the natural size in units and the rasterised pixels.
 * Failures are expressed in the results and the log, not by exceptions. The last test covers the
 * rounding of raster sizes.
 */
#include "platform/render/image_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/log.h"
#include "render_test_support.h"

namespace wl {
namespace {

using test::FixtureContent;

struct SizeCase {
  const char* path;
  ImageKind kind;
  Vector2 units;
};

// Sizes are the same whether an SVG gives width and height or just a viewBox, and a second Find
// returns the same id. An empty path gives an invalid id, whose size is zero.
TEST(ImageLibraryTest, NaturalSizesInUnits) {
  ImageLibrary images(FixtureContent());
  const SizeCase cases[] = {
      {"art/red_square", ImageKind::Vector, {1, 1}},     // width and height attributes
      {"art/blue_square", ImageKind::Vector, {1, 1}},    // viewBox only
      {"art/cannon_tower", ImageKind::Vector, {1.2f, 1.4f}},
      {"art/gem.svg", ImageKind::Vector, {0.6f, 0.6f}},  // explicit extension
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.path);
    ImageId id = images.Find(c.path);
    ASSERT_TRUE(id.valid());
    EXPECT_EQ(images.Info(id).kind, c.kind);
    EXPECT_FLOAT_EQ(images.NaturalSize(id).x, c.units.x);
    EXPECT_FLOAT_EQ(images.NaturalSize(id).y, c.units.y);
    EXPECT_EQ(images.Find(c.path), id);  // remembered
  }
  EXPECT_FALSE(images.Find("").valid());
  EXPECT_EQ(images.NaturalSize({}), Vector2());
}

// Unlike an empty path, a bad one gets a valid id of kind Missing, with a size of 1 by 1 and no
// pixels. The id is remembered, so the second Find logs nothing and the number of lines equals the
// number of paths.
TEST(ImageLibraryTest, MissingAndBadPathsAreLoggedOnceAndNeverThrow) {
  LogCapture log;
  ImageLibrary images(FixtureContent());
  const char* bad[] = {"art/nope", "../secret", "/etc/passwd", "art/../../x", "art/broken.png"};
  for (const char* path : bad) {
    SCOPED_TRACE(path);
    ImageId id = images.Find(path);
    ImageId again = images.Find(path);
    EXPECT_EQ(id, again);
    EXPECT_TRUE(id.valid());
    EXPECT_EQ(images.Info(id).kind, ImageKind::Missing);
    EXPECT_EQ(images.NaturalSize(id), Vector2(1, 1));
    EXPECT_TRUE(images.Rasterize(id, 64).empty());
  }
  EXPECT_EQ(log.lines().size(), std::size(bad));
  EXPECT_TRUE(log.Contains("Missing image: art/nope"));
  EXPECT_TRUE(log.Contains("art/nope.svg"));
  EXPECT_TRUE(log.Contains("Bad image path"));
  EXPECT_TRUE(log.Contains("Cannot read image"));
}

TEST(ImageLibraryTest, VectorRasterisesAtTheAskedSize) {
  ImageLibrary images(FixtureContent());
  ImageId tall = images.Find("art/cannon_tower");
  // The asked size is the longer side. The tower is 1.2 by 1.4 units, so height 140 gives width
  // 120; for the wide SVG in the next test the width is what gets matched.
  RgbaImage img = images.Rasterize(tall, 140);
  EXPECT_EQ(img.height, 140);
  EXPECT_EQ(img.width, 120);
  RgbaImage small = images.Rasterize(tall, 35);
  EXPECT_EQ(small.height, 35);
  EXPECT_NEAR(small.width, 30, 1);
  RgbaImage red = images.Rasterize(images.Find("art/red_square"), 16);
  ASSERT_EQ(red.width, 16);
  EXPECT_TRUE(test::ColorNear(red.At(8, 8), Color(1, 0, 0, 1)));
}

TEST(ImageLibraryTest, PixelsAndBytesMadeAtRunTime) {
  ImageLibrary images("");
  ASSERT_TRUE(images.AddRgba("web:icon", RgbaImage(4, 2, Color(0, 1, 0, 1))));
  ImageId id = images.Find("web:icon");
  EXPECT_EQ(images.Info(id).kind, ImageKind::Raster);
  // One unit is 100 pixels, so 4 by 2 pixels make 0.04 by 0.02 units.
  EXPECT_EQ(images.NaturalSize(id), Vector2(0.04f, 0.02f));
  uint32_t version = images.Info(id).version;
  // Replacing the pixels under a key keeps the id valid for those who hold it. The changed version
  // is how they can tell that the content is new.
  ASSERT_TRUE(images.AddRgba("web:icon", RgbaImage(8, 8, Color(1, 0, 0, 1))));
  EXPECT_EQ(images.Find("web:icon"), id);
  EXPECT_NE(images.Info(id).version, version);
  // Asking for size 0 gives a raster image back in its own pixel size.
  EXPECT_EQ(images.Rasterize(id, 0).width, 8);
  EXPECT_FALSE(images.AddRgba("web:empty", RgbaImage()));

  // PNG bytes, as a web request delivers them.
  std::string file = testing::TempDir() + "/wardline_image_bytes.png";
  ASSERT_TRUE(RgbaImage(6, 3, Color(0, 0, 1, 1)).SavePng(file));
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  ASSERT_TRUE(images.AddEncoded("web:png", bytes.data(), bytes.size(), &error)) << error;
  ImageId png = images.Find("web:png");
  EXPECT_EQ(images.Info(png).width, 6);
  EXPECT_TRUE(test::ColorNear(images.Rasterize(png, 0).At(2, 1), Color(0, 0, 1, 1)));

  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='25'><rect width='50' "
      "height='25' fill='#00ff00'/></svg>";
  ASSERT_TRUE(images.AddEncoded("web:svg", svg.data(), svg.size(), &error)) << error;
  ImageId vec = images.Find("web:svg");
  EXPECT_EQ(images.Info(vec).kind, ImageKind::Vector);
  EXPECT_EQ(images.NaturalSize(vec), Vector2(0.5f, 0.25f));
  EXPECT_EQ(images.Rasterize(vec, 100).width, 100);

  // Bad bytes are refused and leave the key as it was.
  const std::string junk = "certainly not an image";
  // The error names the key, and the id found earlier still leads to the 6 pixel wide image.
  EXPECT_FALSE(images.AddEncoded("web:png", junk.data(), junk.size(), &error));
  EXPECT_NE(error.find("web:png"), std::string::npos);
  EXPECT_EQ(images.Info(png).width, 6);
  EXPECT_FALSE(images.AddEncoded("web:none", nullptr, 0, &error));
}

// Rounding sizes up lets nearby sizes share one raster. Results start at 8, even for zero or
// negative input, and stop at kMaxRasterSide.
TEST(ImageLibraryTest, SizeBucketsRoundUpInSmallSteps) {
  EXPECT_EQ(ImageLibrary::SizeBucket(0), 8);
  EXPECT_EQ(ImageLibrary::SizeBucket(-3), 8);
  EXPECT_EQ(ImageLibrary::SizeBucket(8), 8);
  EXPECT_EQ(ImageLibrary::SizeBucket(8.5f), 9);
  EXPECT_EQ(ImageLibrary::SizeBucket(10), 11);
  EXPECT_EQ(ImageLibrary::SizeBucket(1e9f), ImageLibrary::kMaxRasterSide);
  int buckets = 0, last = 0;
  // Tries each whole size. A bucket is never below the size asked for, exceeds it by little more
  // than an eighth and never shrinks as sizes grow; 10 may go up to 13 and gets 11.
  for (int px = 1; px <= ImageLibrary::kMaxRasterSide; ++px) {
    int b = ImageLibrary::SizeBucket(static_cast<float>(px));
    ASSERT_GE(b, px);
    ASSERT_LE(b, std::max(8, static_cast<int>(px * 1.125f) + 2)) << px;
    ASSERT_GE(b, last);
    // The comma keeps both updates under the if, so this counts distinct buckets. The limit below
    // keeps the steps from becoming too fine.
    if (b != last) ++buckets, last = b;
  }
  EXPECT_LT(buckets, 60);
}

}  // namespace
}  // namespace wl
