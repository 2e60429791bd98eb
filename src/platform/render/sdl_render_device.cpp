#include "platform/render/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/render/glyph_cache.h"
#include "platform/render/screen.h"
#include "platform/render/texture_cache.h"

namespace wl {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

std::string NoDisplayMessage(const std::string& why) {
  return "no display available for a window (" + why +
         "); run with --headless, and add --screenshot FILE --frames N to get a picture";
}

}  // namespace

struct SdlRenderDevice::Impl {
  RenderBackend backend;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;   // offscreen target
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;     // window: the frame is drawn here, then shown
  SDL_Texture* backdrop = nullptr;  // the kept picture of the frame's bottom
  int backdropW = 0, backdropH = 0;
  int frameW = 0, frameH = 0;
  bool targets = false;             // the window's renderer can draw into textures
  std::optional<SDL_Rect> clip;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<GlyphCache> glyphs;
  RasterSizing sizing = RasterSizing::Buckets;

  ~Impl() {
    glyphs.reset();
    textures.reset();
    if (frame) SDL_DestroyTexture(frame);
    if (backdrop) SDL_DestroyTexture(backdrop);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void OutputSize(int& w, int& h) const {
    w = h = 0;
    if (surface) {
      w = surface->w, h = surface->h;
    } else if (renderer) {
      SDL_GetRendererOutputSize(renderer, &w, &h);
    }
  }

  // Window: keep a frame texture the size of the window so a finished frame can still be
  // read back (the back buffer is undefined after presenting).
  void PrepareFrameTexture() {
    if (!targets) return;
    int w = 0, h = 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (!frame || w != frameW || h != frameH) {
      if (frame) SDL_DestroyTexture(frame);
      frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                std::max(1, w), std::max(1, h));
      frameW = w, frameH = h;
      if (!frame) targets = false;
      // The finished frame is opaque (cleared, then blended over): shown by a plain copy.
      else SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    }
    if (frame) SDL_SetRenderTarget(renderer, frame);
  }

  void ApplyClip() { SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr); }
  // Where the frame is drawn: the window's frame texture, or the offscreen surface.
  SDL_Texture* FrameTarget() const { return window ? frame : nullptr; }
};

SdlRenderDevice::SdlRenderDevice(RenderBackend backend, const RenderDeviceDef& def)
    : RenderDevice(backend, def), impl_(std::make_unique<Impl>()) {
  impl_->backend = backend;
}

SdlRenderDevice::~SdlRenderDevice() = default;

