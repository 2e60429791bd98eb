/*
 * Holds pixels as bytes while callers work in float colours, and writes them out through
 * SDL_image. Reads and writes outside the picture are harmless: At gives transparent black and Set
 * does nothing.
 */
#include "platform/render/rgba_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace wl {

namespace {
// Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 127.5, then 128. Clamping
// first keeps the result within 0 to 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

// A negative size becomes 0, which leaves pixels empty.
RgbaImage::RgbaImage(int w, int h, Color fill) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
  pixels.resize(static_cast<size_t>(width) * height * 4);
  const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels.size(); i += 4)
    for (int c = 0; c < 4; ++c) pixels[i + c] = px[c];
}

Color RgbaImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const uint8_t* p = Data(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void RgbaImage::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

bool RgbaImage::SavePng(const std::string& file, std::string* error) const {
  auto fail = [&](std::string why) {
    if (error) *error = "cannot write " + file + ": " + why;
    return false;
  };
  if (empty()) return fail("the picture is empty");
  std::filesystem::path parent = std::filesystem::path(file).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return fail(ec.message());
  }
  // The surface borrows the pixel buffer instead of copying it, so freeing the surface leaves
  // pixels intact. The const_cast is there because SDL takes a mutable pointer.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return fail(SDL_GetError());
  int rc = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) return fail(IMG_GetError());
  return true;
}

}  // namespace wl
