// A heavy battle of the real content: 600 enemies walking a long winding road, 40 towers
// of every shooting kind and tier firing at them, and about 300 projectiles in flight (the
// towers' own shots, topped up by extra volleys between frames). Enemies are made too
// tough to die, so the numbers hold still while it is measured.
//
// Each iteration runs one frame of one fixed step, as the game does at 50 steps a second:
//   step_us   the fixed step alone: starts of new components, every FixedUpdate (movers,
//             AI states, attack cooldowns, projectile flight), fixed-step routines, the
//             physics step and its trigger reports to the sensors, flames and balls;
//   frame_us  the whole frame around it (adds Update: particles, draw order, health bars,
//             skeleton posing; shot release, tweens, destruction), plus the volley top-up;
//   raw_box2d_us  a raw Box2D world with as many sensor bodies, placed where the battle's
//             colliders are, stepped the same way (the physics_bench pattern);
//   ratio     step_us / raw_box2d_us. Figures are medians over the iterations.
// WARDLINE_BENCH_ITERATIONS=N in the environment runs N iterations instead of 1000 (a few
// suffice under callgrind: `valgrind --tool=callgrind --toggle-collect='*MeasuredIteration*'`
// counts the measured frames and raw steps alone, without the set-up and warm-up).
// Counters also give the live enemies, towers, projectiles, colliders, touching pairs and
// the peak resident memory.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/event_manager.h"
#include "battle/pathway.h"
#include "combat/ai_state_patrol.h"
#include "combat/damage_taker.h"
#include "combat/i_bullet.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace wl {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr int kEnemies = 600;
constexpr int kProjectiles = 300;
constexpr int kRows = 8;
constexpr float kRowGap = 3.0f;

