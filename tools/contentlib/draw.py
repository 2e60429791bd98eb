"""Drawing helpers of the art generators: SVG documents, numbers, outlines, colours and a pen
of simple shapes.

Everything here writes plain SVG 1.1 that the engine's rasteriser reads. The house look: flat
colours, bold dark outlines (about 6 % of a sprite's size) with round joins, light from the
top left (highlights up-left, shadows down-right). Art is drawn in pixels, 100 px to the world
unit, or in reference pixels of the 1920 x 1080 interface canvas, y down.
"""

# The palette shared across the art: the outline ink of the interface and the maps, and the
# brown of text on parchment. Each subject keeps its own colours in its module.
OUTLINE = "#2A1A10"
BROWN = "#4A2E1A"


def num(v, places=3):
    """A short number for SVG and JSON: rounded, and without ".0" when whole."""
    r = round(float(v), places)
    return int(r) if r == int(r) else r


def pts(points, places=3):
    """Points as an SVG list "x,y x,y"."""
    return " ".join(f"{num(x, places)},{num(y, places)}" for x, y in points)


def svg(width, height, body, view=None, scale=1, defs=""):
    """An SVG document `width` x `height` units, `scale` image pixels to the unit, showing
    `view` (x, y, width, height; the whole of 0 0 width height when not given). `body` is
    the drawing, its lines ended; `defs` (gradients, clip paths) goes in a <defs> first."""
    vx, vy, vw, vh = view or (0, 0, width, height)
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width * scale)}" '
            f'height="{num(height * scale)}" viewBox="{num(vx)} {num(vy)} {num(vw)} {num(vh)}">\n'
            f'{d}{body}</svg>\n')


def ink(colour=OUTLINE, width=None):
    """Stroke attributes of an outline: `colour`, round joins and caps, and `width` (as
    written) when given."""
    w = f' stroke-width="{width}"' if width is not None else ""
    return f'stroke="{colour}"{w} stroke-linejoin="round" stroke-linecap="round"'


# The stroke attributes of the house outline, without a width.
OUTLINED = ink()


def outline(colour, default_width):
    """A stroke-attribute maker for one figure's outline colour: o() or o(width)."""
    def o(w=default_width):
        return ink(colour, w)
    return o


def shade(colour, factor):
    """The colour lighter (factor > 1: that part of the way to white) or darker (< 1)."""
    h = colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor >= 1:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    else:
        r, g, b = (int(c * factor) for c in (r, g, b))
    return "#%02X%02X%02X" % tuple(max(0, min(255, c)) for c in (r, g, b))


class Pen:
    """Simple shapes outlined in one ink, numbers rounded to `places`: the kit of the tower
    and weapon art. A stroke width of 0 draws a shape without its outline; `extra` is added
    to the element (opacity, transforms)."""

    def __init__(self, colour, places=2):
        self.colour, self.places = colour, places

    def n(self, v):
        return num(v, self.places)

    def stroke(self, sw):
        return ink(self.colour, self.n(sw))

    def poly(self, points, fill, sw=5, extra=""):
        s = self.stroke(sw) if sw else ""
        return f'<polygon points="{pts(points, self.places)}" fill="{fill}" {s} {extra}/>\n'

    def path(self, d, fill="none", sw=5, extra=""):
        s = self.stroke(sw) if sw else ""
        return f'<path d="{d}" fill="{fill}" {s} {extra}/>\n'

    def line(self, x1, y1, x2, y2, colour=None, sw=3, extra=""):
        n = self.n
        return (f'<path d="M{n(x1)} {n(y1)} L{n(x2)} {n(y2)}" stroke="{colour or self.colour}" '
                f'stroke-width="{n(sw)}" stroke-linecap="round" fill="none" {extra}/>\n')

    def rect(self, x, y, w, h, fill, sw=5, rx=0, extra=""):
        if isinstance(rx, str):  # rect(..., sw, 'opacity="…"')
            rx, extra = 0, rx
        n = self.n
        s = self.stroke(sw) if sw else ""
        return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(rx)}" '
                f'fill="{fill}" {s} {extra}/>\n')

    def circle(self, cx, cy, r, fill, sw=5, extra=""):
        n = self.n
        s = self.stroke(sw) if sw else ""
        return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}" {s} {extra}/>\n'

    def ellipse(self, cx, cy, rx, ry, fill, sw=5, extra=""):
        n = self.n
        s = self.stroke(sw) if sw else ""
        return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}" {s} {extra}/>\n'


def figure_part(width, height, body):
    """One image of a skeletal figure: 1 SVG unit = 0.01 world units, rasterised at 4 image
    pixels to the unit so a part stays crisp on a figure drawn larger."""
    return svg(width, height, body, scale=4)
