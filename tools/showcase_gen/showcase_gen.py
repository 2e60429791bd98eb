"""Writes the showcase: content/art/showcase/*.svg and content/scenes/Showcase.json.

The showcase is the engine's sandbox scene: a slice of a map (meadow turning into a snow
pass, a road, towers with a flame jet and an ice spray, smoke, snow, two walking orcs and a
bat) under an interface that uses every widget. Run `wardline --scene Showcase` to play with
it, or the ShowcaseTest to get build/tests/showcase/showcase.png.

The road is drawn from the same centre line the orcs walk, so change it here and run
tools/regen again rather than editing the outputs.
"""
import json, math, os, re, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import ink, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

PPU = 100                      # image pixels per world unit
VIEW_W, VIEW_H = 20.0, 11.25   # what the camera shows, in units
INK = "#1E1A16"                # the bold outline colour shared by the art


def r(v, n=3):
    v = round(v, n)
    return int(v) if v == int(v) else v


# --- The road --------------------------------------------------------------------------

# Cubic segments of the road's centre line in world units, left to right.
ROAD = [
    ((-11.0, -1.9), (-7.5, -1.9), (-5.5, -0.95), (-3.0, -1.0)),
    ((-3.0, -1.0), (-0.5, -1.05), (0.5, -2.15), (3.0, -2.1)),
    ((3.0, -2.1), (5.5, -2.05), (7.5, -1.35), (11.0, -1.4)),
]
ROAD_WIDTH = 1.15


def bezier(seg, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    return (u**3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t**3 * x3,
            u**3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t**3 * y3)


def road_polyline(steps=40):
    pts = []
    for seg in ROAD:
        for i in range(steps):
            pts.append(bezier(seg, i / steps))
    pts.append(ROAD[-1][3])
    return pts


def to_svg(x, y):
    """World point to terrain-image pixels (origin top-left, y down)."""
    return ((x + VIEW_W / 2) * PPU, (VIEW_H / 2 - y) * PPU)


def road_path_d():
    d = []
    for i, seg in enumerate(ROAD):
        p = [to_svg(*q) for q in seg]
        if i == 0: d.append("M%.1f %.1f" % p[0])
        d.append("C%.1f %.1f %.1f %.1f %.1f %.1f" % (p[1] + p[2] + p[3]))
    return " ".join(d)


def walk_keys(speed, start, feet_offset, loop_time=None):
    """Keys for positionX and positionY walking the road at `speed` units/s, starting
    `start` units along it; wraps to the start when it leaves on the right."""
    pts = road_polyline(60)
    cum = [0.0]
    for a, b in zip(pts, pts[1:]):
        cum.append(cum[-1] + math.dist(a, b))
    total = cum[-1]
    period = total / speed

    def at(s):
        s %= total
        for i in range(1, len(cum)):
            if cum[i] >= s:
                f = (s - cum[i - 1]) / (cum[i] - cum[i - 1])
                a, b = pts[i - 1], pts[i]
                return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
        return pts[-1]

    xs, ys = [], []
    # Keys every ~0.6 units; around the wrap point two keys a millisecond apart jump back.
    n = int(total / 0.6)
    wrap_t = (total - start) / speed
    times = sorted(set([i * period / n for i in range(n + 1)] + [wrap_t]))
    for t in times:
        if abs(t - wrap_t) < 1e-9:
            end = at(total - 1e-6)
            xs.append([r(t), r(end[0])]); ys.append([r(t), r(end[1] + feet_offset)])
            t2 = t + 0.001
            beg = pts[0]
            xs.append([r(t2), r(beg[0])]); ys.append([r(t2), r(beg[1] + feet_offset)])
            continue
        p = at(start + t * speed)
        xs.append([r(t), r(p[0])]); ys.append([r(t), r(p[1] + feet_offset)])
    return xs, ys, r(period)


# --- Art -------------------------------------------------------------------------------

def stroke(w):
    return ink(INK, "%g" % w)


def terrain():
    W, H = int(VIEW_W * PPU), int(VIEW_H * PPU)
    road = road_path_d()
    # The snow pass starts right of x ≈ 2.6 with a wavy edge.
    snow = ("M1260 -10 C1230 180 1330 300 1290 470 C1250 640 1390 760 1330 930 "
            "C1300 1020 1340 1090 1320 1140 L2010 1140 L2010 -10 Z")
    tufts = []
    for (x, y) in [(150, 300), (420, 220), (610, 420), (260, 520), (90, 960), (520, 1000),
                   (880, 260), (1010, 470), (760, 960), (1120, 1010), (350, 860), (1060, 120)]:
        tufts.append('<path d="M%d %d l8 -22 M%d %d l0 -26 M%d %d l-8 -22" fill="none" '
                     'stroke="#4E9A34" stroke-width="6" stroke-linecap="round"/>'
                     % (x - 8, y, x, y, x + 8, y))
    flowers = []
    for (x, y, c) in [(200, 420, "#FFE14D"), (470, 330, "#FFFFFF"), (700, 300, "#FF8FB1"),
                      (980, 380, "#FFE14D"), (330, 1040, "#FFFFFF"), (640, 1060, "#FF8FB1"),
                      (1150, 260, "#FFFFFF"), (120, 640, "#FFE14D")]:
        flowers.append('<circle cx="%d" cy="%d" r="9" fill="%s" stroke="#2C4A1E" stroke-width="3"/>'
                       % (x, y, c))
    drifts = []
    for (x, y, rx, ry) in [(1500, 250, 160, 40), (1800, 420, 140, 36), (1560, 980, 190, 44),
                           (1880, 1010, 120, 30), (1420, 560, 90, 24)]:
        drifts.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#FFFFFF"/>' % (x, y, rx, ry))
        drifts.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#CBE3F0"/>'
                      % (x + 10, y + ry * 0.55, rx * 0.8, ry * 0.35))
    patches = []
    for (x, y, rx, ry) in [(300, 200, 220, 90), (820, 380, 260, 100), (180, 880, 240, 90),
                           (900, 1030, 300, 80), (560, 560, 160, 60)]:
        patches.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#8CCB5E"/>' % (x, y, rx, ry))
    w = ROAD_WIDTH * PPU
    body = f"""\
<rect width="{W}" height="{H}" fill="#76BC4A"/>
{''.join(patches)}
{''.join(tufts)}
{''.join(flowers)}
<path d="{snow}" fill="#E4F1F8" stroke="#2E4A3A" stroke-width="10" stroke-linejoin="round"/>
{''.join(drifts)}
<path d="{road}" fill="none" stroke="{INK}" stroke-width="{w + 16:.0f}" stroke-linecap="round"/>
<path d="{road}" fill="none" stroke="#C99A5B" stroke-width="{w:.0f}" stroke-linecap="round"/>
<path d="{road}" fill="none" stroke="#D9B07A" stroke-width="{w * 0.45:.0f}" stroke-linecap="round"/>
<path d="{road}" fill="none" stroke="#B5864A" stroke-width="5" stroke-dasharray="18 34" stroke-linecap="round"/>
"""
    return svg(W, H, body)


