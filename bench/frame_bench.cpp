// The whole headless frame of a heavy battle next to its own fixed step, in the same run:
//   BM_HeavyBattleFrame    the crowded battle (600 enemies, 40 towers, ~300 projectiles),
//                          one fixed step per frame as at 50 steps a second;
//     step_us   the fixed step alone (starts, FixedUpdate, fixed routines, physics, triggers);
//     frame_us  the whole engine frame around it (input, Update, routines, tweens,
//               LateUpdate, destruction, layout, the renderer's headless pass);
//     ratio     frame_us / step_us (target: at most 1.3);
//   BM_FramePerEnemy/N     the same battle at N enemies with the same density (a longer
//                          road, more towers and shots): step and frame cost per enemy.
//                          The table printed at the end divides each by the cost at 150
//                          (linear growth keeps the factor near 1; target: at most 1.3).
// Figures are medians over the iterations, with the minimum beside them. The volleys that
// keep the projectiles topped up are fired between frames, outside the timing.
// WARDLINE_BENCH_ITERATIONS=N runs N iterations instead of the defaults; under callgrind
// `--toggle-collect='*MeasuredFrame*'` counts the measured frames alone.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "heavy_battle.h"

namespace wl::bench {
namespace {

struct Sample {
  std::vector<double> steps, frames;
};

// One measured frame; kept out of line so callgrind can count it alone.
[[gnu::noinline]] void MeasuredFrame(HeavyBattle& battle, Sample& s) {
  battle.TopUpShots();
  auto f0 = BenchClock::now();
  battle.engine.Frame(kStep);
  auto f1 = BenchClock::now();
  s.steps.push_back(std::chrono::duration<double>(battle.clock->stepEnd - battle.clock->frameStart).count());
  s.frames.push_back(std::chrono::duration<double>(f1 - f0).count());
}

void Report(benchmark::State& state, const Sample& s) {
  const double step = Median(s.steps), frame = Median(s.frames);
  state.counters["step_us"] = step * 1e6;
  state.counters["step_min_us"] = Min(s.steps) * 1e6;
  state.counters["frame_us"] = frame * 1e6;
  state.counters["frame_min_us"] = Min(s.frames) * 1e6;
  state.counters["ratio"] = step > 0 ? frame / step : 0;
}

void BM_HeavyBattleFrame(benchmark::State& state) {
  HeavyBattle battle;
  battle.WarmUp();
  Sample s;
  for (auto _ : state) {
    MeasuredFrame(battle, s);
    state.SetIterationTime(s.frames.back());
  }
  Report(state, s);
  state.counters["enemies"] = battle.Enemies();
  state.counters["projectiles"] = battle.Projectiles();
  state.counters["objects"] = static_cast<double>(battle.engine.world().objects().size());
  state.counters["rss_mb"] = PeakRssMb();
}

struct PerEnemy {
  double step, frame;
};
std::map<int, PerEnemy>& Table() {
  static std::map<int, PerEnemy> table;
  return table;
}

void BM_FramePerEnemy(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  HeavyBattle battle(BattleSize::Scaled(enemies));
  battle.WarmUp();
  Sample s;
  for (auto _ : state) {
    MeasuredFrame(battle, s);
    state.SetIterationTime(s.frames.back());
  }
  Report(state, s);
  PerEnemy p{Median(s.steps) * 1e6 / enemies, Median(s.frames) * 1e6 / enemies};
  state.counters["step_per_enemy_us"] = p.step;
  state.counters["frame_per_enemy_us"] = p.frame;
  Table()[enemies] = p;
}

void PrintTable() {
  const auto& table = Table();
  if (table.empty()) return;
  const PerEnemy base = table.begin()->second;
  std::printf("\n%8s %18s %8s %19s %8s\n", "enemies", "step us/enemy", "x first", "frame us/enemy", "x first");
  for (const auto& [n, p] : table)
    std::printf("%8d %18.2f %8.2f %19.2f %8.2f\n", n, p.step, base.step > 0 ? p.step / base.step : 0,
                p.frame, base.frame > 0 ? p.frame / base.frame : 0);
}

[[maybe_unused]] const auto* kHeavy = benchmark::RegisterBenchmark("BM_HeavyBattleFrame", BM_HeavyBattleFrame)
                                          ->Iterations(Iterations(1000))
                                          ->UseManualTime()
                                          ->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const auto* kPerEnemy = benchmark::RegisterBenchmark("BM_FramePerEnemy", BM_FramePerEnemy)
                                             ->Arg(150)->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)
                                             ->Iterations(Iterations(300))
                                             ->UseManualTime()
                                             ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wl::bench::PrintTable();
  return 0;
}
