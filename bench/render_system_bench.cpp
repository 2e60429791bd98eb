// A busy battle's picture drawn the way the game draws it: 2,000 SpriteRenderers and 200
// Labels in an engine, through the RenderSystem, at 1280 × 720 on the software renderer.
// After two warm-up frames every texture and glyph comes from the caches and a frame
// allocates nothing: texture_misses_after_warmup, glyph_misses_after_warmup and
// allocs_per_frame must read 0. BM_RenderSystemDraw times the draw alone;
// BM_EngineFrame the whole frame (layout, updates, draw).

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace {
std::atomic<long> gAllocations{0};
}

// GCC takes the replaced pair for mismatched new/free; they are this program's own pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace wl {
namespace {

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

const char* const kLabels[] = {
    "<b>Wave 3</b>", "<color=#FFD700>+15</color>", "Волна 3", "波次 3", "Gold 150",
    "<color=#FF6060>-42</color>", "<b>Золото</b> 150", "金币 150", "Lives 20", "Ballista",
};

uint32_t Next(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

float Unit(uint32_t& state) { return static_cast<float>(Next(state) % 10000) / 10000.0f; }

/// The scene: a camera 11.25 units high, sprites spread over the view at a few sizes, half
/// facing left, some turned or tinted, and labels on a 1920 × 1080 canvas.
void BuildScene(Engine& engine, int sprites, int labels, int turnedPercent, int tintedPercent) {
  RenderSystem& render = *engine.GetSystem<RenderSystem>();
  World& world = engine.world();
  GameObject* cam = world.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->orthographicSize = 5.625f;

  std::string keys[std::size(kArt)];
  for (size_t i = 0; i < std::size(kArt); ++i) {
    keys[i] = "bench:art" + std::to_string(i);
    render.device().images().AddEncoded(keys[i], kArt[i], std::char_traits<char>::length(kArt[i]));
  }
  const float scales[] = {0.6f, 0.9f, 1.2f, 1.5f};
  uint32_t rng = 12345;
  for (int s = 0; s < sprites; ++s) {
    GameObject* go = world.CreateObject("Unit");
    go->transform()->SetPosition({-10 + 20 * Unit(rng), -5.6f + 11.2f * Unit(rng), 0});
    float k = scales[Next(rng) % 4];
    go->transform()->SetLocalScale({k, k, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromPath(keys[Next(rng) % std::size(keys)]);
    sr->flipX = Next(rng) % 2 == 0;
    sr->sortingOrder = static_cast<int>(Next(rng) % 200);
    if (static_cast<int>(Next(rng) % 100) < turnedPercent)
      go->transform()->SetLocalRotation(static_cast<float>(Next(rng) % 360));
    if (static_cast<int>(Next(rng) % 100) < tintedPercent) sr->color = Color(1, 0.6f, 0.6f, 0.9f);
  }
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  for (int l = 0; l < labels; ++l) {
    GameObject* go = world.CreateObject("Label");
    go->transform()->SetParent(canvas->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {static_cast<float>(Next(rng) % 1800),
                            static_cast<float>(Next(rng) % 1040)};
    rt->sizeDelta = {240, 60};
    auto* label = go->AddComponent<Label>();
    label->text = kLabels[Next(rng) % std::size(kLabels)];
    label->fontSize = static_cast<int>(24 + 6 * (Next(rng) % 5));
    label->alignment = TextAnchor::MiddleLeft;
  }
}

EngineConfig Config(VideoMode video) {
  EngineConfig c;
  c.video = video;
  c.width = 1280;
  c.height = 720;
  c.contentDir = "";
  return c;
}

void Run(benchmark::State& state, VideoMode video, bool wholeFrame, int turned, int tinted) {
  Engine engine(Config(video));
  RenderSystem& render = *engine.GetSystem<RenderSystem>();
  if (video != VideoMode::None && !render.deviceError().empty()) {
    state.SkipWithError(render.deviceError().c_str());
    return;
  }
  BuildScene(engine, 2000, 200, turned, tinted);
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  const TextureCacheStats textures = render.device().textureStats();
  const GlyphCacheStats glyphs = render.device().glyphStats();
  // Counted apart from the timing loop, which allocates for its own bookkeeping.
  constexpr int kCounted = 10;
  const long before = gAllocations.load();
  for (int i = 0; i < kCounted; ++i) {
    if (wholeFrame) engine.Frame(1.0f / 60);
    else render.Render();
  }
  const double allocsPerFrame = static_cast<double>(gAllocations.load() - before) / kCounted;
  for (auto _ : state) {
    if (wholeFrame) engine.Frame(1.0f / 60);
    else render.Render();
  }
  const RenderStats& last = render.device().lastFrameStats();
  state.counters["sprites"] = last.sprites;
  state.counters["texts"] = last.texts;
  state.counters["glyphs"] = last.glyphs;
  state.counters["drawn_renderers"] = render.stats().drawnRenderers;
  state.counters["texture_misses_after_warmup"] =
      static_cast<double>(render.device().textureStats().misses - textures.misses);
  state.counters["glyph_misses_after_warmup"] =
      static_cast<double>(render.device().glyphStats().misses - glyphs.misses);
  state.counters["allocs_per_frame"] = allocsPerFrame;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Args: percent of sprites turned, percent tinted (the software renderer pays most for
// those: a rotated copy, a modulating blit).
void BM_RenderSystemDraw(benchmark::State& state) {
  Run(state, VideoMode::Offscreen, false, static_cast<int>(state.range(0)),
      static_cast<int>(state.range(1)));
}
BENCHMARK(BM_RenderSystemDraw)
    ->ArgNames({"turned%", "tinted%"})
    ->Args({0, 0})
    ->Args({25, 25})
    ->Unit(benchmark::kMillisecond);

void BM_EngineFrame(benchmark::State& state) { Run(state, VideoMode::Offscreen, true, 0, 0); }
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

// What a headless run pays per frame for the same scene.
void BM_EngineFrameHeadless(benchmark::State& state) { Run(state, VideoMode::None, true, 0, 0); }
BENCHMARK(BM_EngineFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
