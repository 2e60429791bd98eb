/*
 * Checks and counts drawing calls before handing them to a backend through the On... hooks, and
 * picks that backend in Create. Calls with nothing to show return early, so they reach neither the
 * counters nor the backend. BeginFrame starts the counters afresh and EndFrame keeps a copy of
 * them as the last frame's result. Text is laid out and measured here with the device's own fonts,
 * the same way for each backend.
 */
#include "platform/render/render_device.h"

#include <cmath>
#include <vector>

#include "platform/render/null_render_device.h"
#include "platform/render/sdl_render_device.h"

namespace wl {

namespace {
// Fonts are looked up in the device's content folder unless the font settings name their own.
FontLibraryDef FontsFor(const RenderDeviceDef& def) {
  FontLibraryDef fonts = def.fonts;
  if (fonts.contentDir.empty()) fonts.contentDir = def.contentDir;
  return fonts;
}
}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderDeviceDef& def,
                                                   std::string* error) {
  // The null device cannot be refused, so `error` stays untouched; any other backend value goes to
  // SDL.
  if (def.backend == RenderBackend::Null) return std::make_unique<NullRenderDevice>(def);
  return SdlRenderDevice::Open(def, error);
}

RenderDevice::RenderDevice(RenderBackend backend, const RenderDeviceDef& def)
    : backend_(backend),
      images_(std::make_unique<ImageLibrary>(def.contentDir)),
      fonts_(std::make_unique<FontLibrary>(FontsFor(def))) {}

RenderDevice::~RenderDevice() = default;

void RenderDevice::BeginFrame(Color clear) {
  if (inFrame_) EndFrame();  // a forgotten EndFrame must not lose the frame's counters
  // The frame number is saved first because the reset below wipes it along with the counters.
  // Draws made before this call are lost from the counts for the same reason.
  uint64_t frame = stats_.frame + 1;
  stats_ = RenderStats{};
  stats_.frame = frame;
  inFrame_ = true;
  OnBeginFrame(clear);
}

void RenderDevice::EndFrame() {
  if (!inFrame_) return;
  OnEndFrame();
  inFrame_ = false;
  lastStats_ = stats_;
}

// The negated comparisons also drop NaN sizes, fills and alphas, which a plain "<= 0" would let
// through.
void RenderDevice::DrawSprite(const SpriteDraw& sprite) {
  if (!sprite.image.valid() || !(sprite.size.x > 0) || !(sprite.size.y > 0) ||
      !(sprite.fillAmount > 0) || !(sprite.color.a > 0))
    return;
  ++stats_.drawCalls;
  ++stats_.sprites;
  stats_.spriteArea += static_cast<double>(sprite.size.x) * sprite.size.y;
  // A missing image is still passed on and counted as a sprite as well as a placeholder.
  if (images_->Info(sprite.image).kind == ImageKind::Missing) ++stats_.placeholders;
  OnDrawSprite(sprite);
}

// Returns false outside a frame or when the backend declines; only a backdrop that really began is
// counted.
bool RenderDevice::BeginBackdrop(Color clear) {
  if (!inFrame_ || !OnBeginBackdrop(clear)) return false;
  ++stats_.backdrops;
  return true;
}

void RenderDevice::EndBackdrop() {
  if (inFrame_) OnEndBackdrop();
}

void RenderDevice::DrawBackdrop() {
  if (inFrame_) OnDrawBackdrop();
}

void RenderDevice::FillRect(const PixelRect& rect, Color color) {
  if (!(rect.width > 0) || !(rect.height > 0) || !(color.a > 0)) return;
  ++stats_.drawCalls;
  ++stats_.rects;
  OnFillRect(rect, color);
}

void RenderDevice::DrawLine(Vector2 from, Vector2 to, Color color) {
  if (!(color.a > 0)) return;
  ++stats_.drawCalls;
  ++stats_.lines;
  Vector2 points[2] = {from, to};
  OnDrawLines(points, 2, color);
}

// Draws the outline as one connected line, counted as a single line call however many segments it
// has.
void RenderDevice::DrawCircle(Vector2 centre, float radius, Color color, int segments) {
  if (!(radius > 0) || !(color.a > 0)) return;
  segments = Mathf::Clamp(segments, 3, 360);
  ++stats_.drawCalls;
  ++stats_.lines;
  // One point more than segments, so the last falls back on the first and closes the ring: 4
  // segments give 0, 90, 180, 270 and 360 degrees.
  std::vector<Vector2> points(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    points[static_cast<size_t>(i)] = {centre.x + radius * std::cos(a),
                                      centre.y + radius * std::sin(a)};
  }
  OnDrawLines(points.data(), segments + 1, color);
}

void RenderDevice::DrawText(std::string_view text, const PixelRect& box, const TextStyle& style) {
  // Only exactly 0 visible characters skips the draw; a negative count is passed on to the
  // backend.
  if (text.empty() || !(style.opacity > 0) || style.visibleCharacters == 0) return;
  ++stats_.drawCalls;
  ++stats_.texts;
  OnDrawText(text, box, style);
}

void RenderDevice::DrawTextLayout(const TextLayout& layout, Vector2 origin, float opacity,
                                  int visibleCharacters, const Color* recolor) {
  if (layout.glyphs.empty() || !(opacity > 0) || visibleCharacters == 0) return;
  ++stats_.drawCalls;
  ++stats_.texts;
  OnDrawTextLayout(layout, origin, opacity, visibleCharacters, recolor);
}

TextLayout RenderDevice::LayoutLabel(std::string_view text, const TextStyle& style,
                                     float boxWidth, float boxHeight) {
  return LayoutText(text, style, boxWidth, boxHeight, *fonts_);
}

TextLayout RenderDevice::FitLabel(std::string_view text, const TextStyle& style, float boxWidth,
                                  float boxHeight) {
  return LayoutTextToFit(text, style, boxWidth, boxHeight, *fonts_);
}

// Measures on a copy of the style. Alignment is set to left and top, and `wrapWidth` alone decides
// on wrapping, whatever the style says: 0 or less measures unwrapped.
Vector2 RenderDevice::MeasureText(std::string_view text, const TextStyle& style,
                                  float wrapWidth) {
  TextStyle s = style;
  s.align = HorizontalAlign::Left;
  s.verticalAlign = VerticalAlign::Top;
  s.wrap = wrapWidth > 0;
  TextLayout layout = LayoutText(text, s, wrapWidth, 0, *fonts_);
  return {layout.width, layout.height};
}

// The backend gets one hook for both calls: a pointer sets the clip, null removes it.
void RenderDevice::SetClipRect(const PixelRect& rect) { OnSetClip(&rect); }
void RenderDevice::ClearClipRect() { OnSetClip(nullptr); }

bool RenderDevice::ReadPixels(RgbaImage& out, std::string* error) {
  return OnReadPixels(out, error);
}

bool RenderDevice::SaveScreenshot(const std::string& file, std::string* error) {
  RgbaImage pixels;
  if (!ReadPixels(pixels, error)) {
    // Puts the file name in front of the backend's reason, which ReadPixels has just written to
    // the same string.
    if (error) *error = "cannot take the screenshot " + file + ": " + *error;
    return false;
  }
  return pixels.SavePng(file, error);
}

}  // namespace wl
