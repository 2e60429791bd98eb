"""Geometry of the roads: how much of a road lies within reach of a point."""
import math


def length(points):
    """Length of the polyline through `points` ([x, y] pairs)."""
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def covered(centre, reach, points):
    """Length of the polyline through `points` that lies within `reach` of `centre`."""
    cx, cy = centre
    total = 0.0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        seg = math.hypot(dx, dy)
        if seg == 0:
            continue
        # |a + t d - c|^2 = reach^2, a quadratic in t; the segment is t in [0, 1].
        fx, fy = ax - cx, ay - cy
        a = dx * dx + dy * dy
        b = 2 * (fx * dx + fy * dy)
        c = fx * fx + fy * fy - reach * reach
        disc = b * b - 4 * a * c
        if disc <= 0:
            continue
        root = math.sqrt(disc)
        t0 = max(0.0, (-b - root) / (2 * a))
        t1 = min(1.0, (-b + root) / (2 * a))
        if t1 > t0:
            total += (t1 - t0) * seg
    return total
