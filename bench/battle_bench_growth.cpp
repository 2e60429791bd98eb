// How the battle's fixed step and frame grow with the crowd: the battle of
// battle_bench_scene.h at 150, 300, 600, 1,200 and 2,400 enemies (towers, road and
// projectiles growing with them), timed per enemy. Linear growth keeps the cost per enemy
// flat; the target is at most 1.3 times the cost at 150 for 2,400.
//
// Each size is its own benchmark (counters step_us, frame_us and their per-enemy figures,
// medians over the iterations); when all have run, a table gives the per-enemy figures
// and their growth against the smallest size run. WARDLINE_BENCH_ITERATIONS=N runs N
// iterations per size instead of 300.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "battle_bench_scene.h"

namespace wl::bench {
namespace {

struct Row {
  double stepUs = 0, frameUs = 0;
};
std::map<int, Row>& Results() {
  static std::map<int, Row> rows;
  return rows;
}

void BM_BattleGrowth(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  Battle battle(enemies);
  battle.WarmUp();
  std::vector<double> steps, frames;
  for (auto _ : state) {
    auto f0 = Clock::now();
    battle.TopUpShots();
    battle.engine.Frame(kStep);
    auto f1 = Clock::now();
    steps.push_back(battle.LastStep());
    frames.push_back(std::chrono::duration<double>(f1 - f0).count());
    state.SetIterationTime(steps.back());
  }
  Row& row = Results()[enemies];
  row.stepUs = Median(steps) * 1e6;
  row.frameUs = Median(frames) * 1e6;
  state.counters["step_us"] = row.stepUs;
  state.counters["frame_us"] = row.frameUs;
  state.counters["step_per_enemy_us"] = row.stepUs / enemies;
  state.counters["frame_per_enemy_us"] = row.frameUs / enemies;
  state.counters["towers"] = static_cast<double>(battle.towers.size());
  state.counters["projectiles"] = static_cast<double>(battle.Projectiles());
  state.counters["rss_mb"] = PeakRssMb();
}

void PrintTable() {
  const std::map<int, Row>& rows = Results();
  if (rows.empty()) return;
  const int base = rows.begin()->first;
  const Row& first = rows.begin()->second;
  std::printf("\n%8s %10s %14s %8s %10s %15s %8s\n", "enemies", "step_us", "step/enemy_us",
              "growth", "frame_us", "frame/enemy_us", "growth");
  for (const auto& [n, r] : rows) {
    const double step = r.stepUs / n, frame = r.frameUs / n;
    std::printf("%8d %10.0f %14.3f %7.2fx %10.0f %15.3f %7.2fx\n", n, r.stepUs, step,
                step / (first.stepUs / base), r.frameUs, frame, frame / (first.frameUs / base));
  }
}

int Iterations() {
  const char* env = std::getenv("WARDLINE_BENCH_ITERATIONS");
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 300;
}

[[maybe_unused]] const auto* kRegisteredBench =
    benchmark::RegisterBenchmark("BM_BattleGrowth", BM_BattleGrowth)
        ->Arg(150)
        ->Arg(300)
        ->Arg(600)
        ->Arg(1200)
        ->Arg(2400)
        ->Iterations(Iterations())
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  wl::bench::PrintTable();
  benchmark::Shutdown();
  return 0;
}