def tree():
    return svg(150, 190, f"""\
<rect x="62" y="112" width="26" height="68" rx="6" fill="#7A4E2A" {stroke(9)}/>
<circle cx="48" cy="92" r="38" fill="#2F8A35" {stroke(9)}/>
<circle cx="102" cy="92" r="38" fill="#2F8A35" {stroke(9)}/>
<circle cx="75" cy="54" r="44" fill="#3FA544" {stroke(9)}/>
<path d="M22 98 C30 126 120 126 128 98" fill="#2F8A35"/>
<circle cx="62" cy="40" r="14" fill="#6CCB5A"/>
<circle cx="36" cy="84" r="9" fill="#55B84A"/>
""")


def pine():
    return svg(140, 200, f"""\
<rect x="58" y="150" width="24" height="42" rx="5" fill="#6B4426" {stroke(9)}/>
<path d="M70 8 L118 86 L96 86 L128 150 L12 150 L44 86 L22 86 Z" fill="#2A7150" {stroke(9)}/>
<path d="M70 8 L96 50 C84 58 76 48 70 56 C64 48 56 58 44 50 Z" fill="#F4FAFD"/>
<path d="M40 90 L100 90 L112 114 C96 122 86 110 70 118 C54 110 44 122 28 114 Z" fill="#F4FAFD"/>
<path d="M70 8 L118 86 L96 86 L128 150 L12 150 L44 86 L22 86 Z" fill="none" {stroke(9)}/>
""")


def rock():
    return svg(120, 85, f"""\
<path d="M10 76 L18 36 L46 12 L84 16 L110 44 L112 76 Z" fill="#8C8F99" {stroke(8)}/>
<path d="M24 38 L48 20 L80 22 L70 40 L40 46 Z" fill="#B7BAC3"/>
<path d="M84 40 L104 50 L106 70 L88 70 Z" fill="#6E717B"/>
""")


def bush():
    return svg(120, 80, f"""\
<path d="M10 72 C2 50 22 30 40 38 C44 14 80 12 84 36 C104 28 120 50 110 72 Z" fill="#3C9A3E" {stroke(8)}/>
<circle cx="52" cy="34" r="9" fill="#63C057"/>
<circle cx="88" cy="48" r="6" fill="#E5484D" stroke="{INK}" stroke-width="3"/>
<circle cx="30" cy="56" r="6" fill="#E5484D" stroke="{INK}" stroke-width="3"/>
""")


