"""Plane geometry of the map generators: distances to roads, nearest road points."""
import math


def unit_tap_circle(height):
    """Where a unit's tap circle sits above its feet, and its radius: half its height, and at
    least a fingertip's worth (0.38)."""
    return round(height * 0.5, 3), round(max(0.38, height * 0.55), 3)


def nearest_on_segment(p, a, b):
    """The point of segment a-b nearest to p."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    l2 = dx * dx + dy * dy
    t = 0 if l2 == 0 else max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
    return a[0] + t * dx, a[1] + t * dy


def dist_to_segment(p, a, b):
    q = nearest_on_segment(p, a, b)
    return math.hypot(p[0] - q[0], p[1] - q[1])


def dist_to_polyline(p, line):
    return min(dist_to_segment(p, line[i], line[i + 1]) for i in range(len(line) - 1))


def nearest_on(p, line):
    """The point of a polyline nearest to p, and its distance."""
    best, best_d = None, 1e9
    for a, b in zip(line, line[1:]):
        q = nearest_on_segment(p, a, b)
        d = math.hypot(p[0] - q[0], p[1] - q[1])
        if d < best_d:
            best, best_d = q, d
    return best, best_d