// Marks the start and the end of each fixed step: added last, its FrameStart runs just
// before the step's first component call and its FixedStep just after the physics step.
class StepClock : public EngineSystem {
 public:
  Clock::time_point frameStart, stepEnd;
  void FrameStart() override { frameStart = Clock::now(); }
  void FixedStep(float) override { stepEnd = Clock::now(); }
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Battle {
  Engine engine;
  StepClock* clock = nullptr;
  std::vector<Vector2> road;
  std::vector<Ref<GameObject>> enemies;
  std::vector<Ref<GameObject>> towers;
  std::vector<Ref<GameObject>> shots;
  std::vector<const GameObject*> shotTemplates;
  std::mt19937 rng{2024};

  static EngineConfig Config() {
    EngineConfig c;
    c.contentDir = WARDLINE_SOURCE_DIR "/content";
    return c;
  }

  Battle() : engine(Config()) {
    engine.clock().fixedDeltaTime = kStep;
    auto stepClock = std::make_unique<StepClock>();
    clock = stepClock.get();
    engine.AddSystem(std::move(stepClock));
    engine.world().CreateObject("EventManager")->AddComponent<EventManager>();
    GameObject* camera = engine.world().CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    Pathway* path = MakeRoad();
    PlaceEnemies(path);
    PlaceTowers();
    for (const char* name : {"cannon_shell_2", "cannon_shell_3", "super_ball_2", "ballista_bolt",
                             "ballista_bolt", "ballista_heavy_bolt"})
      shotTemplates.push_back(Resources::LoadTemplate(std::string("templates/projectiles/") + name));
  }

  // A snake over a wide field: eight rows 30 units long and 3 apart, joined at alternate
  // ends (about 260 units of road, so 600 enemies walk a little over 0.4 apart, and a
  // tower's range holds some twenty of them, as on a crowded map).
  Pathway* MakeRoad() {
    for (int row = 0; row < kRows; ++row) {
      float y = -10.5f + kRowGap * static_cast<float>(row);
      bool right = row % 2 == 0;
      for (int i = 0; i <= 6; ++i) {
        float x = -15.0f + 30.0f * static_cast<float>(i) / 6;
        road.push_back({right ? x : -x, y});
      }
    }
    GameObject* go = engine.world().CreateObject("Road");
    auto* path = go->AddComponent<Pathway>();
    for (size_t i = 0; i < road.size(); ++i) {
      GameObject* w = engine.world().CreateObject("W" + std::to_string(i));
      w->transform()->SetParent(go->transform());
      w->transform()->SetPosition(road[i]);
      w->AddComponent<Waypoint>();
    }
    return path;
  }

  Vector2 AlongRoad(float t) const {  // t in [0, 1) of the road's length, walking the segments
    float total = 0;
    for (size_t i = 0; i + 1 < road.size(); ++i) total += Vector2::Distance(road[i], road[i + 1]);
    float want = t * total;
    for (size_t i = 0; i + 1 < road.size(); ++i) {
      float len = Vector2::Distance(road[i], road[i + 1]);
      if (want <= len) return Vector2::Lerp(road[i], road[i + 1], want / len);
      want -= len;
    }
    return road.back();
  }

  void PlaceEnemies(Pathway* path) {
    const char* kinds[] = {"goblin", "orc_grunt", "wolf", "armoured_orc", "goblin", "orc_grunt", "bat", "harpy"};
    std::uniform_real_distribution<float> side(-0.25f, 0.25f);
    for (int i = 0; i < kEnemies; ++i) {
      const GameObject* t = Resources::LoadTemplate(std::string("templates/enemies/") + kinds[i % 8]);
      Vector2 at = AlongRoad(static_cast<float>(i) / kEnemies);
      at.y += side(rng);
      GameObject* e = Instantiate(t, Vector3{at.x, at.y, 0}, 0.0f);
      auto* health = e->GetComponent<DamageTaker>();
      health->hitpoints = health->currentHitpoints = 1000000000;
      if (auto* patrol = e->GetComponent<AiStatePatrol>()) {
        patrol->path = path;
        patrol->loop = true;
      }
      enemies.emplace_back(e);
    }
  }

  void PlaceTowers() {
    const char* kinds[] = {"ballista", "cannon", "fire", "light", "ice"};
    for (int i = 0; i < 40; ++i) {
      std::string name = std::string(kinds[i % 5]) + "_" + std::to_string(1 + (i / 5) % 3);
      // Between the rows of the road, five to a gap, spread along it.
      int gap = i / 5 % (kRows - 1);
      float y = -10.5f + kRowGap * (static_cast<float>(gap) + 0.5f);
      float x = -13.0f + 26.0f * static_cast<float>(i % 5) / 4 + (gap % 2 ? 2.6f : 0.0f);
      GameObject* t = Instantiate(Resources::LoadTemplate("templates/towers/" + name), Vector3{x, y, 0}, 0.0f);
      towers.emplace_back(t);
    }
  }

  // Extra volleys from the towers at enemies near them, until kProjectiles are in flight.
  void TopUpShots() {
    std::erase_if(shots, [](const Ref<GameObject>& r) { return !r; });
    std::uniform_int_distribution<size_t> pickTower(0, towers.size() - 1), pickShot(0, shotTemplates.size() - 1);
    std::uniform_int_distribution<int> pickOffset(-20, 20);
    while (shots.size() < static_cast<size_t>(kProjectiles)) {
      GameObject* tower = towers[pickTower(rng)].get();
      if (!tower) break;
      Vector2 from(tower->transform()->position());
      // An enemy of the road near the tower: the one whose start index is closest, give or take.
      size_t nearest = 0;
      float best = 1e9f;
      for (size_t i = 0; i < enemies.size(); i += 7)
        if (GameObject* e = enemies[i].get()) {
          float d = (Vector2(e->transform()->position()) - from).sqrMagnitude();
          if (d < best) best = d, nearest = i;
        }
      long pick = static_cast<long>(nearest) + pickOffset(rng);
      GameObject* target = enemies[static_cast<size_t>(std::clamp(pick, 0L, static_cast<long>(enemies.size()) - 1))].get();
      if (!target) break;
      GameObject* shot = Instantiate(shotTemplates[pickShot(rng)], Vector3{from.x, from.y + 0.7f, 0}, 0.0f);
      if (IBullet* b = shot->GetComponent<IBullet>()) {
        b->SetDamage(1);
        b->Fire(target->transform());
      }
      shots.emplace_back(shot);
    }
  }

  // Root objects on the "Projectile" layer.
  int Projectiles() const {
    int n = 0;
    for (GameObject* go : const_cast<Engine&>(engine).world().objects())
      n += go->layer == LayerMask::NameToLayer("Projectile") && !go->transform()->parent();
    return n;
  }

  int CountTagged(const char* tag) const {
    int n = 0;
    for (GameObject* go : const_cast<Engine&>(engine).world().objects()) n += go->CompareTag(tag);
    return n;
  }
};

struct Placed {
  ColliderShape shape;
  int layer;
  Ref<Collider2D> collider;
};

std::vector<Placed> Colliders() {
  std::vector<Placed> out;
  for (Collider2D* c : FindObjectsOfType<Collider2D>())
    if (c->inPhysicsWorld()) out.push_back({c->WorldShape(), c->gameObject()->layer, c});
  return out;
}

// The raw side: as many sensor circles as the battle has colliders, put where they are,
// with the same layer rules as Box2D filter bits, so both worlds keep the same pairs.
struct RawWorld {
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> bodies;
  std::vector<b2Vec2> places;
  std::vector<Placed> sources;  // the battle collider each body follows

