// The event bus against the plainest alternative: one trigger to ten listeners, next to a
// loop over ten std::function objects doing the same work. Reports allocations per trigger
// (the bus must make none) and the time ratio (target: at most 2x).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/engine.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocator; the pairing with free is deliberate.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace wl {
namespace {

int g_sink = 0;

class Counter : public Component {
 public:
  void Hear(GameObject*, const Text& p, const Text&) { g_sink += p ? static_cast<int>(p->size()) : 1; }
};

constexpr int kListeners = 10;
constexpr int kBatch = 100;

// Batches are separate functions so an instruction counter (valgrind --tool=callgrind) can
// compare the two paths exactly, free of the timing noise of a busy machine.
[[gnu::noinline]] void BusBatch(const Text& param) {
  for (int i = 0; i < kBatch; ++i) EventManager::TriggerEvent("UnitKilled", nullptr, param, std::nullopt);
}
using Handlers = std::vector<std::function<void(GameObject*, const Text&, const Text&)>>;
[[gnu::noinline]] void PlainBatch(const Handlers& handlers, const Text& param) {
  for (int i = 0; i < kBatch; ++i)
    for (auto& h : handlers) h(nullptr, param, std::nullopt);
}

// No content: nothing loads in the background while allocations are counted.
EngineConfig Quiet() {
  EngineConfig c;
  c.contentDir = "/nonexistent";
  return c;
}

void BM_BusTriggerTenListeners(benchmark::State& state) {
  Engine engine(Quiet());
  engine.world().CreateObject("Bus")->AddComponent<EventManager>();
  for (int i = 0; i < kListeners; ++i) {
    auto* c = engine.world().CreateObject("L")->AddComponent<Counter>();
    EventManager::StartListening("UnitKilled", c, &Counter::Hear);
  }
  // The sender's own text is made once, outside the measured trigger.
  const Text param = std::string("12");
  // Counted over a plain loop: the benchmark framework allocates inside its own loop.
  constexpr int kCounted = 10000;
  long before = g_allocations.load();
  for (int i = 0; i < kCounted; ++i) EventManager::TriggerEvent("UnitKilled", nullptr, param, std::nullopt);
  long allocations = g_allocations.load() - before;
  for (auto _ : state) {
    BusBatch(param);
    benchmark::DoNotOptimize(g_sink);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["allocs_per_trigger"] =
      benchmark::Counter(static_cast<double>(allocations) / kCounted);
}
BENCHMARK(BM_BusTriggerTenListeners);

void BM_PlainStdFunctionLoop(benchmark::State& state) {
  Engine engine(Quiet());
  std::vector<Counter*> receivers;
  for (int i = 0; i < kListeners; ++i)
    receivers.push_back(engine.world().CreateObject("L")->AddComponent<Counter>());
  Handlers handlers;
  for (Counter* c : receivers)
    handlers.emplace_back([c](GameObject* s, const Text& p, const Text& p2) { c->Hear(s, p, p2); });
  const Text param = std::string("12");
  for (auto _ : state) {
    PlainBatch(handlers, param);
    benchmark::DoNotOptimize(g_sink);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PlainStdFunctionLoop);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
