/*
 * Tells the format and pixel size of an encoded image from its leading bytes. Read wraps the
 * buffer in a Bytes view, picks one reader by signature and lets it fill a local result, which
 * reaches the caller only on success. The binary readers finish in Set, which enforces the size
 * limits, while ReadSvg fills the result itself because it reports 0 by 0. The integer getters of
 * Bytes do no bounds check, so a reader has to pass Has or Matches for the range first.
 */
#include "platform/web/image_header.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace wl {

namespace {

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;

  bool Has(std::size_t offset, std::size_t count) const {
    // Compares by subtraction because offset + count could wrap around and let a range past the
    // end through.
    return offset <= size && count <= size - offset;
  }
  bool Matches(std::size_t offset, std::string_view text) const {
    return Has(offset, text.size()) && std::memcmp(data + offset, text.data(), text.size()) == 0;
  }
  std::uint32_t Be16(std::size_t at) const { return (data[at] << 8) | data[at + 1]; }
  std::uint32_t Be32(std::size_t at) const {
    // The top byte is widened before the shift: as a promoted int, 0x80 or more shifted by 24
    // would run into the sign bit.
    return (std::uint32_t(data[at]) << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) |
           data[at + 3];
  }
  std::uint32_t Le16(std::size_t at) const { return data[at] | (data[at + 1] << 8); }
  std::uint32_t Le24(std::size_t at) const {
    return data[at] | (data[at + 1] << 8) | (data[at + 2] << 16);
  }
  std::uint32_t Le32(std::size_t at) const {
    return Le24(at) | (std::uint32_t(data[at + 3]) << 24);
  }
};

// Sizes beyond this are not images we could ever upload as a texture; treat them as junk.
constexpr std::uint32_t kMaxSide = 1u << 16;

bool Set(ImageHeader& out, const char* format, std::uint32_t w, std::uint32_t h) {
  // Accepts sides from 1 to 65536 inclusive; checking before the casts keeps them from turning
  // negative.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
  out.format = format;
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  return true;
}

bool ReadPng(const Bytes& b, ImageHeader& out) {
  // Signature, then the IHDR chunk, which the format requires to come first.
  if (!b.Has(0, 24) || !b.Matches(12, "IHDR")) return false;
  return Set(out, "png", b.Be32(16), b.Be32(20));
}

bool ReadGif(const Bytes& b, ImageHeader& out) {
  if (!b.Has(0, 10)) return false;
  return Set(out, "gif", b.Le16(6), b.Le16(8));
}

bool ReadBmp(const Bytes& b, ImageHeader& out) {
  if (!b.Has(0, 18)) return false;
  // The second header follows the 14-byte file header and begins with its own size, which tells
  // the layouts apart.
  const std::uint32_t dibSize = b.Le32(14);
  if (dibSize == 12) {  // the old OS/2 header with 16-bit sides
    if (!b.Has(18, 4)) return false;
    return Set(out, "bmp", b.Le16(18), b.Le16(20));
  }
  if (dibSize < 40 || !b.Has(18, 8)) return false;
  const auto w = static_cast<std::int32_t>(b.Le32(18));
  const auto h = static_cast<std::int32_t>(b.Le32(22));  // negative: stored top-down
  // INT32_MIN is refused because its absolute value does not fit in an int. A height of -480
  // passes and is reported as 480.
  if (w <= 0 || h == 0 || h == INT32_MIN) return false;
  return Set(out, "bmp", static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(std::abs(h)));
}

bool ReadJpeg(const Bytes& b, ImageHeader& out) {
  // Skips the two-byte start marker. At the top of each pass `at` must stand on the 0xFF of a
  // marker.
  std::size_t at = 2;
  while (b.Has(at, 2)) {
    if (b.data[at] != 0xFF) return false;
    while (b.Has(at, 2) && b.data[at + 1] == 0xFF) ++at;  // fill bytes
    if (!b.Has(at, 2)) return false;
    const std::uint8_t marker = b.data[at + 1];
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length field
    if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame header
    if (!b.Has(at, 2)) return false;
    const std::uint32_t length = b.Be16(at);
    if (length < 2) return false;
    // C4, C8 and CC lie inside the range of frame markers but carry no frame size.
    const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                             marker != 0xC8 && marker != 0xCC;
    if (frameHeader) {
      if (!b.Has(at, 7)) return false;
      // After the two length bytes and one precision byte, height comes before width.
      return Set(out, "jpeg", b.Be16(at + 5), b.Be16(at + 3));
    }
    // The length counts its own two bytes but not the marker: with `at` at 4 and a length of 16,
    // the next marker is at 20.
    at += length;
  }
  return false;
}

bool ReadWebp(const Bytes& b, ImageHeader& out) {
  if (b.Matches(12, "VP8X")) {
    if (!b.Has(24, 6)) return false;
    return Set(out, "webp", b.Le24(24) + 1, b.Le24(27) + 1);
  }
  if (b.Matches(12, "VP8L")) {
    if (!b.Has(20, 5) || b.data[20] != 0x2F) return false;
    const std::uint32_t bits = b.Le32(21);
    // Both sides are stored less one, in 14 bits each. For bits 0x3C01F the low part is 31 and the
    // next is 15, giving 32 by 16.
    return Set(out, "webp", (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
  }
  if (b.Matches(12, "VP8 ")) {
    if (!b.Has(20, 10) || b.data[23] != 0x9D || b.data[24] != 0x01 || b.data[25] != 0x2A)
      return false;
    // The upper two bits of each field are a scaling hint, so they are masked off.
    return Set(out, "webp", b.Le16(26) & 0x3FFF, b.Le16(28) & 0x3FFF);
  }
  return false;
}

bool ReadSvg(const Bytes& b, ImageHeader& out) {
  std::size_t at = b.Matches(0, "\xEF\xBB\xBF") ? 3 : 0;
  while (at < b.size && (b.data[at] == ' ' || b.data[at] == '\t' || b.data[at] == '\r' ||
                         b.data[at] == '\n'))
    ++at;
  if (at >= b.size || b.data[at] != '<') return false;
  // The root element follows an optional XML declaration, comments and a doctype, all short.
  const std::size_t window = std::min<std::size_t>(b.size - at, 4096);
  const std::string_view head(reinterpret_cast<const char*>(b.data + at), window);
  if (head.find("<svg") == std::string_view::npos) return false;
  out.format = "svg";
  out.width = 0;
  out.height = 0;
  return true;
}

}  // namespace

bool ImageHeader::Read(const std::uint8_t* data, std::size_t size, ImageHeader& out) {
  if (data == nullptr || size == 0) return false;
  const Bytes b{data, size};
  ImageHeader found;
  bool ok = false;
  // A matching signature settles the choice: a PNG cut short fails here and is not tried as SVG.
  if (b.Matches(0, "\x89PNG\r\n\x1A\n")) ok = ReadPng(b, found);
  else if (b.Matches(0, "GIF87a") || b.Matches(0, "GIF89a")) ok = ReadGif(b, found);
  else if (b.Matches(0, "BM")) ok = ReadBmp(b, found);
  else if (b.Matches(0, "\xFF\xD8\xFF")) ok = ReadJpeg(b, found);
  else if (b.Matches(0, "RIFF") && b.Matches(8, "WEBP")) ok = ReadWebp(b, found);
  else ok = ReadSvg(b, found);
  if (ok) out = found;
  return ok;
}

}  // namespace wl
