"""Small helpers shared by the flow art generators: SVG documents and numbers.

Everything here writes plain SVG 1.1 that the engine's rasteriser reads: paths, circles,
ellipses, rects, groups with transforms, linear gradients. Outlines use OUTLINE, about 6 %
of a sprite's size, light from the top left (highlights up-left, shadows down-right).
"""
import json, math, os, random

OUTLINE = "#2A1A10"
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def n(v):
    """A short number for SVG and JSON."""
    r = round(float(v), 3)
    return int(r) if r == int(r) else r


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def doc(width_px, height_px, view, body):
    """An SVG document `width_px` × `height_px` (100 px make one world unit)."""
    vx, vy, vw, vh = view
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(width_px)}" height="{n(height_px)}" '
            f'viewBox="{n(vx)} {n(vy)} {n(vw)} {n(vh)}">\n{body}</svg>\n')


def write(rel_path, text):
    path = os.path.join(CONTENT, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_json(rel_path, data):
    write(rel_path, json.dumps(data, indent=2) + "\n")


def shade(hex_colour, factor):
    """The colour lighter (factor > 1) or darker (< 1)."""
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor >= 1:
        f = factor - 1
        r, g, b = (int(c + (255 - c) * f) for c in (r, g, b))
    else:
        r, g, b = (int(c * factor) for c in (r, g, b))
    return "#%02X%02X%02X" % (max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)))


def dist_to_segment(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0 if l2 == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / l2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def dist_to_polyline(p, line):
    return min(dist_to_segment(p, line[i], line[i + 1]) for i in range(len(line) - 1))
