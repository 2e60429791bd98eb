#pragma once
// The one writer of the engine's time scale. Whoever needs game time stopped, slowed or
// sped up holds a request; the scale is composed from all of them, so no caller has to
// know, restore or undo what another one did:
//   any pause held        → 0
//   else any slow motion  → the slowest factor held
//   else a speed held     → the latest speed held
//   else                  → 1
// Each holder has at most one request of each kind. A holder that is destroyed loses its
// requests (at once when it is an engine object), so no request outlives its scene.
// Time::SetTimeScale stays for tests that drive the clock by hand; game code asks here.

#include <cstdint>
#include <vector>

#include "platform/core/object.h"

namespace wl {

class TimeScale {
 public:
  enum class Kind { Pause, SlowMotion, Speed };

  /// Stops game time while `holder` holds the pause. Holding it again changes nothing.
  static void Pause(const Object* holder);
  /// Lets go of `holder`'s pause (nothing when it holds none).
  static void Unpause(const Object* holder);
  /// Slows game time to `factor` (0..1) while no pause is held.
  static void SlowDown(const Object* holder, float factor);
  static void EndSlowDown(const Object* holder);
  /// Runs game time at `speed` while nothing pauses or slows it; the latest speed held wins.
  static void SetSpeed(const Object* holder, float speed);
  static void ClearSpeed(const Object* holder);
  /// Drops every request of `holder`.
  static void ReleaseAll(const Object* holder);

  static bool Holds(const Object* holder, Kind kind);
  /// Whether any pause is held.
  static bool Paused();
  /// The scale the requests compose to.
  static float Composed();

  /// The requests of one engine.
  struct Requests {
    struct Request {
      Ref<Object> holder;
      const Object* key = nullptr;
      Kind kind = Kind::Pause;
      float value = 0;
      uint64_t order = 0;
    };
    std::vector<Request> held;
    uint64_t nextOrder = 0;
  };

  /// Forgets requests whose holder is gone and applies the composed scale when that changed
  /// anything. The engine calls it once a frame, after the frame's destroys.
  static void DropGone();
};

}  // namespace wl
