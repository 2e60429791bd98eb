/*
 * Turns encoded bytes or raw pixels into shared, read-only pictures and hands them to an image
 * library on request. Both raster entry points end with pixels held by the texture, while vector
 * art keeps its encoded bytes, and which of the two stores is filled decides how Register passes
 * the picture on.
 */
#include "platform/render/texture.h"

#include <atomic>

namespace wl {

namespace {
// Starts at 1 so that 0 is never given out early on, and is atomic so that textures made on
// different threads get different ids.
std::atomic<uint64_t> g_nextTexture{1};
}  // namespace

// The key is built from id_, which works because id_ is declared before key_ and so is initialised
// first.
Texture::Texture() : id_(g_nextTexture++), key_("texture:" + std::to_string(id_)) {}

std::shared_ptr<const Texture> Texture::FromEncoded(const void* data, size_t size,
                                                    std::string* error) {
  // A library without a content folder decodes the bytes and tells their kind and size.
  ImageLibrary scratch("");
  if (!scratch.AddEncoded("decode", data, size, error)) return nullptr;
  ImageId id = scratch.Find("decode");
  const ImageInfo& info = scratch.Info(id);
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = info.width;
  t->height_ = info.height;
  if (info.kind == ImageKind::Vector) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    t->svg_.assign(bytes, bytes + size);
  } else {
    // The texture keeps its own pixels, because the scratch library is destroyed on return.
    t->pixels_ = scratch.Rasterize(id, 0);
    if (t->pixels_.empty()) {
      if (error) *error = "image texture: the decoded picture is empty";
      return nullptr;
    }
  }
  return t;
}

std::shared_ptr<const Texture> Texture::FromRaster(const void* data, size_t size,
                                                   std::string_view format, int maxSide,
                                                   std::string* error) {
  RgbaImage image = ImageLibrary::DecodeRaster(data, size, format, error);
  if (image.empty()) return nullptr;
  if (image.width > maxSide || image.height > maxSide) {
    if (error)
      *error = "image too large (" + std::to_string(image.width) + "x" +
               std::to_string(image.height) + ", at most " + std::to_string(maxSide) + " a side)";
    return nullptr;
  }
  return FromRgba(std::move(image));
}

std::shared_ptr<const Texture> Texture::FromRgba(RgbaImage image) {
  // Four bytes a pixel: an 8x8 picture must hold exactly 256. The cast comes first so that the
  // product is computed in size_t, not int.
  if (image.empty() ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
    return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = image.width;
  t->height_ = image.height;
  t->pixels_ = std::move(image);
  return t;
}

ImageId Texture::Register(ImageLibrary& images) const {
  bool ok = isVector() ? images.AddEncoded(key_, svg_.data(), svg_.size())
                       : images.AddRgba(key_, pixels_);
  return ok ? images.Find(key_) : ImageId{};
}

}  // namespace wl
