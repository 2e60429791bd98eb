// The heavy battle (heavy_battle.h: 600 enemies, 40 towers, some 470 projectiles in flight:
// 300 topped up, the rest the towers' own) against a raw Box2D world of the same colliders.
//
// Each iteration runs one frame of one fixed step, as the game does at 50 steps a second:
//   step_us   the fixed step alone: starts of new components, every FixedUpdate (movers,
//             AI states, attack cooldowns, projectile flight), fixed-step routines, the
//             physics step and its trigger reports to the sensors, flames and balls;
//   frame_us  the whole frame around it (adds Update: particles, draw order, health bars,
//             skeleton posing; shot release, tweens, destruction), plus the volley top-up;
//   raw_box2d_us  a plain Box2D world holding exactly the colliders the engine steps (every
//             collider on a layer that touches some layer; the tap areas, which touch
//             nothing, are left out as the engine leaves them out), each a sensor body with
//             its shape and the layer rules as category and mask bits, every body placed
//             where its collider is now and the world stepped with a zero time step (sensor
//             contacts found and tested, no solver): the physics step alone of a naive
//             Box2D game, without any game work;
//   ratio     step_us / raw_box2d_us (target at most 1). Figures are medians.
// WARDLINE_BENCH_ITERATIONS=N in the environment runs N iterations instead of 1000 (a few
// suffice under callgrind: `--toggle-collect='*EngineFrame*' --toggle-collect='*RawStep*'`
// counts the measured frames and raw steps alone, without the set-up, the warm-up and the
// untimed bookkeeping between them).
// Counters also give the live enemies, towers, projectiles, colliders (stepped and all),
// touching pairs and the peak resident memory. The growth of the step with the crowd is
// frame_bench's BM_FramePerEnemy table.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "heavy_battle.h"
#include "platform/core/layer_mask.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace wl::bench {
namespace {

struct Placed {
  ColliderShape shape;
  int layer;
  Ref<Collider2D> collider;
};

// Whether the engine's physics step takes colliders on `layer` in: the layer touches some
// layer (layers outside the table touch every layer).
bool Stepped(int layer, const PhysicsWorld& rules) {
  for (int other = 0; other < LayerMask::kLayerCount; ++other)
    if (!rules.GetIgnoreLayerCollision(layer, other)) return true;
  return false;
}

std::vector<Placed> SteppedColliders(const PhysicsWorld& rules) {
  std::vector<Placed> out;
  for (Collider2D* c : FindObjectsOfType<Collider2D>())
    if (c->inPhysicsWorld() && Stepped(c->gameObject()->layer, rules))
      out.push_back({c->WorldShape(), c->gameObject()->layer, c});
  return out;
}

// The raw side: a sensor body per stepped collider, put where it is.
struct RawWorld {
  const PhysicsWorld& rules;
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> bodies;
  struct Place {
    b2Vec2 at;
    float angle;
  };
  std::vector<Place> places;
  std::vector<Placed> sources;  // the battle collider each body follows

