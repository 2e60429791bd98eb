#pragma once
// The four clocks. Game code reads time only through here (never the wall clock):
//   game time   scaled by timeScale (1 or 1.4 by the speed toggle, 0.3 under an open
//               action ring, 0 while paused) — battle waits, cooldowns, movement;
//   fixed step  fixedDeltaTime of game time per step — movers, AI, projectiles;
//   frame       one per rendered frame — input, HUD, draw order;
//   real time   unscaled — dialog fades and whatever must run while paused.
// The scale is composed by TimeScale from what holds it paused, slowed or sped; game code
// asks there. SetTimeScale writes it directly, for tests that drive the clock by hand.

#include <cstdint>

namespace wl {

/// Clock state of one engine, advanced by Engine::Frame.
struct Clock {
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  /// Longest game-time frame: a stall does not run an avalanche of fixed steps.
  float maximumDeltaTime = 1.0f / 3.0f;
  double gameTime = 0;
  double realTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double fixedAccumulator = 0;
  uint64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  /// Game seconds of this frame (inside FixedUpdate: the fixed step).
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  /// Game seconds since start-up.
  static float time();
  /// Real seconds since start-up.
  static float realtimeSinceStartup();
  static float unscaledTime() { return realtimeSinceStartup(); }
  /// Game seconds since the active scene was loaded.
  static float timeSinceLevelLoad();
  static uint64_t frameCount();
};

}  // namespace wl
