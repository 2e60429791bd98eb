"""Draws the application icon that the desktop shows for the installed game: the tier-3
ballista of the tower art standing guard over a road, on a rounded square of sky and grass.
Run from anywhere:

    python3 tools/icon_art/app_icon.py

Writes packaging/linux/com.brindlecove.wardline.svg (256 × 256). The build rasterises it into
the PNG sizes of the icon theme (tools/icon_render), so edit this file, never the SVG;
tools/regen runs it with the other generators. The tower itself comes from
tools/tower_art/towers.py, so the icon follows the game's art.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "tower_art"))
import towers  # noqa: E402  (the tower bodies and the drawing helpers)
from contentlib.output import ROOT, write_text  # noqa: E402
from towers import n, path, rect, shade  # noqa: E402

OUT = os.path.join(ROOT, "packaging", "linux", "com.brindlecove.wardline.svg")

SIZE = 256
SKY_TOP, SKY_LOW = "#3E7BD0", "#9CD3F2"
GRASS, GRASS_DARK = "#6DB44A", "#4E8C34"
ROAD = "#E2C48A"
# The tower body is 150 × 180 with its ground point at (75, 162); drawn this much larger.
TOWER_SCALE = 1.3
TOWER_GROUND = (128, 214)


def backdrop():
    """The rounded square: sky, far hills, the grass and the road the enemies walk. Every
    shape keeps inside the tile by itself (the game's rasteriser has no clipping)."""
    sky = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           f'<stop offset="0" stop-color="{SKY_TOP}"/><stop offset="1" stop-color="{SKY_LOW}"/>'
           '</linearGradient></defs>\n')
    out = sky + rect(10, 10, 236, 236, "url(#sky)", 0, 46)
    out += path("M10 150 C50 128 96 132 140 172 L10 172 Z", shade(GRASS, 0.8), 0)
    out += path("M246 140 C200 126 150 140 120 172 L246 172 Z", shade(GRASS, 0.9), 0)
    # The grass: the tile's lower part, its corners rounded as the tile's are.
    out += path("M10 168 H246 V200 A46 46 0 0 1 200 246 H56 A46 46 0 0 1 10 200 Z", GRASS, 0)
    out += path("M10 168 H246", "none", 0, f'stroke="{GRASS_DARK}" stroke-width="4" opacity="0.6"')
    # The road comes in on the left, dips in front of the tower and leaves on the right.
    out += path("M10 178 C60 176 80 226 132 228 C180 230 204 192 246 186 L246 200 "
                "C210 206 186 242 132 244 C74 246 52 196 10 196 Z", ROAD, 0)
    return out


def frame():
    """The tile's own outline and a soft light on its upper left, drawn over everything."""
    out = rect(10, 10, 236, 236, "none", 8, 46)
    out += path("M36 64 A40 40 0 0 1 70 30", "none", 0,
                'stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.45"')
    return out


def tower():
    gx, gy = TOWER_GROUND
    s = TOWER_SCALE
    body = towers.ballista(3)
    # The bolt thrower on top, as the ballista's attack draws it: a bow across a stock.
    top = towers.top_y(3)
    body += rect(50, top - 12, 50, 12, towers.WOOD_DARK, 5, 3)
    body += path(f"M36 {n(top - 2)} Q75 {n(top - 30)} 114 {n(top - 2)}", "none", 6)
    body += path(f"M36 {n(top - 2)} Q75 {n(top - 30)} 114 {n(top - 2)}", "none", 0,
                 f'stroke="{towers.STEEL}" stroke-width="3"')
    body += path(f"M75 {n(top - 6)} L75 {n(top - 40)}", "none", 5)
    body += path(f"M69 {n(top - 34)} L75 {n(top - 46)} L81 {n(top - 34)} Z", "#C8D0DA", 3)
    return (f'<g transform="translate({n(gx - towers.GX * s)} {n(gy - towers.GY * s)}) '
            f'scale({s})">\n{body}</g>\n')


def icon():
    body = "<!-- Written by tools/icon_art/app_icon.py: edit that and run it. -->\n"
    body += backdrop() + tower() + frame()
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n{body}</svg>\n')


def main():
    write_text(OUT, icon())


if __name__ == "__main__":
    main()