  explicit RawWorld(const PhysicsWorld& r) : rules(r), sources(SteppedColliders(r)) {
    world.SetContinuousPhysics(false);
    for (const Placed& p : sources) {
      const ColliderShape& s = p.shape;
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.gravityScale = 0;
      bd.fixedRotation = true;
      bd.position.Set(s.center.x, s.center.y);
      bd.angle = s.angle;
      b2Body* body = world.CreateBody(&bd);
      b2CircleShape circle;
      b2PolygonShape box;
      b2FixtureDef fd;
      if (s.kind == ColliderShape::Kind::Circle) {
        circle.m_radius = s.radius;
        fd.shape = &circle;
      } else {
        box.SetAsBox(std::max(s.halfExtents.x, 0.001f), std::max(s.halfExtents.y, 0.001f));
        fd.shape = &box;
      }
      fd.isSensor = true;
      fd.density = 0;
      // Box2D has 16 category bits; the game's layers all fit.
      int layer = std::clamp(p.layer, 0, 15);
      fd.filter.categoryBits = static_cast<uint16_t>(1u << layer);
      uint16_t mask = 0;
      for (int other = 0; other < 16; ++other)
        if (!rules.GetIgnoreLayerCollision(layer, other)) mask |= static_cast<uint16_t>(1u << other);
      fd.filter.maskBits = mask;
      body->CreateFixture(&fd);
      bodies.push_back(body);
    }
    places.resize(bodies.size());
  }
  // Each body follows its collider; one whose collider is gone takes a new collider of its
  // layer (a shot fired since), else stays where it is.
  void Follow() {
    std::vector<Placed> now = SteppedColliders(rules);
    std::vector<bool> taken(now.size(), false);
    std::unordered_map<const Collider2D*, size_t> index;
    for (size_t i = 0; i < now.size(); ++i) index[now[i].collider.get()] = i;
    for (Placed& p : sources)
      if (auto it = index.find(p.collider.get()); p.collider && it != index.end()) taken[it->second] = true;
    for (size_t b = 0; b < sources.size(); ++b) {
      Placed& p = sources[b];
      if (!p.collider || !index.count(p.collider.get())) {
        for (size_t k = 0; k < now.size(); ++k)
          if (!taken[k] && now[k].layer == p.layer) {
            p.collider = now[k].collider;
            taken[k] = true;
            break;
          }
      }
      if (Collider2D* c = p.collider.get()) {
        ColliderShape s = c->WorldShape();
        places[b] = {b2Vec2(s.center.x, s.center.y), s.angle};
      }
    }
  }
};

struct Timings {
  std::vector<double> steps, frames, raws;
};

// The measured parts, out of line so callgrind can count each alone.
[[gnu::noinline]] void EngineFrame(HeavyBattle& battle) {
  battle.Frame();
}

[[gnu::noinline]] void RawStep(RawWorld& raw) {
  for (size_t i = 0; i < raw.bodies.size(); ++i) {
    raw.bodies[i]->SetTransform(raw.places[i].at, raw.places[i].angle);
    raw.bodies[i]->SetAwake(true);
  }
  raw.world.Step(0.0f, 1, 1);
}

void MeasuredIteration(HeavyBattle& battle, RawWorld& raw, Timings& t) {
  auto f0 = BenchClock::now();
  EngineFrame(battle);
  auto f1 = BenchClock::now();
  // The raw world's bodies go where the battle's colliders are now (untimed bookkeeping).
  raw.Follow();
  auto r0 = BenchClock::now();
  RawStep(raw);
  auto r1 = BenchClock::now();
  t.steps.push_back(std::chrono::duration<double>(battle.clock->stepEnd - battle.clock->frameStart).count());
  t.frames.push_back(std::chrono::duration<double>(f1 - f0).count());
  t.raws.push_back(std::chrono::duration<double>(r1 - r0).count());
}

void BM_HeavyBattleStep(benchmark::State& state) {
  HeavyBattle battle;
  battle.WarmUp();
  PhysicsWorld* physics = battle.engine.GetSystem<PhysicsWorld>();
  RawWorld raw(*physics);
  Timings t;
  for (auto _ : state) {
    MeasuredIteration(battle, raw, t);
    state.SetIterationTime(t.steps.back());
  }
  double step = Median(t.steps), frame = Median(t.frames), rawStep = Median(t.raws);
  std::vector<double> sorted = t.steps;
  std::sort(sorted.begin(), sorted.end());
  state.counters["step_us"] = step * 1e6;
  state.counters["step_min_us"] = Min(t.steps) * 1e6;
  state.counters["raw_min_us"] = Min(t.raws) * 1e6;
  state.counters["step_p90_us"] = sorted.empty() ? 0 : sorted[sorted.size() * 9 / 10] * 1e6;
  state.counters["frame_us"] = frame * 1e6;
  state.counters["raw_box2d_us"] = rawStep * 1e6;
  state.counters["ratio"] = rawStep > 0 ? step / rawStep : 0;
  state.counters["enemies"] = battle.Enemies();
  state.counters["towers"] = static_cast<double>(battle.towers.size());
  state.counters["projectiles"] = static_cast<double>(battle.Projectiles());
  state.counters["colliders"] = physics->colliderCount();
  state.counters["stepped"] = static_cast<double>(raw.bodies.size());
  state.counters["touching"] = physics->touchingPairCount();
  state.counters["rss_mb"] = PeakRssMb();
}

[[maybe_unused]] const auto* kRegisteredBench =
    benchmark::RegisterBenchmark("BM_HeavyBattleStep", BM_HeavyBattleStep)
        ->Iterations(Iterations(1000))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl::bench

BENCHMARK_MAIN();
