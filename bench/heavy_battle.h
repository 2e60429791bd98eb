#pragma once
// A heavy battle of the real content, shared by the benchmarks that time it: enemies walking
// a long winding road, towers of every shooting kind and tier firing at them, and
// projectiles in flight (the towers' own shots, topped up by extra volleys between frames).
// Enemies are made too tough to die, so the numbers hold still while it is measured.
//
// The default size is the crowded battle the frame targets are set on: 600 enemies,
// 40 towers, about 300 projectiles. BattleSize::Scaled keeps the same density at other
// enemy counts (a longer road, more towers and shots), so costs per enemy compare.

#include <chrono>
#include <random>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/core/object.h"

namespace wl {

class GameObject;
class Pathway;

namespace bench {

using BenchClock = std::chrono::steady_clock;
/// One fixed step per frame, as the game runs at 50 steps a second.
constexpr float kStep = 0.02f;

struct BattleSize {
  int enemies = 600;
  int towers = 40;
  int projectiles = 300;
  /// Rows of the snake-shaped road, 30 units long and 3 apart.
  int rows = 8;
  /// The crowded battle's density at `enemies` enemies.
  static BattleSize Scaled(int enemies);
};

/// Marks the start and the end of each fixed step: added last, its FrameStart runs just
/// before the step's first component call and its FixedStep just after the physics step.
class StepClock : public EngineSystem {
 public:
  BenchClock::time_point frameStart, stepEnd;
  void FrameStart() override { frameStart = BenchClock::now(); }
  void FixedStep(float) override { stepEnd = BenchClock::now(); }
};

struct HeavyBattle {
  explicit HeavyBattle(BattleSize size = {}, EngineConfig config = DefaultConfig());
  static EngineConfig DefaultConfig();

  /// Extra volleys from the towers at enemies near them, until the size's projectiles fly.
  void TopUpShots();
  /// One frame of one fixed step with the volleys topped up first.
  void Frame();
  /// Frames enough for towers to take their targets, flames to light and volleys to fill
  /// the air.
  void WarmUp(int frames = 200);

  /// Root objects on the "Projectile" layer.
  int Projectiles() const;
  int CountTagged(const char* tag) const;
  int Enemies() const { return CountTagged("Enemy") + CountTagged("FlyingEnemy"); }

  BattleSize size;
  Engine engine;
  StepClock* clock = nullptr;
  std::vector<Vector2> road;
  std::vector<Ref<GameObject>> enemies;
  std::vector<Ref<GameObject>> towers;
  std::vector<Ref<GameObject>> shots;
  std::vector<const GameObject*> shotTemplates;
  std::mt19937 rng{2024};

 private:
  Pathway* MakeRoad();
  Vector2 AlongRoad(float t) const;
  void PlaceEnemies(Pathway* path);
  void PlaceTowers();
};

/// Median of the values (0 when empty).
double Median(std::vector<double> v);
/// Smallest of the values (0 when empty).
double Min(const std::vector<double>& v);
/// Peak resident memory of this process in megabytes.
double PeakRssMb();
/// WARDLINE_BENCH_ITERATIONS from the environment, else `fallback`.
int Iterations(int fallback);

}  // namespace bench
}  // namespace wl
