/*
 * Runs coroutines as cooperative tasks: a routine runs until it awaits something, and RunFrame or
 * RunFixedStep resumes it once that wait is over. Each task has a root, the frame it owns and
 * destroys at the end, and a leaf, the innermost nested routine, which is the one resumed.
 * Awaiting a nested routine moves the leaf down, and its completion moves it back up. Finished
 * tasks leave empty slots so that indexes hold during a pass, and Compact erases them when no pass
 * is active.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wl {

namespace {
// Needs a current engine: the pointer is used without a test.
Clock& CurrentClock() { return Engine::Current()->clock(); }

void BeginWait(Routine::Handle h, WaitKind kind, double until) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  Clock& c = CurrentClock();
  task->wait = kind;
  task->until = until;
  // Remembering the frame and step of the wait keeps the task from being resumed again within the
  // same one.
  task->sinceFrame = c.frameCount;
  task->sinceStep = c.fixedStepCount;
  task->leaf = h;
}
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    if (p.task) p.task->leaf = p.parent;
    // Returning the parent's handle resumes it at once, so finishing a nested routine costs no
    // extra frame.
    return p.parent;
  }
  // Nothing awaits a root routine, so control goes back to whoever resumed the task.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  Log::Error("A routine stopped on an unexpected error");
  // Nested routines share the task, so an error in one ends the whole chain once control returns
  // to the scheduler.
  if (task) task->failed = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    // Exactly one Routine may hold a frame, otherwise it would be destroyed twice.
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // The child inherits the task, so waits inside it are recorded where the scheduler looks for
  // them.
  child.task = parent.promise().task;
  child.parent = parent;
  if (child.task) child.task->leaf = handle_;
  return handle_;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  // Stores an absolute deadline: 1.5 seconds awaited at game time 10 is due at 11.5.
  BeginWait(h, WaitKind::GameTime, CurrentClock().gameTime + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  BeginWait(h, WaitKind::RealTime, CurrentClock().realTime + seconds);
}

void WaitFixedStep::await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::FixedStep, 0); }

void NextFrame::await_suspend(Routine::Handle h) const { BeginWait(h, WaitKind::NextFrame, 0); }

void WaitUntil::await_suspend(Routine::Handle h) {
  BeginWait(h, WaitKind::Until, 0);
  // The condition moves into the task, where RunFrame calls it once per frame until it holds.
  if (RoutineTask* task = h.promise().task) task->condition = std::move(condition);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  // Takes the frame out of the Routine; from here Finish is what destroys it.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto task = std::make_unique<RoutineTask>();
  task->root = h;
  task->leaf = h;
  task->owner = owner;
  task->id = nextId_++;
  h.promise().task = task.get();
  if (owner) ++owner->routineCount_;
  RoutineTask* raw = task.get();
  tasks_.push_back(std::move(task));
  RoutineHandle handle{raw->id};
  // Runs at once up to its first wait; the vector may grow meanwhile, so find it again.
  ++iterating_;
  // The raised count stops nested calls from compacting the list. raw stays valid, since Stop and
  // StopAll only flag a running task.
  Resume(*raw);
  --iterating_;
  if (raw->root.done() || raw->stopped || raw->failed) {
    for (size_t i = tasks_.size(); i-- > 0;)
      if (tasks_[i].get() == raw) {
        Finish(i);
        break;
      }
  }
  if (!iterating_) Compact();
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  // The old wait is cleared before resuming, because the routine records its next wait during
  // resume().
  task.wait = WaitKind::None;
  task.condition = nullptr;
  task.running = true;
  task.leaf.resume();
  task.running = false;
}

void RoutineScheduler::Finish(size_t index) {
  RoutineTask* task = tasks_[index].get();
  if (!task || !task->root) return;
  // The owner is written to here, so its tasks must be stopped before it is freed.
  if (task->owner) --task->owner->routineCount_;
  // Destroying the root frame destroys the nested routines it is awaiting.
  task->root.destroy();
  task->root = nullptr;
  tasks_[index].reset();
  needsCompact_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t && t->id == handle.id) {
      // A coroutine may only be destroyed while suspended, so a routine that stops itself is just
      // flagged.
      if (t->running) t->stopped = true;  // it ends at its next wait
      else Finish(i);
      return;
    }
  }
}

void RoutineScheduler::StopAll(Component* owner) {
  // The per-owner count spares components without routines a scan of the list.
  if (!owner || owner->routineCount_ == 0) return;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t && t->owner == owner) {
      if (t->running) t->stopped = true;
      else Finish(i);
    }
  }
}

void RoutineScheduler::RunFixedStep(uint64_t stepIndex) {
  ++iterating_;
  // Tasks started during the pass land past n and wait for a later one. Indexes are used because
  // the vector may reallocate.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask* t = tasks_[i].get();
    if (!t || t->wait != WaitKind::FixedStep || t->sinceStep >= stepIndex) continue;
    Resume(*t);
    if (t->root.done() || t->stopped || t->failed) Finish(i);
  }
  --iterating_;
  if (!iterating_) Compact();
}

void RoutineScheduler::RunFrame(uint64_t frame, double gameTime, double realTime) {
  ++iterating_;
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask* t = tasks_[i].get();
    if (!t || t->sinceFrame >= frame) continue;
    bool due = false;
    switch (t->wait) {
      // The small margin absorbs rounding in summed frame times: ten steps of 0.1 add up to
      // slightly less than 1.0, yet a deadline of 1.0 is met.
      case WaitKind::GameTime: due = gameTime >= t->until - 1e-9; break;
      case WaitKind::RealTime: due = realTime >= t->until - 1e-9; break;
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::Until: due = !t->condition || t->condition(); break;
      // Fixed-step waits are left to RunFixedStep.
      default: break;
    }
    if (!due) continue;
    Resume(*t);
    if (t->root.done() || t->stopped || t->failed) Finish(i);
  }
  --iterating_;
  if (!iterating_) Compact();
}

void RoutineScheduler::Compact() {
  if (!needsCompact_) return;
  std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return !t; });
  needsCompact_ = false;
}

size_t RoutineScheduler::count() const {
  size_t n = 0;
  // Skips the empty slots that finished tasks leave until the next Compact.
  for (auto& t : tasks_) n += t != nullptr;
  return n;
}

void RoutineScheduler::Clear() {
  // Goes through Finish so that frames are destroyed and the owners' counts drop before the list
  // is emptied.
  for (size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]) Finish(i);
  tasks_.clear();
  needsCompact_ = false;
}

}  // namespace wl
