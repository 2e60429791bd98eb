/*
 * Keeps the running tweens as records in id order and moves them once per frame; the handle calls
 * further down look a record up by id and change its fields. AfterUpdate steps the live records:
 * Step uses up the delay, Start lets the driver read its start values, ApplyLoopProgress turns
 * time into eased progress, and Complete lands on the end and runs the callback. A finished record
 * is only marked Done and stays in the vector until the sweep that closes AfterUpdate, because a
 * tween can be ended from a callback while the vector is being walked.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {

namespace {
// Ids are unique across engines, so a handle kept from one engine never names a tween
// of another.
uint64_t g_nextId = 1;
// Slack in seconds for summed frame times: ten steps of 0.1 add up to slightly less than 1.0 and
// would otherwise cost one more frame.
constexpr double kEpsilon = 1e-6;
// A frame longer than this many loops of an endless tween only plays the last of them.
constexpr int kMaxLoopsPerStep = 1000;

const bool registered = EngineSystems::Register(
    100, [](Engine& e) { return std::make_unique<TweenSystem>(e); });
}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) { (void)registered; }
TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<TweenSystem>() : nullptr;
}

Tween TweenSystem::Add(Object* target, std::unique_ptr<TweenDriver> driver, float duration,
                       Ease ease) {
  if (!driver) return {};
  auto r = std::make_unique<Record>();
  r->id = g_nextId++;
  // Tells a tween made without a target, which lives until it ends, from one whose target has
  // died; the weak reference is null in both cases.
  r->hasTarget = target != nullptr;
  r->target = target;
  r->driver = std::move(driver);
  r->duration = duration > 0 ? duration : 0;
  r->ease = ease;
  r->bornFrame = engine_.clock().frameCount;
  Tween handle(r->id);
  // Ids only rise, so appending keeps records_ sorted for the binary search in Find.
  records_.push_back(std::move(r));
  return handle;
}

// Null once the record has been swept. A Done record is still found until then, so callers for
// whom that matters check the state.
TweenSystem::Record* TweenSystem::Find(uint64_t id) {
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const std::unique_ptr<Record>& r, uint64_t v) { return r->id < v; });
  if (it == records_.end() || (*it)->id != id) return nullptr;
  return it->get();
}

void TweenSystem::AfterUpdate() {
  const Clock& c = engine_.clock();
  // Tweens added while this runs (by completion callbacks) wait for the next frame.
  size_t n = records_.size();
  for (size_t i = 0; i < n; ++i) {
    // The record is a heap object of its own, so this pointer stays valid when a callback adds
    // tweens and records_ reallocates.
    Record* r = records_[i].get();
    if (r->state == State::Done || r->bornFrame == c.frameCount) continue;
    if (!Alive(*r)) {
      r->state = State::Done;
      continue;
    }
    Step(*r, r->realTime ? c.unscaledDeltaTime : c.deltaTime);
  }
  // Alive is asked again because a callback may have destroyed a target whose record was already
  // passed. Erasing keeps the order of the rest.
  std::erase_if(records_, [this](const std::unique_ptr<Record>& r) {
    return r->state == State::Done || !Alive(*r);
  });
}

void TweenSystem::Step(Record& r, double dt) {
  if (r.state == State::Waiting) {
    r.elapsed += dt;
    if (r.elapsed < r.delay - kEpsilon) return;
    // What the delay leaves of this frame goes to the tween itself.
    dt = std::max(0.0, r.elapsed - r.delay);
    // Start sets elapsed back to 0, so the remainder has to be taken before it. With a delay of
    // 0.1 and steps of 0.04, the third step reaches 0.12 and passes 0.02 on.
    Start(r);
  }
  // A zero length ends at once whatever the loop count, and never reaches the division below.
  if (r.duration <= 0) {
    Complete(r);
    return;
  }
  r.elapsed += dt;
  // Duration 0.2, three loops and 0.5 elapsed: two passes leave two completed loops and 0.1, so
  // the third loop is shown at half.
  for (int guard = 0; r.elapsed >= r.duration - kEpsilon; ++guard) {
    ++r.completedLoops;
    if (r.loops >= 0 && r.completedLoops >= r.loops) {
      Complete(r);
      return;
    }
    // The epsilon may end a loop a touch early, which would leave a negative remainder.
    r.elapsed = std::max(0.0, r.elapsed - r.duration);
    if (guard >= kMaxLoopsPerStep) r.elapsed = 0;
  }
  ApplyLoopProgress(r, r.elapsed / r.duration, r.completedLoops);
}

void TweenSystem::Start(Record& r) {
  r.state = State::Running;
  r.elapsed = 0;
  r.driver->Begin();
}

void TweenSystem::ApplyLoopProgress(Record& r, double progress, int loop) {
  // Loops count from 0, so the odd ones run backward. Progress is flipped before easing: a
  // backward loop at 0.25 shows the curve at 0.75.
  bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
  float p = static_cast<float>(backward ? 1.0 - progress : progress);
  r.driver->Apply(EaseValue(r.ease, p));
}

void TweenSystem::Complete(Record& r) {
  if (r.state == State::Done) return;
  bool alive = Alive(r);
  if (alive) {
    // Kill(true) can arrive during the delay, and Apply needs the start values that Begin reads.
    if (r.state == State::Waiting) Start(r);
    // The end of the last loop: a yoyo with an even count ends where it began.
    int last = r.loops > 0 ? r.loops - 1 : 0;
    ApplyLoopProgress(r, 1.0, last);
  }
  // Set before the callback runs, so a Kill from inside it finds the tween ended and returns.
  r.state = State::Done;
  // Moved out first: the callback may start tweens (which may move records_) or kill this.
  auto callback = std::move(r.onComplete);
  r.onComplete = nullptr;
  if (callback && alive) callback();
}

int TweenSystem::KillAll(const Object* target, bool complete) {
  if (!target) return 0;
  const auto* go = dynamic_cast<const GameObject*>(target);
  std::vector<uint64_t> ids;
  for (auto& r : records_) {
    if (r->state == State::Done) continue;
    const Object* t = r->target.get();
    if (!t) continue;
    bool match = t == target;
    if (!match && go) {
      const auto* c = dynamic_cast<const Component*>(t);
      match = c && c->gameObject() == go;
    }
    if (match) ids.push_back(r->id);
  }
  // By id: a completion callback may add records while this runs.
  int killed = 0;
  for (uint64_t id : ids) {
    Record* r = Find(id);
    // The callback of an earlier tween in this loop may have ended this one, which is then not
    // counted.
    if (!r || r->state == State::Done) continue;
    ++killed;
    if (complete) Complete(*r);
    else r->state = State::Done;
  }
  return killed;
}

int TweenSystem::activeCount() const {
  int n = 0;
  for (auto& r : records_)
    if (r->state != State::Done && Alive(*r)) ++n;
  return n;
}

// Raising the counter gives each shake its own seed. Repeating a run also needs the calls to come
// in the same order.
uint64_t TweenSystem::NextSeed() {
  // splitmix64 of (engine seed, counter): well spread even for neighbouring seeds.
  uint64_t z = engine_.config().seed * 0x9E3779B97F4A7C15ull + ++seedCounter_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void TweenSystem::Shutdown() { records_.clear(); }

// --- Tween handle -------------------------------------------------------------------

namespace {
template <class Fn>
void WithRecord(uint64_t id, Fn fn) {
  if (id == 0) return;
  TweenSystem* s = TweenSystem::Current();
  if (!s) return;
  fn(*s);
}
}  // namespace

Tween& Tween::SetDelay(float seconds) {
  WithRecord(id_, [&](TweenSystem& s) {
    if (auto* r = s.Find(id_); r && r->state == TweenSystem::State::Waiting)
      r->delay = seconds > 0 ? seconds : 0;
  });
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  WithRecord(id_, [&](TweenSystem& s) {
    if (auto* r = s.Find(id_)) r->ease = ease;
  });
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  WithRecord(id_, [&](TweenSystem& s) {
    if (auto* r = s.Find(id_)) {
      // Any negative count becomes -1 and 0 becomes 1, so loops is never 0.
      r->loops = count < 0 ? -1 : std::max(count, 1);
      r->loopType = type;
    }
  });
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  WithRecord(id_, [&](TweenSystem& s) {
    if (auto* r = s.Find(id_); r && r->state != TweenSystem::State::Done)
      r->onComplete = std::move(callback);
  });
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  WithRecord(id_, [&](TweenSystem& s) {
    if (auto* r = s.Find(id_)) r->realTime = realTime;
  });
  return *this;
}

void Tween::Kill(bool complete) {
  WithRecord(id_, [&](TweenSystem& s) {
    auto* r = s.Find(id_);
    if (!r || r->state == TweenSystem::State::Done) return;
    if (complete) s.Complete(*r);
    else r->state = TweenSystem::State::Done;
  });
}

bool Tween::IsActive() const {
  bool active = false;
  WithRecord(id_, [&](TweenSystem& s) {
    auto* r = s.Find(id_);
    active = r && r->state != TweenSystem::State::Done && s.Alive(*r);
  });
  return active;
}

}  // namespace wl
