#pragma once
// The low-level drawing layer: one device per run, chosen at start-up.
//   Window    — an SDL window with SDL's renderer (resizable, vsync);
//   Offscreen — SDL's software renderer on a picture in memory; needs no display, used for
//               screenshots of headless runs;
//   Null      — draws nothing but counts the same requests, for headless runs and tests.
// Everything is in screen pixels: (0, 0) is the top-left corner and y grows downwards.
// World-to-screen conversion is CameraView's job; components sit on top of this layer.
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/camera_view.h"
#include "platform/render/font_library.h"
#include "platform/render/image_library.h"
#include "platform/render/render_stats.h"
#include "platform/render/rgba_image.h"
#include "platform/render/text_layout.h"

namespace wl {

enum class RenderBackend { Window, Offscreen, Null };

/// How the raster size of vector art follows the size it is drawn at.
enum class RasterSizing {
  Auto,     ///< Exact on software renderers, Buckets on GPU ones
  /// Rounded up to ImageLibrary::SizeBucket: a few textures per image, scaled down by at
  /// most one step (about 12 %) when drawn, which a GPU does for free.
  Buckets,
  /// The drawn size itself. A software renderer blits an unscaled texture two to three
  /// times faster than a scaled one, and screenshots get pixel-exact art; a size that keeps
  /// changing (a scale tween) costs a rasterisation per new size, bounded by the budget.
  Exact,
};

struct RenderDeviceDef {
  RenderBackend backend = RenderBackend::Null;
  int width = 1280;   ///< window or target size in pixels; at least 1
  int height = 720;
  std::string title = "Wardline";
  bool vsync = true;       ///< window only
  bool resizable = true;   ///< window only
  /// Folder that image resource paths are relative to; its "fonts" folder is searched too.
  std::string contentDir = "content";
  /// Extra font paths; contentDir is filled in from above when left empty.
  FontLibraryDef fonts;
  /// Texture memory kept for images before the least recently drawn ones are dropped.
  size_t textureBudgetBytes = size_t{256} << 20;
  RasterSizing rasterSizing = RasterSizing::Auto;
};

/// Which part of a sprite shows when it is drawn partly filled (health and progress bars).
enum class FillOrigin {
  Left,    ///< the filled part grows from the left edge
  Right,
  Bottom,
  Top,
  /// A pie that grows clockwise from twelve o'clock about the sprite's centre (cooldowns).
  Radial360,
};

/// One textured quad.
struct SpriteDraw {
  ImageId image;                 ///< zero id: nothing is drawn
  Vector2 position;              ///< screen pixels where the pivot lands
  Vector2 size;                  ///< pixels; a side of zero or less draws nothing
  Vector2 pivot{0.5f, 0.5f};     ///< point of the sprite at `position`, 0..1, (0, 0) bottom-left
  float rotation = 0;            ///< degrees about the pivot, counter-clockwise positive
  bool flipX = false;            ///< mirror left-right about the pivot (like a negative scale)
  bool flipY = false;
  Color color = Color::White();  ///< multiplies the image's colours and alpha
  float fillAmount = 1;          ///< 0..1 share of the sprite that shows
  FillOrigin fillOrigin = FillOrigin::Left;
};

class RenderDevice {
 public:
  /// Makes the device `def` asks for. Returns null and sets `error` when it cannot: a window
  /// without a display (the message says so, so the caller can suggest --headless), or a
  /// renderer that fails to start. The null device always succeeds.
  static std::unique_ptr<RenderDevice> Create(const RenderDeviceDef& def,
                                              std::string* error = nullptr);
  virtual ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  RenderBackend backend() const { return backend_; }
  /// The size of the drawing surface in pixels (a window's current drawable size).
  virtual int width() const = 0;
  virtual int height() const = 0;
  PixelRect viewport() const {
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
  }

  ImageLibrary& images() { return *images_; }
  FontLibrary& fonts() { return *fonts_; }

  /// Starts a frame: clears to `clear`, resets the clip and this frame's counters.
  void BeginFrame(Color clear = Color::Black());
  /// Finishes the frame and shows it (a window presents; vsync may wait here).
  void EndFrame();
  bool inFrame() const { return inFrame_; }