def fire_tower():
    return svg(160, 230, f"""\
<path d="M28 220 L40 110 L120 110 L132 220 Z" fill="#9A8F85" {stroke(10)}/>
<path d="M46 150 L114 150 M44 185 L116 185 M70 110 L68 150 M92 150 L94 185 M64 185 L62 220" fill="none" stroke="#6F655C" stroke-width="6"/>
<path d="M40 110 L50 118 L50 132 L42 132 Z" fill="#B9AFA5"/>
<rect x="24" y="92" width="112" height="26" rx="6" fill="#6F655C" {stroke(10)}/>
<path d="M30 92 C30 40 130 40 130 92 Z" fill="#E0502A" {stroke(10)}/>
<path d="M46 78 C50 56 74 50 88 52 C70 60 60 70 56 82 Z" fill="#FF8A4C"/>
<path d="M112 70 L150 58 L154 76 L120 88 Z" fill="#4A4550" {stroke(9)}/>
<path d="M66 60 C62 44 74 36 70 22 C84 30 92 42 86 58 Z" fill="#FFD24A" {stroke(6)}/>
""")


def ice_tower():
    return svg(160, 230, f"""\
<path d="M28 220 L40 110 L120 110 L132 220 Z" fill="#8FA3B5" {stroke(10)}/>
<path d="M46 150 L114 150 M44 185 L116 185 M70 110 L68 150 M92 150 L94 185 M64 185 L62 220" fill="none" stroke="#6C8092" stroke-width="6"/>
<rect x="24" y="92" width="112" height="26" rx="6" fill="#6C8092" {stroke(10)}/>
<path d="M80 8 L112 56 L96 96 L64 96 L48 56 Z" fill="#9FE8FF" {stroke(10)}/>
<path d="M80 8 L66 52 L48 56 Z" fill="#E2FAFF"/>
<path d="M80 8 L94 52 L80 96 L66 52 Z" fill="#C6F3FF"/>
<path d="M28 88 L12 66 L40 72 Z" fill="#BFEFFF" {stroke(7)}/>
<path d="M132 88 L148 66 L120 72 Z" fill="#BFEFFF" {stroke(7)}/>
""")


def campfire():
    return svg(120, 80, f"""\
<ellipse cx="60" cy="64" rx="50" ry="12" fill="#5E5A55" {stroke(7)}/>
<path d="M14 66 L96 34" {stroke(22)} fill="none"/>
<path d="M14 66 L96 34" stroke="#8A5A30" stroke-width="12" stroke-linecap="round" fill="none"/>
<path d="M106 66 L24 34" {stroke(22)} fill="none"/>
<path d="M106 66 L24 34" stroke="#9C6A3A" stroke-width="12" stroke-linecap="round" fill="none"/>
<path d="M60 8 C76 24 82 40 72 52 C66 58 54 58 48 52 C38 40 46 26 60 8 Z" fill="#FF8A2A" {stroke(6)}/>
<path d="M60 26 C68 36 70 44 64 50 C60 53 56 52 54 48 C50 42 54 34 60 26 Z" fill="#FFE066"/>
""")


def spark():
    return svg(60, 60, f"""\
<path d="M30 3 L37 23 L57 30 L37 37 L30 57 L23 37 L3 30 L23 23 Z" fill="#FFE066" {stroke(4)}/>
<path d="M30 14 L33 27 L30 30 L27 27 Z" fill="#FFFFFF"/>
""")


def glint():
    return svg(50, 50, f"""\
<path d="M25 2 L30 20 L48 25 L30 30 L25 48 L20 30 L2 25 L20 20 Z" fill="#E8FBFF" stroke="#2E6F94" stroke-width="3" stroke-linejoin="round"/>
""")


def hud_panel():
    return svg(860, 230, """\
<rect x="5" y="5" width="850" height="220" rx="30" fill="#151B28" fill-opacity="0.82" stroke="#0A0D14" stroke-width="10"/>
<rect x="16" y="16" width="828" height="198" rx="22" fill="none" stroke="#3C4A66" stroke-width="4"/>
""")


def bar_panel():
    return svg(1920, 200, """\
<rect x="-20" y="6" width="1960" height="220" fill="#151B28" fill-opacity="0.96"/>
<rect x="-20" y="4" width="1960" height="8" fill="#0A0D14"/>
<rect x="-20" y="12" width="1960" height="4" fill="#3C4A66"/>
""")


def button():
    return svg(260, 110, f"""\
<rect x="5" y="5" width="250" height="100" rx="26" fill="#B96A17" {stroke(10)}/>
<rect x="13" y="11" width="234" height="78" rx="20" fill="#E8902A"/>
<rect x="26" y="18" width="208" height="22" rx="11" fill="#F6B04E"/>
<rect x="5" y="5" width="250" height="100" rx="26" fill="none" {stroke(10)}/>
""")


