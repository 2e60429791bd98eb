// Drawn frames in a window, next to a sprite anchor drawn by the same SDL renderer in the
// same run (SDL's software renderer unless SDL_RENDER_DRIVER says otherwise; no vsync):
//   BM_Map1Busy/W/H      Map1 with towers on its building places and enemies walking its road,
//                        drawn at W × H;
//   BM_MenuIdle/W/H      the main menu, untouched;
//   BM_SpriteAnchor/W/H  the anchor: as many sprites as the battle drew, of the same mean
//                        area (so the same pixels), clear + draw + present, and its empty
//                        frame (clear + present).
// Counters: frame_ms (median) and frame_min_ms; the battle's sprites and mean side; the
// anchor's empty_ms. The table at the end gives battle / anchor and menu / empty (targets:
// at most 2, and the battle at most 8 ms at 1920 × 1080).
// Needs a display (run under xvfb-run); without one every benchmark is skipped.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "heavy_battle.h"
#include "combat/damage_taker.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/render_system.h"

namespace wl::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmUp = 120;

bool HasDisplay() {
  const char* d = std::getenv("DISPLAY");
  return (d && *d) || std::getenv("WAYLAND_DISPLAY");
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Drawn {
  double frameMs = 0, minMs = 0;
  int sprites = 0;
  double side = 0;
};
std::map<std::pair<int, int>, Drawn>& Battles() {
  static std::map<std::pair<int, int>, Drawn> m;
  return m;
}
std::map<std::pair<int, int>, Drawn>& Menus() {
  static std::map<std::pair<int, int>, Drawn> m;
  return m;
}
std::map<std::pair<int, int>, std::pair<Drawn, Drawn>>& Anchors() {  // sprites, empty
  static std::map<std::pair<int, int>, std::pair<Drawn, Drawn>> m;
  return m;
}

EngineConfig WindowConfig(int w, int h) {
  EngineConfig c = HeavyBattle::DefaultConfig();
  c.video = VideoMode::Window;
  c.width = w;
  c.height = h;
  c.dataDir = "";  // nothing kept on disk
  return c;
}

// Times engine frames of 1/60 s; the device's counters of the last one describe the load.
Drawn TimeFrames(benchmark::State& state, Engine& engine) {
  for (int i = 0; i < kWarmUp; ++i) engine.Frame(1.0f / 60);
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engine.Frame(1.0f / 60);
    double ms = Ms(Clock::now() - t0);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  Drawn d;
  d.frameMs = Median(times);
  d.minMs = Min(times);
  RenderDevice& device = engine.GetSystem<RenderSystem>()->device();
  const RenderStats& s = device.lastFrameStats();
  d.sprites = s.sprites - s.culled;
  d.side = d.sprites > 0 ? std::sqrt(s.spriteArea / s.sprites) : 0;
  state.counters["frame_ms"] = d.frameMs;
  state.counters["frame_min_ms"] = d.minMs;
  state.counters["sprites"] = d.sprites;
  state.counters["mean_side_px"] = d.side;
  return d;
}

bool OpenOrSkip(benchmark::State& state, Engine& engine) {
  RenderSystem* r = engine.GetSystem<RenderSystem>();
  if (!r || !r->deviceError().empty() || r->device().backend() != RenderBackend::Window) {
    state.SkipWithError(("no window: " + (r ? r->deviceError() : std::string("no renderer"))).c_str());
    return false;
  }
  return true;
}

void BM_Map1Busy(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  if (!HasDisplay()) return state.SkipWithError("no display");
  Engine engine(WindowConfig(w, h));
  if (!OpenOrSkip(state, engine)) return;
  // The menu makes the player's records the battle needs, then the battle opens on top.
  engine.world().LoadSceneNow("MainMenu", LoadSceneMode::Single);
  engine.Advance(0.5f);
  engine.world().LoadSceneNow("Map1", LoadSceneMode::Single);
  engine.Advance(0.5f);
  const char* towers[] = {"ballista_3", "cannon_2", "fire_3", "light_2", "ice_3", "cannon_3", "ballista_2", "fire_1"};
  for (int i = 1; i <= 8; ++i)
    if (GameObject* place = GameObject::Find("Place" + std::to_string(i)))
      Instantiate(Resources::LoadTemplate(std::string("templates/towers/") + towers[i - 1]),
                  place->transform()->position(), 0.0f);
  // Enemies spread along the road (its waypoints), too tough to fall while measured.
  const Vector2 road[] = {{-7.0f, 3.0f}, {-5.2f, 2.0f}, {-4.8f, -0.8f}, {-3.4f, -2.6f}, {-0.4f, -2.9f},
                          {1.4f, -1.6f}, {1.8f, 1.2f},  {3.4f, 3.0f},   {6.2f, 3.2f},   {7.8f, 2.0f},
                          {8.0f, -1.4f}, {9.0f, -3.0f}};
  const char* kinds[] = {"goblin", "orc_grunt", "wolf", "armoured_orc", "berserker", "bat"};
  for (int i = 0; i < 24; ++i) {
    Vector2 a = road[i % 12], b = road[(i + 1) % 12];
    Vector2 at = Vector2::Lerp(a, b, 0.5f * static_cast<float>(i / 12));
    GameObject* e = Instantiate(Resources::LoadTemplate(std::string("templates/enemies/") + kinds[i % 6]),
                                Vector3{at.x, at.y, 0}, 0.0f);
    if (auto* health = e ? e->GetComponent<DamageTaker>() : nullptr)
      health->hitpoints = health->currentHitpoints = 1000000000;
  }
  Battles()[{w, h}] = TimeFrames(state, engine);
}

void BM_MenuIdle(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  if (!HasDisplay()) return state.SkipWithError("no display");
  Engine engine(WindowConfig(w, h));
  if (!OpenOrSkip(state, engine)) return;
  engine.world().LoadSceneNow("MainMenu", LoadSceneMode::Single);
  Menus()[{w, h}] = TimeFrames(state, engine);
}

// The anchor: a plain SDL program, as SDL's own sprite test draws.
void BM_SpriteAnchor(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  if (!HasDisplay()) return state.SkipWithError("no display");
  auto it = Battles().find({w, h});
  const int count = it != Battles().end() ? it->second.sprites : 300;
  const int side = std::max(1, static_cast<int>(std::lround(it != Battles().end() ? it->second.side : 64)));
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return state.SkipWithError(SDL_GetError());
  }
  // A soft round sprite with an alpha edge, blended as the game's art is.
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
      Uint8 a = dx * dx + dy * dy <= 1 ? 255 : 0;
      static_cast<Uint32*>(pic->pixels)[y * pic->pitch / 4 + x] = (Uint32{a} << 24) | 0x00C08040u;
    }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, pic);
  SDL_FreeSurface(pic);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  std::vector<SDL_FRect> sprites(static_cast<size_t>(count));
  std::vector<SDL_FPoint> velocity(sprites.size());
  uint32_t seed = 7;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (size_t i = 0; i < sprites.size(); ++i) {
    sprites[i] = {static_cast<float>(next() % static_cast<uint32_t>(std::max(1, w - side))),
                  static_cast<float>(next() % static_cast<uint32_t>(std::max(1, h - side))),
                  static_cast<float>(side), static_cast<float>(side)};
    velocity[i] = {static_cast<float>(next() % 5) - 2, static_cast<float>(next() % 5) - 2};
  }
  auto frame = [&](bool draw) {
    SDL_SetRenderDrawColor(renderer, 0xA0, 0xA0, 0xA0, 0xFF);
    SDL_RenderClear(renderer);
    if (draw)
      for (size_t i = 0; i < sprites.size(); ++i) {
        SDL_FRect& r = sprites[i];
        r.x += velocity[i].x, r.y += velocity[i].y;
        if (r.x < 0 || r.x + r.w > w) velocity[i].x = -velocity[i].x;
        if (r.y < 0 || r.y + r.h > h) velocity[i].y = -velocity[i].y;
        SDL_RenderCopyF(renderer, tex, nullptr, &r);
      }
    SDL_RenderPresent(renderer);
  };
  auto timed = [&](bool draw, std::vector<double>& out) {
    for (int i = 0; i < kWarmUp; ++i) frame(draw);
    for (int i = 0; i < 300; ++i) {
      auto t0 = Clock::now();
      frame(draw);
      out.push_back(Ms(Clock::now() - t0));
    }
  };
  std::vector<double> full, empty;
  timed(false, empty);
  for (auto _ : state) {
    auto t0 = Clock::now();
    frame(true);
    double ms = Ms(Clock::now() - t0);
    full.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  Drawn s{Median(full), Min(full), count, static_cast<double>(side)};
  Drawn e{Median(empty), Min(empty), 0, 0};
  state.counters["frame_ms"] = s.frameMs;
  state.counters["frame_min_ms"] = s.minMs;
  state.counters["empty_ms"] = e.frameMs;
  state.counters["empty_min_ms"] = e.minMs;
  state.counters["sprites"] = count;
  state.counters["side_px"] = side;
  Anchors()[{w, h}] = {s, e};
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({1280, 720})->Args({1920, 1080})->Iterations(Iterations(300))->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Battles first: the anchor takes their sprite counts and sizes.
[[maybe_unused]] const auto* kBattle = benchmark::RegisterBenchmark("BM_Map1Busy", BM_Map1Busy)->Apply(Sizes);
[[maybe_unused]] const auto* kMenu = benchmark::RegisterBenchmark("BM_MenuIdle", BM_MenuIdle)->Apply(Sizes);
[[maybe_unused]] const auto* kAnchor = benchmark::RegisterBenchmark("BM_SpriteAnchor", BM_SpriteAnchor)->Apply(Sizes);

void PrintTable() {
  if (Anchors().empty()) return;
  std::printf("\n%-10s %10s %10s %8s %10s %10s %8s\n", "size", "battle ms", "anchor ms", "ratio", "menu ms",
              "empty ms", "ratio");
  for (const auto& [size, anchor] : Anchors()) {
    const Drawn b = Battles()[size], m = Menus()[size];
    std::printf("%4dx%-5d %10.2f %10.2f %8.2f %10.2f %10.2f %8.2f\n", size.first, size.second, b.frameMs,
                anchor.first.frameMs, anchor.first.frameMs > 0 ? b.frameMs / anchor.first.frameMs : 0, m.frameMs,
                anchor.second.frameMs, anchor.second.frameMs > 0 ? m.frameMs / anchor.second.frameMs : 0);
  }
}

}  // namespace
}  // namespace wl::bench

int main(int argc, char** argv) {
  // The software renderer, as on a machine without a graphics card, for the game and the
  // anchor alike.
  setenv("SDL_RENDER_DRIVER", "software", 0);
  // Frames as fast as they go: what is measured is the drawing, not the display's pace.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wl::bench::PrintTable();
  return 0;
}