  explicit RawWorld(const std::vector<Placed>& colliders, const PhysicsWorld& rules) : sources(colliders) {
    world.SetContinuousPhysics(false);
    for (const Placed& p : colliders) {
      const ColliderShape& s = p.shape;
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.gravityScale = 0;
      bd.fixedRotation = true;
      bd.position.Set(s.center.x, s.center.y);
      b2Body* body = world.CreateBody(&bd);
      b2CircleShape circle;
      circle.m_radius = s.kind == ColliderShape::Kind::Circle ? s.radius
                                                              : std::max(s.halfExtents.x, s.halfExtents.y);
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.isSensor = true;
      fd.density = 0;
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
    std::vector<Placed> now = Colliders();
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
        places[b] = b2Vec2(s.center.x, s.center.y);
      }
    }
  }
  void Step() {
    for (size_t i = 0; i < bodies.size(); ++i) {
      bodies[i]->SetTransform(places[i], 0);
      bodies[i]->SetAwake(true);
    }
    // As the engine steps its sensor world: a zero time step finds and tests contacts and
    // skips the solver, which sensor bodies placed by hand do not need.
    world.Step(0.0f, 1, 1);
  }
};


struct Timings {
  std::vector<double> steps, frames, raws;
};

// One measured iteration; kept out of line so callgrind can count it alone.
[[gnu::noinline]] void MeasuredIteration(Battle& battle, RawWorld& raw, Timings& t) {
  auto f0 = Clock::now();
  battle.TopUpShots();
  battle.engine.Frame(kStep);
  auto f1 = Clock::now();
  // The raw world's bodies go where the battle's colliders are now (untimed bookkeeping).
  raw.Follow();
  auto r0 = Clock::now();
  raw.Step();
  auto r1 = Clock::now();
  t.steps.push_back(std::chrono::duration<double>(battle.clock->stepEnd - battle.clock->frameStart).count());
  t.frames.push_back(std::chrono::duration<double>(f1 - f0).count());
  t.raws.push_back(std::chrono::duration<double>(r1 - r0).count());
}

void BM_HeavyBattleStep(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 200; ++i) {  // towers take their targets, flames light, volleys fill the air
    battle.TopUpShots();
    battle.engine.Frame(kStep);
  }
  PhysicsWorld* physics = battle.engine.GetSystem<PhysicsWorld>();
  RawWorld raw(Colliders(), *physics);
  Timings t;
  for (auto _ : state) {
    MeasuredIteration(battle, raw, t);
    state.SetIterationTime(t.steps.back());
  }
  const std::vector<double>& steps = t.steps;
  const std::vector<double>& frames = t.frames;
  const std::vector<double>& raws = t.raws;
  double step = Median(steps), frame = Median(frames), rawStep = Median(raws);
  std::vector<double> sorted = steps;
  std::sort(sorted.begin(), sorted.end());
  state.counters["step_us"] = step * 1e6;
  state.counters["step_p90_us"] = sorted.empty() ? 0 : sorted[sorted.size() * 9 / 10] * 1e6;
  state.counters["frame_us"] = frame * 1e6;
  state.counters["raw_box2d_us"] = rawStep * 1e6;
  state.counters["ratio"] = rawStep > 0 ? step / rawStep : 0;
  state.counters["enemies"] = battle.CountTagged("Enemy") + battle.CountTagged("FlyingEnemy");
  state.counters["towers"] = static_cast<double>(battle.towers.size());
  state.counters["projectiles"] = static_cast<double>(battle.Projectiles());
  state.counters["colliders"] = physics->colliderCount();
  state.counters["touching"] = physics->touchingPairCount();
  state.counters["rss_mb"] = PeakRssMb();
}
int Iterations() {
  const char* env = std::getenv("WARDLINE_BENCH_ITERATIONS");
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 1000;
}

[[maybe_unused]] const auto* kRegisteredBench =
    benchmark::RegisterBenchmark("BM_HeavyBattleStep", BM_HeavyBattleStep)
        ->Iterations(Iterations())
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