  void DrawSprite(const SpriteDraw& sprite);
  /// A filled axis-aligned rectangle, blended by the colour's alpha.
  void FillRect(const PixelRect& rect, Color color);
  /// A one-pixel line, for debug drawing.
  void DrawLine(Vector2 from, Vector2 to, Color color);
  /// A circle outline made of `segments` lines, for debug drawing.
  void DrawCircle(Vector2 centre, float radius, Color color, int segments = 32);
  /// Draws a label laid out in `box` (see LayoutText for wrapping and alignment).
  void DrawText(std::string_view text, const PixelRect& box, const TextStyle& style);

  /// Draws a label laid out beforehand (LayoutLabel), with the layout's box top-left corner
  /// at `origin`. Labels drawn every frame keep their layout and skip the work of laying
  /// it out again. `opacity` multiplies every glyph's alpha; `recolor`, when given,
  /// replaces the glyphs' colours keeping their alpha (outlines, shadows); only the first
  /// `visibleCharacters` characters show when it is not negative.
  void DrawTextLayout(const TextLayout& layout, Vector2 origin, float opacity = 1,
                      int visibleCharacters = -1, const Color* recolor = nullptr);

  /// Lays out a label as DrawText would, positions relative to the box's top-left corner.
  TextLayout LayoutLabel(std::string_view text, const TextStyle& style, float boxWidth = 0,
                         float boxHeight = 0);
  /// LayoutLabel, made smaller when the text does not fit the box (LayoutTextToFit): the
  /// interface's labels, whose words change length with the language.
  TextLayout FitLabel(std::string_view text, const TextStyle& style, float boxWidth,
                      float boxHeight);
  /// Size of a label in pixels; `wrapWidth` 0 means one line per '\n'.
  Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

  /// The backdrop: a picture of the frame's opaque bottom that the device keeps from frame
  /// to frame (the world's ground, drawn once while it does not change). Between
  /// BeginBackdrop and EndBackdrop drawing goes into that picture, cleared to `clear`
  /// first; DrawBackdrop copies it over the whole frame without blending. BeginBackdrop is
  /// false, and nothing is kept, where the device cannot (the null device).
  bool BeginBackdrop(Color clear);
  void EndBackdrop();
  void DrawBackdrop();

  /// Restricts drawing to a rectangle until cleared or the next frame (scroll views).
  void SetClipRect(const PixelRect& rect);
  void ClearClipRect();

  /// The pixels drawn so far in this frame, or outside a frame those of the last one.
  /// The null device has none and returns false with `error`.
  bool ReadPixels(RgbaImage& out, std::string* error = nullptr);
  /// ReadPixels, saved as a PNG file (parent folders are made).
  bool SaveScreenshot(const std::string& file, std::string* error = nullptr);

  /// Counters of the frame being drawn (or, between frames, of the last one).
  const RenderStats& frameStats() const { return stats_; }
  /// Counters of the last finished frame.
  const RenderStats& lastFrameStats() const { return lastStats_; }
  /// Image textures and glyph atlas counters; zero on the null device.
  virtual TextureCacheStats textureStats() const { return {}; }
  virtual GlyphCacheStats glyphStats() const { return {}; }
  /// The raster sizing in effect (never Auto on a drawing back end; Auto on the null one).
  virtual RasterSizing rasterSizing() const { return RasterSizing::Auto; }

 protected:
  RenderDevice(RenderBackend backend, const RenderDeviceDef& def);

  virtual void OnBeginFrame(Color clear) = 0;
  virtual void OnEndFrame() = 0;
  virtual void OnDrawSprite(const SpriteDraw& sprite) = 0;
  virtual void OnFillRect(const PixelRect& rect, Color color) = 0;
  virtual void OnDrawLines(const Vector2* points, int count, Color color) = 0;
  virtual void OnDrawText(std::string_view text, const PixelRect& box,
                          const TextStyle& style) = 0;
  virtual void OnDrawTextLayout(const TextLayout& layout, Vector2 origin, float opacity,
                                int visibleCharacters, const Color* recolor) = 0;
  virtual void OnSetClip(const PixelRect* rect) = 0;
  virtual bool OnBeginBackdrop(Color /*clear*/) { return false; }
  virtual void OnEndBackdrop() {}
  virtual void OnDrawBackdrop() {}
  virtual bool OnReadPixels(RgbaImage& out, std::string* error) = 0;

  RenderStats stats_;

 private:
  RenderBackend backend_;
  std::unique_ptr<ImageLibrary> images_;
  std::unique_ptr<FontLibrary> fonts_;
  RenderStats lastStats_;
  bool inFrame_ = false;
};

}  // namespace wl
