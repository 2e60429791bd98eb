#pragma once
// The SDL back end: a window with SDL's renderer, or SDL's software renderer drawing into a
// picture in memory (no display needed). RenderDevice::Create picks it; use that.

#include <memory>
#include <string>

#include "platform/render/render_device.h"

namespace wl {

struct CachedTexture;

class SdlRenderDevice final : public RenderDevice {
 public:
  /// Opens `def.backend` (Window or Offscreen). Returns null and sets `error` on failure.
  static std::unique_ptr<RenderDevice> Open(const RenderDeviceDef& def, std::string* error);
  ~SdlRenderDevice() override;

  int width() const override;
  int height() const override;
  TextureCacheStats textureStats() const override;
  GlyphCacheStats glyphStats() const override;
  RasterSizing rasterSizing() const override;

 protected:
  void OnBeginFrame(Color clear) override;
  void OnEndFrame() override;
  void OnDrawSprite(const SpriteDraw& sprite) override;
  void OnFillRect(const PixelRect& rect, Color color) override;
  void OnDrawLines(const Vector2* points, int count, Color color) override;
  void OnDrawText(std::string_view text, const PixelRect& box, const TextStyle& style) override;
  void OnDrawTextLayout(const TextLayout& layout, Vector2 origin, float opacity,
                        int visibleCharacters, const Color* recolor) override;
  void OnSetClip(const PixelRect* rect) override;
  bool OnBeginBackdrop(Color clear) override;
  void OnEndBackdrop() override;
  void OnDrawBackdrop() override;
  bool OnReadPixels(RgbaImage& out, std::string* error) override;

 private:
  struct Impl;
  void DrawGlyphs(const TextLayout& layout, float ox, float oy, float opacity,
                  int visibleCharacters, const Color* recolor);
  void DrawRadial(const SpriteDraw& d, const CachedTexture& tex, float px, float py);
  SdlRenderDevice(RenderBackend backend, const RenderDeviceDef& def);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl
