// One fixed physics step with N moving trigger circles, against a raw Box2D world with the
// same bodies moved the same way, timed in the same loop so both see the same machine.
//
//   engine: transforms moved, then PhysicsWorld::FixedStep (places bodies from transforms,
//           steps Box2D, reports Enter/Stay/Exit to components; one object in ten carries
//           a component that counts its reports);
//   raw:    positions moved, SetTransform + SetAwake on every body, b2World::Step with a
//           contact listener that counts begins and ends. Same world settings, body and
//           fixture definitions as the engine's.
// Counters: engine_us and raw_box2d_us per step, ratio = engine / raw (target <= 1.5),
// touching = pairs touching at the end.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_world.h"

namespace wl {
namespace {

constexpr float kStep = 0.02f;

struct Mover {
  Vector2 p, v;
  float radius;
};

// Radii 0.25..0.75 at a density where each circle touches about two others on average,
// speeds 0.5..2 units per second: units, projectiles and ranges of a busy battle.
std::vector<Mover> MakeMovers(int n, float& side) {
  side = std::sqrt(1.64f * static_cast<float>(n));
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> pos(0, side), rad(0.25f, 0.75f), speed(0.5f, 2.0f),
      angle(0, 2 * kPi);
  std::vector<Mover> out(static_cast<size_t>(n));
  for (Mover& m : out) {
    m.p = {pos(rng), pos(rng)};
    float a = angle(rng), s = speed(rng);
    m.v = {std::cos(a) * s, std::sin(a) * s};
    m.radius = rad(rng);
  }
  return out;
}

void Move(std::vector<Mover>& movers, float side) {
  for (Mover& m : movers) {
    m.p += m.v * kStep;
    if (m.p.x < 0 || m.p.x > side) m.v.x = -m.v.x;
    if (m.p.y < 0 || m.p.y > side) m.v.y = -m.v.y;
  }
}

class ReportCounter : public Component {
 public:
  long enters = 0, stays = 0, exits = 0;

 protected:
  void OnTriggerEnter2D(Collider2D*) override { ++enters; }
  void OnTriggerStay2D(Collider2D*) override { ++stays; }
  void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

struct CountingListener : b2ContactListener {
  long begins = 0, ends = 0;
  void BeginContact(b2Contact*) override { ++begins; }
  void EndContact(b2Contact*) override { ++ends; }
};

struct EngineSide {
  Engine engine;
  PhysicsWorld* physics = nullptr;
  std::vector<Mover> movers;
  std::vector<Transform*> transforms;

  EngineSide(const std::vector<Mover>& start) : movers(start) {
    physics = engine.GetSystem<PhysicsWorld>();
    for (size_t i = 0; i < movers.size(); ++i) {
      GameObject* go = engine.world().CreateObject("Mover");
      go->transform()->SetPosition(movers[i].p);
      go->AddComponent<CircleCollider2D>()->radius = movers[i].radius;
      if (i % 10 == 0) go->AddComponent<ReportCounter>();
      transforms.push_back(go->transform());
    }
  }
  void Step(float side) {
    Move(movers, side);
    for (size_t i = 0; i < movers.size(); ++i) transforms[i]->SetPosition(movers[i].p);
    physics->FixedStep(kStep);
  }
};

struct RawSide {
  b2World world{b2Vec2(0, 0)};
  CountingListener listener;
  std::vector<Mover> movers;
  std::vector<b2Body*> bodies;

  RawSide(const std::vector<Mover>& start) : movers(start) {
    world.SetContactListener(&listener);
    world.SetContinuousPhysics(false);
    for (const Mover& m : movers) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.gravityScale = 0;
      bd.fixedRotation = true;
      bd.position.Set(m.p.x, m.p.y);
      b2Body* body = world.CreateBody(&bd);
      b2CircleShape circle;
      circle.m_radius = m.radius;
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.isSensor = true;
      fd.density = 0;
      body->CreateFixture(&fd);
      bodies.push_back(body);
    }
  }
  void Step(float side) {
    Move(movers, side);
    for (size_t i = 0; i < movers.size(); ++i) {
      bodies[i]->SetTransform(b2Vec2(movers[i].p.x, movers[i].p.y), 0);
      bodies[i]->SetAwake(true);
    }
    // As the engine steps its sensor world: a zero time step finds and tests contacts and
    // skips the solver, which sensor bodies placed by hand do not need.
    world.Step(0.0f, 1, 1);
  }
};

void BM_FixedStepVersusRawBox2D(benchmark::State& state) {
  float side = 0;
  std::vector<Mover> start = MakeMovers(static_cast<int>(state.range(0)), side);
  EngineSide engineSide(start);
  RawSide raw(start);
  for (int i = 0; i < 50; ++i) {  // contacts settle into their steady mix
    engineSide.Step(side);
    raw.Step(side);
  }
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engineSide.Step(side);
    auto t1 = Clock::now();
    raw.Step(side);
    auto t2 = Clock::now();
    double e = std::chrono::duration<double>(t1 - t0).count();
    engineSeconds += e;
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(e);
  }
  double steps = static_cast<double>(state.iterations());
  state.counters["engine_us"] = engineSeconds / steps * 1e6;
  state.counters["raw_box2d_us"] = rawSeconds / steps * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
  state.counters["touching"] = engineSide.physics->touchingPairCount();
}
BENCHMARK(BM_FixedStepVersusRawBox2D)->Arg(1000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
