/*
 * Feeds hand-built byte sequences to ImageHeader::Read and checks the format and size it reports
 * from the first bytes of an image. Small helpers join numbers and text into headers, so a case
 * spells out little more than the fields that matter. One test walks through accepted formats and
 * variants, the other through data that is foreign, damaged or cut short. The second also checks
 * that a refused input leaves the result object unchanged.
 */
#include "platform/web/image_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wl {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes ints so that computed values such as dibSize & 0xFF can stand in a braced list, where
// narrowing to a byte would not compile.
Bytes Of(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) b.push_back(static_cast<std::uint8_t>(v));
  return b;
}
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
// The first argument is a copy that is extended and returned, so shared constants passed in stay
// as they are.
Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A complete 3 x 2 RGBA PNG.
const Bytes kPng = Of({
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9D,
    0x74, 0x66, 0x1A, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38,
    0xA1, 0xA1, 0xF1, 0x1F, 0x86, 0x19, 0x90, 0x39, 0x00, 0xA1, 0x2D, 0x0C, 0x8B, 0x3F, 0x86,
    0xCA, 0xB6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82});

// JPEG: start of image, an APP0 segment to skip, then a baseline frame header 640 x 480.
const Bytes kJpeg = Cat(Of({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06}),
                        Cat(Text("JFIF"), Of({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0,
                                              0x02, 0x80, 0x03})));
// A progressive frame header after fill bytes.
const Bytes kJpegProgressive =
    Of({0xFF, 0xD8, 0xFF, 0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x20, 0x03});
// Scan data before any frame header: not an image we can size.
const Bytes kJpegNoFrame = Of({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 0, 0, 0, 0, 0, 0});

// GIF stores its sides as 16-bit values, low byte first: 0x40, 0x01 is 0x0140 = 320 and 0xF0, 0x00
// is 240.
const Bytes kGif = Cat(Text("GIF89a"), Of({0x40, 0x01, 0xF0, 0x00, 0x00}));
// "BM" and 12 zero bytes form the 14-byte file header, then comes the size of the second header.
// That size selects the width of the sides that follow: 4 bytes each for 40, 2 bytes each for 12.
Bytes Bmp(int dibSize, std::initializer_list<int> sides) {
  Bytes b = Cat(Text("BM"), Bytes(12, 0));
  // Just the low byte of dibSize is written, so it must stay below 256.
  b = Cat(b, Of({dibSize & 0xFF, 0, 0, 0}));
  return Cat(b, Of(sides));
}
// The chunk name must have four characters, hence the space in "VP8 ". Both length fields stay
// zero, so the reader has to find the size without relying on them. The payload begins at byte 20.
Bytes Webp(const char* chunk, const Bytes& payload) {
  return Cat(Cat(Cat(Text("RIFF"), Of({0, 0, 0, 0})), Text(std::string("WEBP") + chunk)),
             Cat(Of({0, 0, 0, 0}), payload));
}

}  // namespace

TEST(ImageHeader, ReadsKindAndSizeOfEachFormat) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* format;
    int width, height;
  };
  // A negative BMP height marks rows stored top-down: 0xF8, 0xFF, 0xFF, 0xFF is -8 and is reported
  // as 8. Extended WebP stores each side minus one, so 0x63 = 99 gives 100 and 0xC7 = 199 gives
  // 200. SVG is recognised without a size, even where a width is written.
  const Case cases[] = {
      {"png", kPng, "png", 3, 2},
      {"jpeg baseline after APP0", kJpeg, "jpeg", 640, 480},
      {"jpeg progressive after fill bytes", kJpegProgressive, "jpeg", 32, 16},
      {"gif", kGif, "gif", 320, 240},
      {"bmp", Bmp(40, {0x10, 0, 0, 0, 0x08, 0, 0, 0}), "bmp", 16, 8},
      {"bmp stored top-down", Bmp(40, {0x10, 0, 0, 0, 0xF8, 0xFF, 0xFF, 0xFF}), "bmp", 16, 8},
      {"bmp os/2 header", Bmp(12, {0x05, 0, 0x07, 0}), "bmp", 5, 7},
      {"webp extended", Webp("VP8X", Of({0, 0, 0, 0, 0x63, 0, 0, 0xC7, 0, 0})), "webp", 100, 200},
      // 14-bit sides minus one: width 10 -> 9, height 20 -> 19 << 14.
      {"webp lossless", Webp("VP8L", Of({0x2F, 0x09, 0xC0, 0x04, 0x00})), "webp", 10, 20},
      {"webp lossy", Webp("VP8 ", Of({0, 0, 0, 0x9D, 0x01, 0x2A, 0x40, 0, 0x30, 0})), "webp", 64,
       48},
      {"svg", Text("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"), "svg", 0, 0},
      {"svg with bom, declaration and comment",
       Text("\xEF\xBB\xBF\n <?xml version=\"1.0\"?><!-- icon --><svg width=\"4\"/>"), "svg", 0,
       0},
  };
  for (const Case& c : cases) {
    // A new object per case keeps values of the previous one from hiding a field that was not set.
    ImageHeader h;
    ASSERT_TRUE(ImageHeader::Read(c.bytes.data(), c.bytes.size(), h)) << c.name;
    EXPECT_EQ(h.format, c.format) << c.name;
    EXPECT_EQ(h.width, c.width) << c.name;
    EXPECT_EQ(h.height, c.height) << c.name;
  }
}

TEST(ImageHeader, RefusesWhatIsNoImageOrIsCutShort) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // The cut at 20 bytes falls right after the PNG width, which fills bytes 16 to 19, so the height
  // is missing. The JPEG cut leaves 2 of the 4 data bytes that its segment length of 6 announces,
  // as that length includes itself.
  const Case cases[] = {
      {"empty", {}},
      {"html error page", Text("<!DOCTYPE html><html><body>Not found</body></html>")},
      {"json", Text("{\"appsads\": []}")},
      {"png cut before its size", Bytes(kPng.begin(), kPng.begin() + 20)},
      {"png signature alone", Bytes(kPng.begin(), kPng.begin() + 8)},
      {"png of zero width", [] {
         Bytes b = kPng;
         // Byte 19 is the lowest byte of the width, so 3 becomes 0 while the rest of the header
         // stays intact.
         b[19] = 0;
         return b;
       }()},
      {"jpeg without a frame header", kJpegNoFrame},
      {"jpeg cut inside a segment", Bytes(kJpeg.begin(), kJpeg.begin() + 8)},
      {"gif cut short", Text("GIF89a\x40")},
      {"bmp with an unknown header size", Bmp(20, {1, 0, 0, 0, 1, 0, 0, 0})},
      {"riff that is not webp", Cat(Text("RIFF"), Cat(Of({0, 0, 0, 0}), Text("WAVEfmt ")))},
      {"webp lossless without its signature", Webp("VP8L", Of({0x00, 0x09, 0xC0, 0x04, 0x00}))},
  };
  for (const Case& c : cases) {
    ImageHeader h;
    // A marker value shows whether Read wrote to the result before it gave up.
    h.format = "untouched";
    EXPECT_FALSE(ImageHeader::Read(c.bytes.data(), c.bytes.size(), h)) << c.name;
    EXPECT_EQ(h.format, "untouched") << c.name;
  }
  ImageHeader h;
  // The size of 10 is deliberate: a check for an empty length would not catch this null pointer.
  EXPECT_FALSE(ImageHeader::Read(nullptr, 10, h));
}

}  // namespace wl
