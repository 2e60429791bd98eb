#pragma once
// The SDL back end: a window with SDL's renderer, or SDL's software renderer drawing into a
// picture in memory (no display needed). RenderDevice::Create picks it; use that.

#include <memory>
#include <string>

#include "platform/render/render_device.h"

namespace wl {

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
  void OnSetClip(const PixelRect* rect) override;
  bool OnReadPixels(RgbaImage& out, std::string* error) override;

 private:
  struct Impl;
  SdlRenderDevice(RenderBackend backend, const RenderDeviceDef& def);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl
