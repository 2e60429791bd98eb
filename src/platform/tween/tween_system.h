#pragma once
// The engine's tween manager: owns every tween, advances them once per frame after Update
// and the time routines (game tweens by Time::deltaTime, real-time ones by
// Time::unscaledDeltaTime), and drops a tween silently when its target is destroyed.
//
// Timing: a tween made during a frame begins counting with the next frame (the time of
// the current frame has already passed when Update runs, just as for a routine's wait),
// so a 0.2 s tween made in Update lands 0.2 s later, never in the frame that made it.
// A tween on a deactivated object keeps running, as in the common tween libraries: the
// object comes back where the tween says it should be by then. Kill it on OnDisable when
// that is not wanted.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace wl {

/// What a tween animates. Made by `Tweens`; a custom one can be added with
/// TweenSystem::Add.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  /// Called once when the tween starts (after its delay): read the start values here.
  virtual void Begin() {}
  /// Applies eased progress `t`: 0 means the start values, 1 the end values; overshooting
  /// eases pass values outside 0..1. Only called while the target exists.
  virtual void Apply(float t) = 0;
};

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  /// The tween system of the current engine, or null when none runs.
  static TweenSystem* Current();

  /// Adds a tween of `duration` seconds (0 or less: it jumps to its end when it starts).
  /// `target` (may be null: the tween then lives until it ends) is what the tween dies with.
  Tween Add(Object* target, std::unique_ptr<TweenDriver> driver, float duration,
            Ease ease = Ease::OutQuad);
  /// Kills every tween whose target is `target` or, when `target` is a game object, one of
  /// its components; with `complete` each jumps to its end and calls its callback first.
  /// Returns how many were killed.
  int KillAll(const Object* target, bool complete = false);
  /// Tweens running or waiting out a delay.
  int activeCount() const;
  /// A seed for a shake's random swings: follows the engine's seed, so a run with the same
  /// seed shakes the same way, without drawing from the game's random source.
  uint64_t NextSeed();

  void AfterUpdate() override;
  void Shutdown() override;

 private:
  friend class Tween;
  enum class State : uint8_t { Waiting, Running, Done };
  struct Record {
    uint64_t id = 0;
    Ref<Object> target;
    bool hasTarget = false;
    std::unique_ptr<TweenDriver> driver;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;  // of the delay while waiting, of the current loop while running
    Ease ease = Ease::OutQuad;
    int loops = 1;
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    State state = State::Waiting;
    uint64_t bornFrame = 0;
    std::function<void()> onComplete;
  };

  Record* Find(uint64_t id);
  bool Alive(const Record& r) const { return !r.hasTarget || r.target.get() != nullptr; }
  void Step(Record& r, double dt);
  void Start(Record& r);
  void ApplyLoopProgress(Record& r, double progress, int loop);
  void Complete(Record& r);

  Engine& engine_;
  std::vector<std::unique_ptr<Record>> records_;  // ordered by id
  uint64_t seedCounter_ = 0;
};

}  // namespace wl