def toggle_box():
    return svg(80, 80, f"""\
<rect x="5" y="5" width="70" height="70" rx="16" fill="#F4EEDD" {stroke(8)}/>
<rect x="14" y="50" width="52" height="16" rx="8" fill="#DCD3BC"/>
""")


def toggle_check():
    return svg(80, 80, f"""\
<path d="M14 42 L32 60 L68 18" fill="none" {stroke(20)}/>
<path d="M14 42 L32 60 L68 18" fill="none" stroke="#3FAE4A" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
""")


def bar_frame():
    return svg(640, 46, f"""\
<rect x="4" y="4" width="632" height="38" rx="19" fill="#2A1D14" {stroke(8)}/>
""")


def rounded_fill():
    return svg(620, 30, """\
<rect x="0" y="0" width="620" height="30" rx="15" fill="#FFFFFF"/>
<rect x="12" y="5" width="596" height="7" rx="3.5" fill="#FFFFFF" fill-opacity="0.55"/>
""")


def slider_track():
    return svg(400, 30, f"""\
<rect x="4" y="4" width="392" height="22" rx="11" fill="#2A2F3C" {stroke(7)}/>
""")


def slider_knob():
    return svg(70, 70, f"""\
<circle cx="35" cy="35" r="28" fill="#F4EEDD" {stroke(8)}/>
<circle cx="35" cy="35" r="11" fill="#E8902A" stroke="{INK}" stroke-width="4"/>
""")


def input_box():
    return svg(440, 90, f"""\
<rect x="5" y="5" width="430" height="80" rx="18" fill="#F4EEDD" {stroke(9)}/>
<rect x="16" y="14" width="408" height="12" rx="6" fill="#E3D9C2"/>
""")


def disc():
    return svg(140, 140, '<circle cx="70" cy="70" r="66" fill="#FFFFFF"/>\n')


def icon(kind):
    base = {
        "firestorm": ("#E0502A", "#FF8A4C"),
        "freeze": ("#2E8FC8", "#7FD8FF"),
        "airstrike": ("#6A4FC2", "#A58CFF"),
    }[kind]
    glyph = {
        "firestorm": f'<path d="M70 26 C94 50 100 74 88 94 C80 106 60 106 52 94 C40 76 52 56 60 64 C58 46 64 36 70 26 Z" fill="#FFD24A" {stroke(7)}/>',
        "freeze": ''.join(
            f'<path d="M70 70 L{70 + 40 * math.cos(a):.1f} {70 + 40 * math.sin(a):.1f}" fill="none" {stroke(14)}/>'
            f'<path d="M70 70 L{70 + 40 * math.cos(a):.1f} {70 + 40 * math.sin(a):.1f}" fill="none" stroke="#E8FBFF" stroke-width="7" stroke-linecap="round"/>'
            for a in [i * math.pi / 3 for i in range(6)]),
        "airstrike": f'<path d="M70 24 L82 62 L112 76 L80 80 L74 112 L66 112 L60 80 L28 76 L58 62 Z" fill="#F4EEDD" {stroke(7)}/>',
    }[kind]
    return svg(140, 140, f"""\
<circle cx="70" cy="70" r="64" fill="{base[0]}" {stroke(9)}/>
<path d="M22 58 C30 30 56 14 84 16 C60 24 40 38 34 62 Z" fill="{base[1]}"/>
{glyph}
""")


def coin():
    return svg(64, 64, f"""\
<circle cx="32" cy="32" r="27" fill="#F2C230" {stroke(6)}/>
<circle cx="32" cy="32" r="17" fill="none" stroke="#C8961A" stroke-width="5"/>
<path d="M20 20 C24 14 30 12 36 12" fill="none" stroke="#FFE58A" stroke-width="5" stroke-linecap="round"/>
""")


def banner():
    return svg(640, 130, f"""\
<path d="M8 40 L70 40 L70 118 L40 104 L8 118 L30 79 Z" fill="#B8860B" {stroke(8)}/>
<path d="M632 40 L570 40 L570 118 L600 104 L632 118 L610 79 Z" fill="#B8860B" {stroke(8)}/>
<rect x="50" y="12" width="540" height="92" rx="14" fill="#F2C230" {stroke(9)}/>
<rect x="66" y="22" width="508" height="18" rx="9" fill="#FFE58A"/>
""")


ARTS = {
    "terrain": terrain, "tree": tree, "pine": pine, "rock": rock, "bush": bush,
    "fire_tower": fire_tower, "ice_tower": ice_tower, "campfire": campfire, "spark": spark, "glint": glint,
    "hud_panel": hud_panel, "bar_panel": bar_panel, "button": button,
    "toggle_box": toggle_box, "toggle_check": toggle_check, "bar_frame": bar_frame,
    "rounded_fill": rounded_fill, "slider_track": slider_track, "slider_knob": slider_knob,
    "input_box": input_box, "disc": disc, "icon_firestorm": lambda: icon("firestorm"),
    "icon_freeze": lambda: icon("freeze"), "icon_airstrike": lambda: icon("airstrike"),
    "coin": coin, "banner": banner,
}


