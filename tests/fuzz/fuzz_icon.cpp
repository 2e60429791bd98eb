// An app icon as a hostile web server (or a damaged kept copy) could give it: only a PNG or
// JPEG within the size limit becomes a picture, decoded as the format its bytes begin with.

#include "ads/promo_cache.h"
#include "fuzz_support.h"
#include "platform/render/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static wl::fuzz::Scratch quiet;
  const std::string_view bytes = wl::fuzz::Bytes(data, size);
  std::string why, format;
  if (!wl::PromoCache::IsIcon(bytes, &why, &format)) return 0;
  auto texture = wl::Texture::FromRaster(data, size, format, wl::PromoCache::kMaxIconSide, &why);
  if (texture) {
    wl::fuzz::Require(!texture->isVector());
    wl::fuzz::Require(texture->width() <= wl::PromoCache::kMaxIconSide &&
                      texture->height() <= wl::PromoCache::kMaxIconSide);
  }
  return 0;
}
