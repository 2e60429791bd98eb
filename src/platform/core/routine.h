#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine Fade() {
//     co_await WaitSeconds(1);      // game time: stops while the time scale is 0
//     co_await WaitRealSeconds(1);  // real time: runs while paused
//     co_await WaitFixedStep();     // after the next fixed step's FixedUpdate calls
//     co_await NextFrame();         // after the next frame's Update calls
//     co_await Other();             // runs another routine to its end
//   }
//
// A routine is started by a component (Component::StartRoutine) and runs at once up to its
// first wait. No wait completes in the frame (or fixed step) in which it began. It is
// stopped with its component or object (destroyed or deactivated), or explicitly.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wl {

class Component;
struct RoutineTask;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Awaiting a routine runs it inside the awaiting one, to its end.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  /// Takes ownership of the coroutine frame (used by the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_;
};

enum class WaitKind : uint8_t { None, GameTime, RealTime, FixedStep, NextFrame, Until };

/// One running routine with its current wait.
struct RoutineTask {
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // innermost coroutine, resumed when the wait completes
  Component* owner = nullptr;
  uint64_t id = 0;
  WaitKind wait = WaitKind::None;
  double until = 0;
  uint64_t sinceFrame = 0;
  uint64_t sinceStep = 0;
  std::function<bool()> condition;
  bool running = false;
  bool stopped = false;
  bool failed = false;
};

/// Game seconds (scaled by the time scale).
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Real seconds, unaffected by the time scale.
struct WaitRealSeconds {
  float seconds;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes after the FixedUpdate calls of the next fixed step.
struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes after the Update calls of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first frame (after this one) in which `condition` returns true.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// The engine's routine scheduler. Owned by the engine; game code uses Component's calls.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component* owner);
  /// Resumes routines waiting for a fixed step (call after the step's FixedUpdates).
  void RunFixedStep(uint64_t stepIndex);
  /// Resumes routines waiting on time, frames or conditions (call after Update).
  void RunFrame(uint64_t frame, double gameTime, double realTime);
  size_t count() const;
  /// Stops everything (engine shutdown).
  void Clear();

 private:
  void Resume(RoutineTask& task);
  void Finish(size_t index);
  void Compact();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
  int iterating_ = 0;
  bool needsCompact_ = false;
};

}  // namespace wl