# --- Scene -----------------------------------------------------------------------------

def img(name):
    return "img:art/showcase/" + name


def obj(name, components=(), children=(), **kw):
    o = {"name": name}
    o.update(kw)
    if components: o["components"] = list(components)
    if children: o["children"] = list(children)
    return o


def sprite(name, art, x, y, layer="Default", order=None, scale=None, **fields):
    c = {"type": "SpriteRenderer", "sprite": img(art), "sortingLayer": layer,
         "sortingOrder": order if order is not None else -int(round(y * 100)), "pivot": [0.5, 0]}
    c.update(fields)
    o = obj(name, [c], position=[r(x), r(y)])
    if scale is not None: o["scale"] = scale
    return o


def particles(name, x, y, **fields):
    c = {"type": "ParticleSystem", "sortingLayer": "Effect"}
    c.update(fields)
    return obj(name, [c], position=[r(x), r(y)])


def rect(anchor=(0.5, 0.5), pivot=None, pos=(0, 0), size=(100, 100), anchor_max=None):
    c = {"type": "RectTransform", "anchorMin": list(anchor),
         "anchorMax": list(anchor_max or anchor), "pivot": list(pivot or anchor),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    return c


def image(art=None, color=None, raycast=True, **fields):
    c = {"type": "Image"}
    if art: c["sprite"] = img(art)
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    c.update(fields)
    return c


def label(text=None, size=36, word=None, align="MiddleCenter", color=None, outline=True, **fields):
    c = {"type": "Label", "fontSize": size, "alignment": align, "raycastTarget": False}
    if text is not None: c["text"] = text
    if word: c["word"] = word
    if color: c["color"] = color
    if outline: c["outline"] = "#0A0D14D0"
    c.update(fields)
    return c


def fill_rect():
    return rect((0, 0), (0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


def world():
    objs = [obj("Main Camera", [{"type": "Camera", "orthographicSize": VIEW_H / 2,
                                 "backgroundColor": "#2E5A2E"}], tag="MainCamera")]
    objs.append(sprite("Terrain", "terrain", 0, -VIEW_H / 2, layer="Terrain", order=0))
    # Decorations and units share the Default layer, drawn by y: lower is nearer.
    for name, art, x, y in [
        ("Tree", "tree", -8.7, 0.0), ("Tree", "tree", -7.9, -0.5), ("Rock", "rock", -7.1, -0.7),
        ("Tree", "tree", -2.4, 0.6), ("Bush", "bush", -3.4, 0.15), ("Tree", "tree", 1.9, 0.8),
        ("Rock", "rock", 2.6, 0.35), ("Bush", "bush", 0.9, 0.2),
        ("Pine", "pine", 7.3, 1.1), ("Pine", "pine", 8.4, 0.3), ("Pine", "pine", 6.7, -0.5),
        ("Rock", "rock", 8.9, -0.9), ("Bush", "bush", -9.2, -3.0), ("Rock", "rock", -0.3, -3.1),
        ("Pine", "pine", 9.1, -3.2), ("Tree", "tree", -5.6, -3.3),
    ]:
        objs.append(sprite(name, art, x, y))

    fire = sprite("FireTower", "fire_tower", -5.2, -0.2, scale=0.85)
    # The nozzle is at the bowl's right (art 150, 70 of 160 × 230, pivot at the feet).
    fire["children"] = [particles(
        "FlameJet", 0.68, 1.6, direction=-62, spreadAngle=14, startSpeed=[4.2, 5.2],
        startLifetime=[0.42, 0.55], startSize=[0.2, 0.3], endSizeFactor=2.6,
        startColor="#FFB24A", endColor="#D8281A00", rateOverTime=120, maxParticles=140,
        drag=0.6),
        particles("FlameCore", 0.68, 1.6, direction=-62, spreadAngle=8, startSpeed=[3.6, 4.4],
                  startLifetime=[0.25, 0.35], startSize=[0.14, 0.2], endSizeFactor=1.8,
                  startColor="#FFF6C8", endColor="#FFD24A00", rateOverTime=90,
                  maxParticles=60, sortingOrder=1)]
    ice = sprite("IceTower", "ice_tower", 5.5, -0.3, scale=0.85)
    # The spray leaves the left prong (art 16, 70).
    ice["children"] = [particles(
        "IceSpray", -0.64, 1.6, direction=-118, spreadAngle=20, startSpeed=[4.2, 5.0],
        startLifetime=[0.62, 0.78], startSize=[0.14, 0.24], endSizeFactor=2.4,
        startColor="#F2FDFF", endColor="#7FD8FF00", rateOverTime=130, maxParticles=140,
        drag=0.4),
        particles("IceGlint", -0.64, 1.6, direction=-118, spreadAngle=34, startSpeed=[2.5, 4.5],
                  startLifetime=[0.5, 0.8], startSize=[0.14, 0.22], startSpin=[-200, 200],
                  startColor="#FFFFFF", endColor="#BDEFFF00", rateOverTime=18,
                  sprite=img("glint"), maxParticles=30)]
    objs += [fire, ice]
    coin_obj = sprite("Coin", "coin", -1.9, -0.25, order=40)
    coin_obj["components"].append(
        {"type": "Animator", "defaultState": "Bob", "clips": [
            {"name": "Bob", "length": 1.6, "loop": True, "tracks": [
                {"property": "positionY", "keys": [[0, -0.25], [0.8, -0.1], [1.6, -0.25]]},
                {"property": "scaleX", "keys": [[0, 1], [0.4, 0.2], [0.8, 1], [1.2, 0.2], [1.6, 1]]}]}]})
    objs.append(coin_obj)
    objs.append(sprite("Campfire", "campfire", -0.1, 1.6))
    objs.append(particles(
        "Smoke", -0.1, 2.05, direction=90, spreadAngle=26, startSpeed=[0.35, 0.6],
        startLifetime=[2.6, 3.4], startSize=[0.3, 0.42], endSizeFactor=3.2,
        startColor="#8C8C8CA0", endColor="#B4B4B400", rateOverTime=7, gravity=[0.12, 0.05],
        maxParticles=40, sortingOrder=-200))
    objs.append(particles(
        "Snow", 6.2, 6.4, direction=-100, spreadAngle=30, radius=6.2, startSpeed=[0.45, 0.8],
        startLifetime=[9, 11], startSize=[0.08, 0.16], startColor="#FFFFFF",
        endColor="#FFFFFFA0", rateOverTime=16, maxParticles=200, sortingLayer="Foreground"))
    objs.append(particles(
        "Burst", 0.0, -1.55, playOnAwake=False, loop=False, duration=0.2, rateOverTime=0,
        bursts=[{"time": 0, "count": 36}], direction=90, spreadAngle=360,
        startSpeed=[1.5, 3.5], startLifetime=[0.6, 1.0], startSize=[0.28, 0.42],
        startSpin=[-360, 360], endSizeFactor=0.4, gravity=[0, -4], drag=1.2,
        startColor="#FFFFFF", endColor="#FF9A2A00", sprite=img("spark"), maxParticles=60))

    # Two orcs walk the road, the armoured one a little behind; the bat circles overhead.
    for i, (skin, start) in enumerate([("default", 5.4), ("armoured", 3.3)]):
        xs, ys, period = walk_keys(0.55 * 1.4, start, -0.12)
        objs.append(obj(
            "Walker%d" % (i + 1),
            [{"type": "Animator", "defaultState": "Walk",
              "clips": [{"name": "Walk", "length": period, "loop": True, "tracks": [
                  {"property": "positionX", "keys": xs},
                  {"property": "positionY", "keys": ys}]}]}],
            [obj("Orc", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/orc_grunt",
                          "initialSkin": skin, "initialAnimation": "move",
                          "sortingOrder": 100 + i}], scale=1.4)]))
    bx, by = [], []
    for k in range(13):
        t = k * 0.5
        a = 2 * math.pi * k / 12
        bx.append([r(t), r(2.6 + 1.7 * math.cos(a))])
        by.append([r(t), r(3.0 + 0.45 * math.sin(a))])
    objs.append(obj(
        "Flyer",
        [{"type": "Animator", "defaultState": "Circle",
          "clips": [{"name": "Circle", "length": 6, "loop": True, "tracks": [
              {"property": "positionX", "keys": bx}, {"property": "positionY", "keys": by},
              # Faces where it flies: left along the upper (far) half, right along the lower.
              {"property": "scaleX", "keys": [[0, -2.2], [3, -2.2], [3.001, 2.2], [5.999, 2.2],
                                              [6, -2.2]]}]}]}],
        [obj("Bat", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/bat",
                      "initialAnimation": "move", "sortingLayer": "Projectile"}])],
        scale=[-2.2, 2.2]))
    return objs