std::unique_ptr<RenderDevice> SdlRenderDevice::Open(const RenderDeviceDef& def,
                                                    std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<RenderDevice> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  const int w = std::max(1, def.width), h = std::max(1, def.height);
  std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice(def.backend, def));
  Impl& m = *device->impl_;

  if (def.backend == RenderBackend::Window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(NoDisplayMessage(SDL_GetError()));
    m.videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name == "dummy" || name == "offscreen")
      return fail(NoDisplayMessage("the video driver is \"" + name + "\""));
    Uint32 flags = SDL_WINDOW_SHOWN | (def.resizable ? SDL_WINDOW_RESIZABLE : 0);
    m.window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m.window) return fail(NoDisplayMessage(SDL_GetError()));
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                    (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    m.renderer = SDL_CreateRenderer(m.window, -1, rflags);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) return fail(std::string("cannot create a renderer: ") + SDL_GetError());
    m.targets = SDL_RenderTargetSupported(m.renderer) == SDL_TRUE;
  } else {
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m.surface) return fail(std::string("cannot create the offscreen target: ") + SDL_GetError());
    m.renderer = SDL_CreateSoftwareRenderer(m.surface);
    if (!m.renderer)
      return fail(std::string("cannot create the software renderer: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(m.renderer, &info);
  RasterSizing sizing = def.rasterSizing;
  if (sizing == RasterSizing::Auto)
    sizing = (info.flags & SDL_RENDERER_SOFTWARE) ? RasterSizing::Exact : RasterSizing::Buckets;
  m.sizing = sizing;
  m.textures = std::make_unique<TextureCache>(m.renderer, device->images(),
                                              def.textureBudgetBytes, sizing);
  m.glyphs = std::make_unique<GlyphCache>(m.renderer, device->fonts());
  return device;
}

int SdlRenderDevice::width() const {
  int w, h;
  impl_->OutputSize(w, h);
  return w;
}

int SdlRenderDevice::height() const {
  int w, h;
  impl_->OutputSize(w, h);
  return h;
}

TextureCacheStats SdlRenderDevice::textureStats() const { return impl_->textures->stats(); }
GlyphCacheStats SdlRenderDevice::glyphStats() const { return impl_->glyphs->stats(); }
RasterSizing SdlRenderDevice::rasterSizing() const { return impl_->sizing; }

void SdlRenderDevice::OnBeginFrame(Color clear) {
  Impl& m = *impl_;
  // The game's window wishes (F11, the size remembered from the last run), between frames.
  if (WindowRequest want; m.window && Screen::TakeWindowRequest(want)) {
    if (want.width > 0 && want.height > 0) SDL_SetWindowSize(m.window, want.width, want.height);
    SDL_SetWindowFullscreen(m.window, want.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  m.PrepareFrameTexture();
  m.clip.reset();
  m.ApplyClip();
  SDL_SetRenderDrawColor(m.renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
  SDL_RenderClear(m.renderer);
}

void SdlRenderDevice::OnEndFrame() {
  Impl& m = *impl_;
  if (m.window) {
    if (m.frame) {
      SDL_SetRenderTarget(m.renderer, nullptr);
      SDL_RenderSetClipRect(m.renderer, nullptr);
      SDL_RenderCopy(m.renderer, m.frame, nullptr, nullptr);
    }
    SDL_RenderPresent(m.renderer);
  } else {
    SDL_RenderFlush(m.renderer);
  }
  m.textures->EndFrame();
}

void SdlRenderDevice::OnDrawSprite(const SpriteDraw& d) {
  Impl& m = *impl_;
  const float w = d.size.x, h = d.size.y;
  // The pivot in the quad's pixels, y down from its top edge. A flip mirrors the picture
  // about the pivot, as a negative scale would, so the pivot moves to the mirrored side.
  const float px = (d.flipX ? 1 - d.pivot.x : d.pivot.x) * w;
  const float py = (d.flipY ? d.pivot.y : 1 - d.pivot.y) * h;

  // Cull sprites wholly off screen: a circle about the pivot that holds every rotation.
  {
    float reach = std::sqrt(std::max(px, w - px) * std::max(px, w - px) +
                            std::max(py, h - py) * std::max(py, h - py));
    int ow, oh;
    m.OutputSize(ow, oh);
    if (d.position.x + reach < 0 || d.position.y + reach < 0 || d.position.x - reach > ow ||
        d.position.y - reach > oh) {
      ++stats_.culled;
      return;
    }
  }

  CachedTexture tex = m.textures->Get(d.image, w, h, d.flipX, d.flipY);
  bool placeholder = tex.texture == nullptr;
  if (placeholder) tex = m.textures->Placeholder();
  if (!tex.texture) return;

  float f = Mathf::Clamp01(d.fillAmount);
  if (d.fillOrigin == FillOrigin::Radial360) {
    if (f < 1) {
      if (placeholder) SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
      DrawRadial(d, tex, px, py);
      return;
    }
  }
  // Which part of the quad shows, in the quad's pixels (x0..x1, y0..y1, y down), and the
  // matching part of the texture; a flip mirrors the texture side that is cut.
  float x0 = 0, x1 = w, y0 = 0, y1 = h;
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  switch (d.fillOrigin) {
    case FillOrigin::Left: x1 = w * f; break;
    case FillOrigin::Right: x0 = w * (1 - f); break;
    case FillOrigin::Top: y1 = h * f; break;
    case FillOrigin::Bottom: y0 = h * (1 - f); break;
    case FillOrigin::Radial360: break;
  }
  u0 = x0 / w, u1 = x1 / w, v0 = y0 / h, v1 = y1 / h;
  const bool flipX = d.flipX && !tex.flippedX, flipY = d.flipY && !tex.flippedY;
  if (flipX) std::swap(u0, u1), u0 = 1 - u0, u1 = 1 - u1;
  if (flipY) std::swap(v0, v1), v0 = 1 - v0, v1 = 1 - v1;
  SDL_Rect src;
  src.x = static_cast<int>(std::lround(u0 * tex.width));
  src.y = static_cast<int>(std::lround(v0 * tex.height));
  src.w = std::max(1, static_cast<int>(std::lround(u1 * tex.width)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround(v1 * tex.height)) - src.y);

  SDL_FRect dst{d.position.x - px + x0, d.position.y - py + y0, x1 - x0, y1 - y0};
  SDL_FPoint centre{px - x0, py - y0};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);

  if (placeholder) {
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
  } else {
    SDL_SetTextureColorMod(tex.texture, Byte(d.color.r), Byte(d.color.g), Byte(d.color.b));
  }
  const Uint8 alpha = Byte(d.color.a);
  SDL_SetTextureAlphaMod(tex.texture, alpha);
  // An opaque picture drawn in full covers what is under it: copying it gives the same
  // pixels as blending, several times faster in software (grounds, backgrounds).
  if (!placeholder)
    SDL_SetTextureBlendMode(tex.texture, tex.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The world turns counter-clockwise for positive angles; SDL's y-down screen turns
  // clockwise, hence the minus.
  double angle = -static_cast<double>(d.rotation);
  if (angle == 0 && flip == 0) {
    // Within a pixel of the picture's own size: draw it at that size on whole pixels. The
    // software renderer then copies instead of scaling (two to three times faster), and
    // sizes that came out of transforms (46.08 px) would otherwise always scale.
    if (!placeholder && std::fabs(dst.w - static_cast<float>(src.w)) < 1 &&
        std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
      dst.x = std::round(dst.x + (dst.w - static_cast<float>(src.w)) / 2);
      dst.y = std::round(dst.y + (dst.h - static_cast<float>(src.h)) / 2);
      dst.w = static_cast<float>(src.w);
      dst.h = static_cast<float>(src.h);
    }
    SDL_RenderCopyF(m.renderer, tex.texture, &src, &dst);
  } else {
    SDL_RenderCopyExF(m.renderer, tex.texture, &src, &dst, angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlRenderDevice::DrawRadial(const SpriteDraw& d, const CachedTexture& tex, float px,
                                 float py) {
  Impl& m = *impl_;
  const float w = d.size.x, h = d.size.y;
  const float sweep = Mathf::Clamp01(d.fillAmount) * 360.0f;
  // The pie is cut on the unit square (-1..1, y down) about the centre, the way progress
  // pies are: twelve o'clock is (0, -1) and the corners lie at 45, 135, 225 and 315 degrees.
  Vector2 ring[7];
  int n = 0;
  ring[n++] = {0, -1};
  const float corners[4] = {45, 135, 225, 315};
  const Vector2 cornerPoints[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (int i = 0; i < 4; ++i)
    if (corners[i] < sweep) ring[n++] = cornerPoints[i];
  {
    float a = sweep * kDeg2Rad;
    Vector2 dir{std::sin(a), -std::cos(a)};
    float reach = std::max(std::fabs(dir.x), std::fabs(dir.y));
    ring[n++] = dir / reach;
  }
  // Quad pixels (y down from the quad's top-left) to the screen: about the pivot, turned
  // as OnDrawSprite turns it (counter-clockwise on screen for positive angles).
  const float r = d.rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  const bool flipX = d.flipX && !tex.flippedX, flipY = d.flipY && !tex.flippedY;
  SDL_Color colour{Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a)};
  auto vertex = [&](Vector2 unit) {
    float qx = (unit.x + 1) * 0.5f * w, qy = (unit.y + 1) * 0.5f * h;
    float rx = qx - px, ry = qy - py;
    SDL_Vertex v;
    v.position = {d.position.x + rx * cs + ry * sn, d.position.y - rx * sn + ry * cs};
    v.color = colour;
    float u = qx / w, t = qy / h;
    v.tex_coord = {flipX ? 1 - u : u, flipY ? 1 - t : t};
    return v;
  };
  SDL_Vertex verts[8];
  verts[0] = vertex({0, 0});
  for (int i = 0; i < n; ++i) verts[i + 1] = vertex(ring[i]);
  int indices[18];
  int k = 0;
  for (int i = 1; i < n; ++i) {
    indices[k++] = 0;
    indices[k++] = i;
    indices[k++] = i + 1;
  }
  // The tint travels in the vertices.
  SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex.texture, 255);
  SDL_RenderGeometry(m.renderer, tex.texture, verts, n + 1, indices, k);
}

void SdlRenderDevice::OnFillRect(const PixelRect& rect, Color color) {
  Impl& m = *impl_;
  SDL_SetRenderDrawColor(m.renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderFillRectF(m.renderer, &r);
}

void SdlRenderDevice::OnDrawLines(const Vector2* points, int count, Color color) {
  Impl& m = *impl_;
  SDL_SetRenderDrawColor(m.renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  std::vector<SDL_FPoint> pts(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) pts[static_cast<size_t>(i)] = {points[i].x, points[i].y};
  SDL_RenderDrawLinesF(m.renderer, pts.data(), count);
}

void SdlRenderDevice::OnDrawText(std::string_view text, const PixelRect& box,
                                 const TextStyle& style) {
  if (!fonts().available()) return;
  TextLayout layout = LayoutText(text, style, box.width, box.height, fonts());
  DrawGlyphs(layout, box.x, box.y, 1, style.visibleCharacters, nullptr);
}

void SdlRenderDevice::OnDrawTextLayout(const TextLayout& layout, Vector2 origin, float opacity,
                                       int visibleCharacters, const Color* recolor) {
  if (!fonts().available()) return;
  DrawGlyphs(layout, origin.x, origin.y, opacity, visibleCharacters, recolor);
}

void SdlRenderDevice::DrawGlyphs(const TextLayout& layout, float x, float y, float opacity,
                                 int visibleCharacters, const Color* recolor) {
  Impl& m = *impl_;
  // Whole pixels keep glyphs sharp: they were rendered for the pixel grid.
  const float ox = std::round(x), oy = std::round(y);
  SDL_Texture* lastPage = nullptr;
  Color lastColor(-1, -1, -1, -1);
  for (const PlacedGlyph& g : layout.glyphs) {
    if (visibleCharacters >= 0 && g.index >= visibleCharacters) break;
    Color colour = recolor ? Color(recolor->r, recolor->g, recolor->b, g.color.a * recolor->a)
                           : g.color;
    colour.a *= opacity;
    if (!(colour.a > 0)) continue;
    const CachedGlyph* cg = m.glyphs->Get(g.codepoint, g.size, g.bold);
    if (!cg) continue;
    if (cg->page != lastPage || !(colour == lastColor)) {
      SDL_SetTextureColorMod(cg->page, Byte(colour.r), Byte(colour.g), Byte(colour.b));
      SDL_SetTextureAlphaMod(cg->page, Byte(colour.a));
      lastPage = cg->page;
      lastColor = colour;
    }
    SDL_Rect src{cg->x, cg->y, cg->width, cg->height};
    SDL_Rect dst{static_cast<int>(std::lround(ox + g.x + cg->offsetX)),
                 static_cast<int>(std::lround(oy + g.baseline + cg->offsetY)), cg->width,
                 cg->height};
    SDL_RenderCopy(m.renderer, cg->page, &src, &dst);
    ++stats_.glyphs;
  }
}

bool SdlRenderDevice::OnBeginBackdrop(Color clear) {
  Impl& m = *impl_;
  if (m.window && !m.frame) return false;  // a window drawn straight to the screen keeps nothing
  if (!SDL_RenderTargetSupported(m.renderer)) return false;
  int w = 0, h = 0;
  if (m.frame) w = m.frameW, h = m.frameH;
  else m.OutputSize(w, h);
  if (!m.backdrop || w != m.backdropW || h != m.backdropH) {
    if (m.backdrop) SDL_DestroyTexture(m.backdrop);
    m.backdrop = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   std::max(1, w), std::max(1, h));
    m.backdropW = w, m.backdropH = h;
    if (!m.backdrop) return false;
    SDL_SetTextureBlendMode(m.backdrop, SDL_BLENDMODE_NONE);
  }
  SDL_SetRenderTarget(m.renderer, m.backdrop);
  SDL_RenderSetClipRect(m.renderer, nullptr);
  SDL_SetRenderDrawColor(m.renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
  SDL_RenderClear(m.renderer);
  return true;
}

void SdlRenderDevice::OnEndBackdrop() {
  Impl& m = *impl_;
  SDL_SetRenderTarget(m.renderer, m.FrameTarget());
  m.ApplyClip();
}

void SdlRenderDevice::OnDrawBackdrop() {
  Impl& m = *impl_;
  if (!m.backdrop) return;
  SDL_RenderSetClipRect(m.renderer, nullptr);
  SDL_RenderCopy(m.renderer, m.backdrop, nullptr, nullptr);
  m.ApplyClip();
}

void SdlRenderDevice::OnSetClip(const PixelRect* rect) {
  Impl& m = *impl_;
  if (rect) {
    int x0 = static_cast<int>(std::floor(rect->x)), y0 = static_cast<int>(std::floor(rect->y));
    int x1 = static_cast<int>(std::ceil(rect->x + rect->width));
    int y1 = static_cast<int>(std::ceil(rect->y + rect->height));
    m.clip = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  } else {
    m.clip.reset();
  }
  m.ApplyClip();
}

bool SdlRenderDevice::OnReadPixels(RgbaImage& out, std::string* error) {
  Impl& m = *impl_;
  out = {};
  if (m.window && !m.frame && !inFrame()) {
    if (error) *error = "this window's renderer cannot read a finished frame back";
    return false;
  }
  bool retarget = m.window && m.frame && !inFrame();
  if (retarget) SDL_SetRenderTarget(m.renderer, m.frame);
  int w, h;
  m.OutputSize(w, h);
  if (m.frame) w = m.frameW, h = m.frameH;
  RgbaImage img(w, h);
  int rc = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(),
                                w * 4);
  if (retarget) SDL_SetRenderTarget(m.renderer, nullptr);
  if (rc != 0) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // The frame is opaque on screen whatever alpha the clear colour had.
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  out = std::move(img);
  return true;
}

}  // namespace wl
