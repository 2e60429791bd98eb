/*
 * Gives the drawing hooks empty bodies, so a draw that passes the checks in RenderDevice is
 * counted there and ends here. The size is fixed at construction and can be asked for as on a real
 * device, but reading pixels back reports failure.
 */
#pragma once
// The device of headless runs: no pixels, the same bookkeeping as the others.

#include "platform/render/render_device.h"

namespace wl {

class NullRenderDevice final : public RenderDevice {
 public:
  explicit NullRenderDevice(const RenderDeviceDef& def);

  int width() const override { return width_; }
  int height() const override { return height_; }

 protected:
  void OnBeginFrame(Color) override {}
  void OnEndFrame() override {}
  void OnDrawSprite(const SpriteDraw&) override {}
  void OnFillRect(const PixelRect&, Color) override {}
  void OnDrawLines(const Vector2*, int, Color) override {}
  void OnDrawText(std::string_view, const PixelRect&, const TextStyle&) override {}
  void OnDrawTextLayout(const TextLayout&, Vector2, float, int, const Color*) override {}
  void OnSetClip(const PixelRect*) override {}
  bool OnReadPixels(RgbaImage& out, std::string* error) override;

 private:
  int width_;
  int height_;
};

}  // namespace wl