def cooldown_keys(phase, length=6.0, sweep=4.0):
    def f(t):
        t = (t + phase) % length
        return max(0.0, 1 - t / sweep)
    jump = (length - phase) % length
    times = sorted(set([i * 0.5 for i in range(int(length / 0.5) + 1)] + [jump, (jump + sweep) % length]))
    keys = []
    for t in times:
        if abs(t - jump) < 1e-9 and 0 < t < length:
            keys.append([r(t), 0]); keys.append([r(t + 0.001), 1])
        else:
            keys.append([r(t), r(f(t))])
    return keys


def interface():
    hud = obj("Hud", [rect((0, 1), (0, 1), (24, -24), (860, 230)), image("hud_panel")], [
        obj("Wave", [rect((0, 1), (0, 1), (30, -14), (800, 64)),
                     label("<b>Wave 3</b><size=28><color=#B8C4DC>/10</color></size>   "
                           "<color=#FFD700>Gold 150</color>   <color=#FF7A7A>Lives 20</color>",
                           40, align="MiddleLeft", wrap=False)]),
        obj("Russian", [rect((0, 1), (0, 1), (30, -74), (800, 56)),
                        label("<b>Волна 3</b> из 10 · <color=#FFD700>золото 150</color> · "
                              "<color=#9BE7FF>лёд</color>", 34, align="MiddleLeft", wrap=False)]),
        obj("Chinese", [rect((0, 1), (0, 1), (30, -128), (800, 56)),
                        label("第 3 波 · <color=#FFD700>金币 150</color> · <b>冰塔</b> · "
                              "<size=28>ウェーブ 3 · 웨이브 3</size>", 34, align="MiddleLeft",
                              wrap=False)]),
        obj("Castle", [rect((0, 1), (0, 1), (30, -184), (640, 46)), image("bar_frame")], [
            obj("Fill", [rect((0, 0), (0, 0), (10, 8), (620, 30)),
                         image("rounded_fill", "#54D66A", raycast=False, imageType="Filled",
                               fillMethod="Horizontal", fillAmount=0.65),
                         {"type": "Animator", "defaultState": "Drain", "clips": [
                             {"name": "Drain", "length": 8, "loop": True, "tracks": [
                                 {"property": "fillAmount",
                                  "keys": [[0, 0.9], [4, 0.35], [8, 0.9]]}]}]}]),
            obj("Text", [rect((0, 0), (0.5, 0.5), (0, 0), (0, 0), anchor_max=(1, 1)),
                         label("Castle", 24, align="MiddleCenter")])]),
    ])

    banner = obj("LevelUp", [rect((0.5, 1), (0.5, 1), (300, -26), (640, 130)),
                             {"type": "CanvasGroup", "blocksRaycasts": False},
                             {"type": "Animator", "defaultState": "Pulse", "clips": [
                                 {"name": "Pulse", "length": 5, "loop": True, "tracks": [
                                     {"property": "alpha",
                                      "keys": [[0, 0], [1, 1], [2.6, 1], [3.6, 0], [5, 0]]}]}]}],
                 [obj("Ribbon", [fill_rect(), image("banner", raycast=False)]),
                  obj("Text", [rect((0, 0), (0.5, 0.5), (0, 10), (-120, -20), anchor_max=(1, 1)),
                               label(None, 48, word="LevelUp", bold=True, color="#3A2308",
                                     outline=False, wrap=False)])])

    spells = []
    # Each spell's cooldown sweeps 1 → 0 over 4 s, then it is ready for 2 s; the three run
    # out of step, so a still frame shows them ready, half-way and just used.
    for i, (art, word, phase) in enumerate([("icon_firestorm", "SpellFireStorm", 2.5),
                                            ("icon_freeze", "SpellFreeze", 0.6),
                                            ("icon_airstrike", "SpellAirStrike", 5.0)]):
        keys = cooldown_keys(phase)
        cool = keys[0][1]
        spells.append(obj(word, [rect((1, 0), (1, 0), (-30, 240 + i * 190), (130, 130)),
                                 image(art), {"type": "Button"}], [
            obj("Cooldown", [fill_rect(),
                             image("disc", "#0A0D14C0", raycast=False, imageType="Filled",
                                   fillMethod="Radial360", fillAmount=cool),
                             {"type": "Animator", "defaultState": "Cool", "clips": [
                                 {"name": "Cool", "length": 6, "loop": True, "tracks": [
                                     {"property": "fillAmount", "keys": keys}]}]}]),
            # Right-aligned under the icon, so a long name grows away from the screen edge.
            obj("Name", [rect((1, 0), (1, 1), (0, -4), (320, 36)),
                         label(None, 24, word=word, align="UpperRight", wrap=False)])]))

    toggles = []
    for i, name in enumerate(["Easy", "Normal", "Hard"]):
        path = "@UI/Bar/Mode/%s" % name
        toggles.append(obj(name, [rect((0, 0.5), (0, 0.5), (i * 200, -12), (70, 70)),
                                  image("toggle_box"),
                                  {"type": "Toggle", "isOn": name == "Normal",
                                   "targetGraphic": path + ":Image", "graphic": path + "/Check:Image",
                                   "group": "@UI/Bar/Mode:ToggleGroup"}], [
            obj("Check", [fill_rect(), image("toggle_check", raycast=False)]),
            obj("Text", [rect((1, 0.5), (0, 0.5), (10, 0), (110, 50)),
                         label(name, 30, align="MiddleLeft")])]))

    bar = obj("Bar", [rect((0, 0), (0.5, 0), (0, 0), (0, 200), anchor_max=(1, 0)),
                      image("bar_panel")], [
        obj("Fire", [rect((0, 0.5), (0, 0.5), (40, -6), (260, 110)), image("button"),
                     {"type": "Button", "targetGraphic": "@UI/Bar/Fire:Image",
                      "onClick": [{"target": "@Burst:ParticleSystem", "method": "Play"}]}], [
            obj("Text", [rect((0, 0), (0.5, 0.5), (0, 4), (0, 0), anchor_max=(1, 1)),
                         label("<b>Fire!</b>", 44)])]),
        obj("Mode", [rect((0, 0.5), (0, 0.5), (360, 0), (560, 140)),
                     {"type": "ToggleGroup"}], [
            obj("Title", [rect((0, 1), (0, 1), (0, 8), (400, 40)),
                          label("Mode · Режим · 模式", 26, align="MiddleLeft",
                                color="#B8C4DC")])] + toggles),
        obj("Music", [rect((0, 0.5), (0, 0.5), (960, -12), (400, 30)), image("slider_track"),
                      {"type": "Slider", "value": 0.65, "fillRect": "@UI/Bar/Music/Fill:RectTransform",
                       "handleRect": "@UI/Bar/Music/Knob:RectTransform"}], [
            obj("Title", [rect((0, 1), (0, 0), (0, 20), (400, 40)),
                          label(None, 26, word="Music", align="MiddleLeft", color="#B8C4DC")]),
            obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0, -8)),
                         image("rounded_fill", "#E8902A", raycast=False)]),
            obj("Knob", [rect((0, 0), (0.5, 0.5), (0, 0), (70, 40)),
                         image("slider_knob", raycast=False, preserveAspect=True)])]),
        obj("Name", [rect((0, 0.5), (0, 0.5), (1440, -10), (440, 90)), image("input_box"),
                     {"type": "InputField", "characterLimit": 16,
                      "textComponent": "@UI/Bar/Name/Text:Label",
                      "placeholder": "@UI/Bar/Name/Hint:Label"}], [
            obj("Title", [rect((0, 1), (0, 0), (0, 8), (400, 40)),
                          label("Name · Имя · 名字", 26, align="MiddleLeft", color="#B8C4DC")]),
            obj("Text", [rect((0, 0), (0, 0), (26, 0), (-52, 0), anchor_max=(1, 1)),
                         label("", 36, align="MiddleLeft", color="#2A2A33", outline=False,
                               richText=False)]),
            obj("Hint", [rect((0, 0), (0, 0), (26, 0), (-52, 0), anchor_max=(1, 1)),
                         label("Your name…", 36, align="MiddleLeft", color="#8A8478",
                               outline=False)])]),
    ])
    return obj("UI", [{"type": "Canvas", "referenceResolution": [1920, 1080],
                       "matchWidthOrHeight": 1, "sortingOrder": 0}],
               [hud, banner] + spells + [bar])


