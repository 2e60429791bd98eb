// Cost of posing and listing one skeleton per frame, and proof that a warmed-up frame
// allocates nothing (the "allocs" counter must read 0).

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/anim/skeleton_draw_list.h"
#include "platform/anim/skeleton_instance.h"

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

/// A figure the size of an authored unit: 13 bones in a tree, 11 slots, 17 keys per timeline.
std::string FigureJson() {
  std::string bones = R"({"name": "root"})";
  std::string slots, timelines;
  for (int i = 1; i < 13; ++i) {
    std::string name = "b" + std::to_string(i);
    std::string parent = i < 3 ? "root" : "b" + std::to_string(i / 2);
    bones += R"(, {"name": ")" + name + R"(", "parent": ")" + parent + R"(", "position": [0.05, 0.1], "rotation": 10})";
    if (i < 12) {
      if (!slots.empty()) slots += ", ";
      slots += R"({"name": "s)" + std::to_string(i) + R"(", "bone": ")" + name +
               R"(", "attachment": "art/part)" + std::to_string(i) + R"(", "pivot": [0.5, 0.8], "size": [0.1, 0.2]})";
    }
    std::string keys;
    for (int k = 0; k <= 16; ++k)
      keys += (k ? ", " : "") + std::string(R"({"time": )") + std::to_string(k * 0.05) +
              R"(, "value": )" + std::to_string((k % 4) * 7 - 10) + "}";
    if (!timelines.empty()) timelines += ", ";
    timelines += "\"" + name + R"(": {"rotate": [)" + keys + "]}";
  }
  return R"({"bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "animations": {"move": {"duration": 0.8, "bones": {)" +
         timelines + "}}}}";
}

void BM_SkeletonFrame(benchmark::State& state) {
  std::string error;
  auto data = SkeletonData::Parse(FigureJson(), "bench.json", error);
  if (!data) {
    state.SkipWithError(error.c_str());
    return;
  }
  SkeletonInstance skeleton(data);
  skeleton.SetAnimation("move", true);
  std::vector<SkeletonDrawItem> items;
  const Affine2 root = Affine2::FromTRS({3, 2}, 0, {-1, 1});
  BuildDrawList(skeleton, root, items);  // warm-up
  long before = gAllocations.load();
  for (auto _ : state) {
    skeleton.Update(1 / 60.0f);
    BuildDrawList(skeleton, root, items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["allocs"] = static_cast<double>(gAllocations.load() - before);
  state.counters["slots"] = static_cast<double>(items.size());
}
BENCHMARK(BM_SkeletonFrame);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
