/*
 * Turns a list of requests, kept by the current engine, into one time scale. Hold adds or renews a
 * request, Release and ReleaseAll erase them, and each change ends in Apply, which composes the
 * scale afresh from the whole list and writes it to the clock. Requests of vanished holders are
 * skipped when reading and erased by the next release or by DropGone.
 */
#include "platform/core/time_scale.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace wl {

namespace {

using Requests = TimeScale::Requests;
using Kind = TimeScale::Kind;

Requests& R() {
  static Requests idle;
  Engine* e = Engine::Current();
  return e ? e->timeScaleRequests() : idle;
}

bool Gone(const Requests::Request& r) { return !r.holder; }

// key is compared only as an address, so a new object placed where a dead holder was could match
// the old request; the Gone test prevents that.
Requests::Request* Find(Requests& rs, const Object* holder, Kind kind) {
  for (Requests::Request& r : rs.held)
    if (r.key == holder && r.kind == kind && !Gone(r)) return &r;
  return nullptr;
}

void Apply() { Time::SetTimeScale(TimeScale::Composed()); }

void Hold(const Object* holder, Kind kind, float value) {
  if (!holder) return;
  Requests& rs = R();
  Requests::Request* r = Find(rs, holder, kind);
  if (!r) {
    rs.held.push_back({Ref<Object>(const_cast<Object*>(holder)), holder, kind, value, 0});
    r = &rs.held.back();
  }
  r->value = value;
  // Renewing also takes a fresh order, so a holder that sets its speed again becomes the latest.
  r->order = ++rs.nextOrder;
  Apply();
}

void Release(const Object* holder, Kind kind) {
  Requests& rs = R();
  auto before = rs.held.size();
  std::erase_if(rs.held, [&](const Requests::Request& r) {
    return Gone(r) || (r.key == holder && r.kind == kind);
  });
  if (rs.held.size() != before) Apply();
}

}  // namespace

void TimeScale::Pause(const Object* holder) {
  if (!Holds(holder, Kind::Pause)) Hold(holder, Kind::Pause, 0);
}
void TimeScale::Unpause(const Object* holder) { Release(holder, Kind::Pause); }
void TimeScale::SlowDown(const Object* holder, float factor) {
  Hold(holder, Kind::SlowMotion, std::clamp(factor, 0.0f, 1.0f));
}
void TimeScale::EndSlowDown(const Object* holder) { Release(holder, Kind::SlowMotion); }
void TimeScale::SetSpeed(const Object* holder, float speed) {
  Hold(holder, Kind::Speed, std::max(0.0f, speed));
}
void TimeScale::ClearSpeed(const Object* holder) { Release(holder, Kind::Speed); }

void TimeScale::ReleaseAll(const Object* holder) {
  Requests& rs = R();
  auto before = rs.held.size();
  std::erase_if(rs.held, [&](const Requests::Request& r) { return Gone(r) || r.key == holder; });
  if (rs.held.size() != before) Apply();
}

bool TimeScale::Holds(const Object* holder, Kind kind) { return Find(R(), holder, kind) != nullptr; }

bool TimeScale::Paused() {
  for (const Requests::Request& r : R().held)
    if (r.kind == Kind::Pause && !Gone(r)) return true;
  return false;
}

// Slow motions 0.5 and 0.3 with speed 1.4 give 0.3; once both end, 1.4 returns because its request
// was held throughout.
float TimeScale::Composed() {
  bool slowed = false;
  float slow = 1;
  const Requests::Request* speed = nullptr;
  for (const Requests::Request& r : R().held) {
    if (Gone(r)) continue;
    switch (r.kind) {
      case Kind::Pause:
        return 0;
      case Kind::SlowMotion:
        slow = slowed ? std::min(slow, r.value) : r.value;
        slowed = true;
        break;
      case Kind::Speed:
        if (!speed || r.order > speed->order) speed = &r;
        break;
    }
  }
  if (slowed) return slow;
  return speed ? speed->value : 1.0f;
}

void TimeScale::DropGone() {
  Requests& rs = R();
  // Leaving early keeps a scale written directly through Time::SetTimeScale from being overwritten
  // each frame.
  if (std::none_of(rs.held.begin(), rs.held.end(), Gone)) return;
  std::erase_if(rs.held, Gone);
  Apply();
}

}  // namespace wl
