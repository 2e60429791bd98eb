// Frame cost of the software renderer at 1280 × 720 with a busy battle's load: 2,000 sprites
// and 200 text labels. After two warm-up frames every texture and glyph must come from the
// caches; the *_misses_after_warmup counters report it (they must read 0).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"

namespace wl {
namespace {

// Adjacent literals join into one SVG, and only the commas separate the pictures. Attributes use
// single quotes so that nothing needs escaping.
const char* const kArt[] = {
    // tower
    "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='140'><g stroke='#1e1a22' "
    "stroke-width='7'><path d='M18 132 L28 62 L92 62 L102 132 Z' fill='#8a8f99'/><rect x='22' "
    "y='44' width='76' height='22' fill='#c9a044'/><circle cx='60' cy='36' r='22' "
    "fill='#4a4f5a'/></g></svg>",
    // enemy
    "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='90'><g stroke='#201810' "
    "stroke-width='5'><ellipse cx='40' cy='60' rx='28' ry='26' fill='#7a9a3a'/><circle cx='40' "
    "cy='28' r='20' fill='#8fb04a'/></g><circle cx='33' cy='25' r='4' fill='#fff'/></svg>",
    // gem
    "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'><path d='M30 4 L54 22 L30 56 "
    "L6 22 Z' fill='#38d6ff' stroke='#12213a' stroke-width='4'/></svg>",
    // projectile
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='12'><rect x='2' y='3' "
    "width='36' height='6' rx='3' fill='#d8c090' stroke='#3a2a10' stroke-width='2'/></svg>",
};

// Latin, Cyrillic and Chinese text, with bold and colour tags, makes the glyph cache hold several
// scripts and styles at once.
const char* const kLabels[] = {
    "<b>Wave 3</b>", "<color=#FFD700>+15</color>", "Волна 3", "波次 3", "Gold 150",
    "<color=#FF6060>-42</color>", "<b>Золото</b> 150", "金币 150", "Lives 20", "Ballista",
};

// Built once and then drawn unchanged, so each frame asks the caches for the same things as the
// one before.
struct Scene {
  std::vector<SpriteDraw> sprites;
  struct Label {
    std::string text;
    PixelRect box;
    TextStyle style;
  };
  std::vector<Label> labels;
};

// A linear congruential step that wraps at 32 bits. The low bits of such a generator repeat
// soonest, so the shift drops them before callers take a modulo.
uint32_t Next(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// Lays out sprites and labels from a fixed seed, so equal arguments give an equal scene. The
// number of draws matters: the tint test uses one draw whether or not it passes, so scenes
// differing only in tintedPercent keep the same layout. A turned sprite uses an extra draw for its
// angle, which shifts everything after it.
Scene MakeScene(RenderDevice& device, int spriteCount, int labelCount, int rotatedPercent,
                int tintedPercent) {
  Scene scene;
  std::vector<ImageId> ids;
  int i = 0;
  for (const char* svg : kArt) {
    std::string key = "bench:art" + std::to_string(i++);
    // The length excludes the terminating zero. Each picture needs its own key, since the id is
    // looked up by that key next.
    device.images().AddEncoded(key, svg, std::char_traits<char>::length(svg));
    ids.push_back(device.images().Find(key));
  }
  // Four pictures at four scales give at most sixteen sizes, a set small enough to be met during
  // warm-up.
  const float sizes[] = {40, 60, 80, 100};  // pixels per unit
  uint32_t rng = 12345;
  for (int s = 0; s < spriteCount; ++s) {
    SpriteDraw d;
    d.image = ids[Next(rng) % ids.size()];
    // Drawn at the art's own aspect, as sprite renderers do, at one of a few scales.
    d.size = device.images().NaturalSize(d.image) * sizes[Next(rng) % 4];
    d.position = {static_cast<float>(Next(rng) % 1280), static_cast<float>(Next(rng) % 720)};
    d.flipX = Next(rng) % 2 == 0;
    // The draw is 0 to 99, so 0 percent never passes and 25 percent passes for the values 0 to 24.
    if (static_cast<int>(Next(rng) % 100) < rotatedPercent)
      d.rotation = static_cast<float>(Next(rng) % 360);
    if (static_cast<int>(Next(rng) % 100) < tintedPercent) d.color = Color(1, 0.6f, 0.6f, 0.9f);
    scene.sprites.push_back(d);
  }
  for (int l = 0; l < labelCount; ++l) {
    Scene::Label label;
    label.text = kLabels[Next(rng) % std::size(kLabels)];
    // One of five sizes: 16, 20, 24, 28 or 32.
    label.style.size = static_cast<float>(16 + 4 * (Next(rng) % 5));
    // Boxes may hang over the frame's edge: the largest x, 1199, plus a width of 160 reaches 1359
    // on a 1280-pixel frame.
    label.box = {static_cast<float>(Next(rng) % 1200), static_cast<float>(Next(rng) % 690), 160,
                 40};
    scene.labels.push_back(label);
  }
  return scene;
}

// Warm-up and measured frames both go through here, so they issue the same calls in the same
// order, sprites before labels.
void DrawScene(RenderDevice& device, const Scene& scene) {
  device.BeginFrame(Color(0.2f, 0.4f, 0.2f));
  for (const SpriteDraw& s : scene.sprites) device.DrawSprite(s);
  for (const Scene::Label& l : scene.labels) device.DrawText(l.text, l.box, l.style);
  device.EndFrame();
}

// Creates a device of its own for each run, warms it with two frames, then times further frames of
// the same scene. Building the scene and warming up stay outside the timed loop.
void RunFrames(benchmark::State& state, RenderBackend backend, int sprites, int labels,
               int rotatedPercent, int tintedPercent) {
  RenderDeviceDef def;
  def.backend = backend;
  def.width = 1280;
  def.height = 720;
  def.contentDir = "";
  std::string error;
  std::unique_ptr<RenderDevice> device = RenderDevice::Create(def, &error);
  if (!device) {
    // The error must be reported and the function left before the timing loop starts.
    state.SkipWithError(error.c_str());
    return;
  }
  Scene scene = MakeScene(*device, sprites, labels, rotatedPercent, tintedPercent);
  DrawScene(*device, scene);
  DrawScene(*device, scene);
  // Copies of the counters as they stand after warm-up; the misses reported below are the
  // difference from these.
  const TextureCacheStats textures = device->textureStats();
  const GlyphCacheStats glyphs = device->glyphStats();
  for (auto _ : state) DrawScene(*device, scene);
  // Sprites, glyphs and draw calls describe the last frame alone, not a sum over the iterations.
  const RenderStats& last = device->lastFrameStats();
  state.counters["sprites"] = last.sprites;
  state.counters["glyphs"] = last.glyphs;
  state.counters["draw_calls"] = last.drawCalls;
  state.counters["texture_misses_after_warmup"] =
      static_cast<double>(device->textureStats().misses - textures.misses);
  state.counters["glyph_misses_after_warmup"] =
      static_cast<double>(device->glyphStats().misses - glyphs.misses);
  state.counters["textures"] = static_cast<double>(device->textureStats().textures);
  // kIsRate divides the count by the measured time, so 500 frames in 2 seconds read as 250.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
}

// The full load; args: percent of sprites turned, percent tinted. Half the sprites face
// left (flipped). SDL's software renderer pays most for turned sprites (a rotated copy
// each) and tinted ones (a per-pixel modulating blit).
void BM_SoftwareFrame(benchmark::State& state) {
  RunFrames(state, RenderBackend::Offscreen, 2000, 200, static_cast<int>(state.range(0)),
            static_cast<int>(state.range(1)));
}
// The first two rows share one layout and differ only in colour, so their gap is the cost of
// tinting. The third adds turned sprites, which also changes the layout.
BENCHMARK(BM_SoftwareFrame)
    ->ArgNames({"turned%", "tinted%"})
    ->Args({0, 0})
    ->Args({0, 25})
    ->Args({25, 25})
    ->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameSpritesOnly(benchmark::State& state) {
  RunFrames(state, RenderBackend::Offscreen, 2000, 0, 0, 0);
}
BENCHMARK(BM_SoftwareFrameSpritesOnly)->Unit(benchmark::kMillisecond);

// With no sprites to consume draws, the labels start at the seed, so their texts and places differ
// from those of the full load.
void BM_SoftwareFrameTextOnly(benchmark::State& state) {
  RunFrames(state, RenderBackend::Offscreen, 0, 200, 0, 0);
}
BENCHMARK(BM_SoftwareFrameTextOnly)->Unit(benchmark::kMillisecond);

// The bookkeeping alone: what a headless run pays per frame.
void BM_NullFrame(benchmark::State& state) {
  RunFrames(state, RenderBackend::Null, 2000, 200, 25, 25);
}
// Carries the same scene as the 25/25 row of BM_SoftwareFrame, but reports in microseconds where
// that one uses milliseconds.
BENCHMARK(BM_NullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