def dump(doc):
    """JSON with short arrays and flat objects on one line, readable in a diff."""
    text = json.dumps(doc, indent=2, ensure_ascii=False)
    scalar = r'(?:"[^"\n]*"|[-\d.e]+|null|true|false|\[[^\[\]\n]*\])'
    prev = None
    while prev != text:
        prev = text
        text = re.sub(r'\[\s*\n\s*([-\d.e, \n]+?)\s*\n\s*\]',
                      lambda m: '[' + re.sub(r'\s*\n\s*', ' ', m.group(1)) + ']', text)
        text = re.sub(r'\[\s*\n\s*((?:\[[^\[\]\n]*\],?\s*\n\s*)*\[[^\[\]\n]*\])\s*\n\s*\]',
                      lambda m: '[' + re.sub(r',\s*\n\s*', ', ', m.group(1)) + ']', text)
        text = re.sub(r'\{\s*\n\s*((?:"[^"\n]*": ' + scalar + r',?\s*\n\s*)*"[^"\n]*": ' + scalar +
                      r')\s*\n\s*\}',
                      lambda m: '{' + re.sub(r',\s*\n\s*', ', ', m.group(1)) + '}', text)
    return text + "\n"


def main():
    for name, make in ARTS.items():
        write_text(f"art/showcase/{name}.svg", make())
    scene = {"objects": world() + [interface()]}
    write_text("scenes/Showcase.json", dump(scene))


if __name__ == "__main__":
    main()
