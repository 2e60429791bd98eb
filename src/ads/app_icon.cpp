/*
 * Turns an icon address into a texture, from the kept copy when that decodes and from the web
 * otherwise. Both routes go through Decode, so kept and downloaded bytes meet the same format and
 * size limits. A refused address is reported through `done` too, before Fetch returns.
 */
#include "ads/app_icon.h"

#include "ads/app_list_reader.h"
#include "ads/promo_cache.h"
#include "platform/render/texture.h"
#include "platform/web/http.h"

namespace wl {

namespace {

std::shared_ptr<const Texture> Decode(const std::string& bytes, std::string& error) {
  std::string format;
  if (!PromoCache::IsIcon(bytes, &error, &format)) return nullptr;
  // Decoded as the format its bytes begin with and nothing else.
  auto texture = Texture::FromRaster(bytes.data(), bytes.size(), format, PromoCache::kMaxIconSide, &error);
  if (!texture && error.empty()) error = "icon cannot be read";
  return texture;
}

}  // namespace

std::uint64_t AppIcon::Fetch(const std::string& url, Done done) {
  if (!done) return 0;
  if (!AppListReader::IsIconUrl(url)) {
    done(nullptr, "refused icon address " + url);
    return 0;
  }
  if (std::optional<std::string> kept = PromoCache::LoadIcon(url)) {
    std::string error;
    // A kept copy that does not decode is not reported; control falls through to the download.
    if (auto texture = Decode(*kept, error)) {
      done(texture, "");
      return 0;
    }
  }
  return Http::GetImage(url, kTimeoutSeconds, [url, done](const HttpImageResponse& r) {
    if (!r.Ok()) {
      done(nullptr, "icon " + url + ": " + (r.error.empty() ? std::string(ToString(r.result)) : r.error));
      return;
    }
    const std::string bytes(r.bytes.begin(), r.bytes.end());
    std::string error;
    auto texture = Decode(bytes, error);
    if (!texture) {
      done(nullptr, "icon " + url + ": " + error);
      return;
    }
    // Saved only once decoded, so a broken download is not kept.
    PromoCache::SaveIcon(url, bytes);
    done(texture, "");
  });
}

}  // namespace wl
