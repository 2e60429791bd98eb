/*
 * Answers questions about a road from the waypoints among its child objects: order, remaining
 * length, nearest waypoint and movement along it. The queries go through Points, and those about
 * length also through Legs, which share the cached walk_ and refill it when the frame, the fixed
 * step or the children change. Legs calls Points first, since new points make the old lengths
 * invalid. A waypoint that is not on this path gives index -1, which the queries turn into null or
 * 0.
 */
#include "battle/pathway.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl {

namespace {

float PlanarDistance(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2(a), Vector2(b)); }

Vector3 PositionOf(const Waypoint* w) { return w->transform()->position(); }

// The engine's frame and fixed step now: what the path's readings are keyed on.
bool SameTick(const uint64_t tick[2]) {
  // Without an engine no reading counts as current, so the path is read anew at each call.
  Engine* e = Engine::Current();
  return e && tick[0] == e->clock().frameCount && tick[1] == e->clock().fixedStepCount;
}

void Stamp(uint64_t tick[2]) {
  Engine* e = Engine::Current();
  tick[0] = e ? e->clock().frameCount : ~0ull;
  tick[1] = e ? e->clock().fixedStepCount : ~0ull;
}

}  // namespace

const std::vector<Waypoint*>& Pathway::Points() const {
  const std::vector<Transform*>& children = transform()->children();
  // Comparing the children catches one added, removed or reordered within the same step.
  if (SameTick(walk_.pointsTick) && walk_.children == children) return walk_.points;
  walk_.children = children;
  walk_.points.clear();
  for (Transform* child : children)
    if (Waypoint* w = child->gameObject()->GetComponent<Waypoint>()) walk_.points.push_back(w);
  Stamp(walk_.pointsTick);
  // The legs were measured between the old points; clearing their stamp makes Legs measure again
  // even within this step.
  walk_.legsTick[0] = walk_.legsTick[1] = ~0ull;
  return walk_.points;
}

const std::vector<float>& Pathway::Legs() const {
  const std::vector<Waypoint*>& points = Points();
  if (SameTick(walk_.legsTick)) return walk_.legs;
  walk_.legs.assign(points.size(), 0.0f);
  for (size_t k = 1; k < points.size(); ++k)
    walk_.legs[k] = PlanarDistance(PositionOf(points[k - 1]), PositionOf(points[k]));
  Stamp(walk_.legsTick);
  return walk_.legs;
}

int Pathway::IndexOf(const Waypoint* w) const {
  const std::vector<Waypoint*>& points = Points();
  auto it = std::find(points.begin(), points.end(), w);
  return it == points.end() ? -1 : static_cast<int>(it - points.begin());
}

std::vector<Waypoint*> Pathway::Waypoints() const { return Points(); }

Waypoint* Pathway::GetNextWaypoint(const Waypoint* current, bool loop) const {
  const std::vector<Waypoint*>& points = Points();
  int i = IndexOf(current);
  if (i < 0) return nullptr;
  if (i + 1 < static_cast<int>(points.size())) return points[i + 1];
  return loop ? points.front() : nullptr;
}

Waypoint* Pathway::GetPreviousWaypoint(const Waypoint* current, bool loop) const {
  const std::vector<Waypoint*>& points = Points();
  int i = IndexOf(current);
  if (i < 0) return nullptr;
  if (i > 0) return points[i - 1];
  return loop ? points.back() : nullptr;
}

float Pathway::GetPathDistance(const Waypoint* from) const {
  int i = IndexOf(from);
  if (i < 0) return 0;
  // Summed from `from` on, leg by leg, as the path is walked.
  const std::vector<float>& legs = Legs();
  float sum = 0;
  // Starts one past the index because legs[k] ends at point k. With legs 0, 3, 4, 5 and index 1
  // the sum is 4 + 5 = 9.
  for (size_t k = static_cast<size_t>(i) + 1; k < legs.size(); ++k) sum += legs[k];
  return sum;
}

Waypoint* Pathway::GetNearestWaypoint(Vector3 position) const {
  const std::vector<Waypoint*>& points = Points();
  if (points.empty()) return nullptr;
  Waypoint* nearest = points.front();
  float best = Vector3::Distance(position, PositionOf(nearest));
  for (Waypoint* w : points) {
    float d = Vector3::Distance(position, PositionOf(w));
    // Strictly less, so of two equally near waypoints the earlier one wins.
    if (d < best) {
      best = d;
      nearest = w;
    }
  }
  // A walker closer to the next waypoint than the nearest one is to it has already passed
  // the nearest: head on instead of turning back.
  while (Waypoint* next = GetNextWaypoint(nearest, false)) {
    // With waypoints at 0, 10 and 20 on a line and a walker at 12, the nearest is 10 with 10 still
    // ahead of it. Going by way of 20 costs 0 + 8, which is less, so the walker heads for 20.
    if (GetPathDistance(nearest) >
        GetPathDistance(next) + Vector3::Distance(position, PositionOf(next)))
      nearest = next;
    else
      break;
  }
  return nearest;
}

Vector3 Pathway::GetOffsetPosition(Waypoint*& next, Vector3 position, float offset) const {
  if (!next) return position;
  Vector2 p(position);
  Waypoint* target = next;
  float left = offset;
  // Backwards, the walk aims at the waypoint before `next`, and `next` stays as it is until that
  // waypoint is passed. Before the first waypoint there is nothing to walk back to, so the
  // position is kept.
  if (offset < 0) {
    target = GetPreviousWaypoint(next, false);
    if (!target) return position;
    left = -offset;
  }
  // Each round uses up one whole leg. From 0 with waypoints at 3 and 10 and an offset of 5, the
  // first leg takes 3, `next` becomes the waypoint at 10, and the remaining 2 end at 5.
  while (left > 0) {
    Vector2 t(PositionOf(target));
    float d = Vector2::Distance(p, t);
    if (left <= d) break;
    p = t;
    left -= d;
    if (offset >= 0) {
      Waypoint* after = GetNextWaypoint(target, false);
      if (!after) {
        left = 0;  // the path ends here
        break;
      }
      next = after;
      target = after;
    } else {
      // Walking back past a waypoint makes it the one to head for again.
      next = target;
      Waypoint* before = GetPreviousWaypoint(target, false);
      if (!before) {
        left = 0;
        break;
      }
      target = before;
    }
  }
  Vector2 d = Vector2(PositionOf(target)) - p;
  float m = d.magnitude();
  // Returns the end of the path when the walk ran out there, and avoids dividing by a length near
  // zero when the walker stands on the target.
  if (m < 0.00001f || left <= 0) return {p.x, p.y, position.z};
  Vector2 moved = p + d * (left / m);
  return {moved.x, moved.y, position.z};
}

WL_REGISTER_COMPONENT(Pathway);

}  // namespace wl
