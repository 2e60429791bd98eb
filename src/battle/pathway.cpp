#include "battle/pathway.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace wl {

namespace {

float PlanarDistance(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2(a), Vector2(b)); }

Vector3 PositionOf(const Waypoint* w) { return w->transform()->position(); }

int IndexOf(const std::vector<Waypoint*>& points, const Waypoint* w) {
  auto it = std::find(points.begin(), points.end(), w);
  return it == points.end() ? -1 : static_cast<int>(it - points.begin());
}

}  // namespace

std::vector<Waypoint*> Pathway::Waypoints() const {
  std::vector<Waypoint*> out;
  for (Transform* child : transform()->children())
    if (Waypoint* w = child->gameObject()->GetComponent<Waypoint>()) out.push_back(w);
  return out;
}

Waypoint* Pathway::GetNextWaypoint(const Waypoint* current, bool loop) const {
  std::vector<Waypoint*> points = Waypoints();
  int i = IndexOf(points, current);
  if (i < 0) return nullptr;
  if (i + 1 < static_cast<int>(points.size())) return points[i + 1];
  return loop ? points.front() : nullptr;
}

Waypoint* Pathway::GetPreviousWaypoint(const Waypoint* current, bool loop) const {
  std::vector<Waypoint*> points = Waypoints();
  int i = IndexOf(points, current);
  if (i < 0) return nullptr;
  if (i > 0) return points[i - 1];
  return loop ? points.back() : nullptr;
}

float Pathway::GetPathDistance(const Waypoint* from) const {
  std::vector<Waypoint*> points = Waypoints();
  int i = IndexOf(points, from);
  if (i < 0) return 0;
  float sum = 0;
  for (size_t k = i + 1; k < points.size(); ++k)
    sum += PlanarDistance(PositionOf(points[k - 1]), PositionOf(points[k]));
  return sum;
}

Waypoint* Pathway::GetNearestWaypoint(Vector3 position) const {
  std::vector<Waypoint*> points = Waypoints();
  if (points.empty()) return nullptr;
  Waypoint* nearest = points.front();
  float best = Vector3::Distance(position, PositionOf(nearest));
  for (Waypoint* w : points) {
    float d = Vector3::Distance(position, PositionOf(w));
    if (d < best) {
      best = d;
      nearest = w;
    }
  }
  // A walker closer to the next waypoint than the nearest one is to it has already passed
  // the nearest: head on instead of turning back.
  while (Waypoint* next = GetNextWaypoint(nearest, false)) {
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
  if (offset < 0) {
    target = GetPreviousWaypoint(next, false);
    if (!target) return position;
    left = -offset;
  }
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
  if (m < 0.00001f || left <= 0) return {p.x, p.y, position.z};
  Vector2 moved = p + d * (left / m);
  return {moved.x, moved.y, position.z};
}

WL_REGISTER_COMPONENT(Pathway);

}  // namespace wl
