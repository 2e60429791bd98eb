"""Writes the roster parade: content/scenes/Roster.json and its ground, content/art/roster/.

Every kind of tables/enemies.json, in kill-table order, walks (or flies) on the spot in a
grid with its name under it, in the player's language: the flyers in the sky at the top with
their shadows under them, the walkers on three lanes of road below. A kind whose row has no
hit points yet (no template, no figure) shows its kill-table face and its table name
instead, so the parade always shows the whole roster and fills in as kinds are made. Run
`wardline --scene Roster` to look at it, or take a picture of it headless:

    build/src/app/wardline --headless --scene Roster --frames 90 --screenshot roster.png

Each figure is played as its template plays it (the figure's skeleton, skin, scale and
animation pace from the table), at its real size, so sizes compare as they do on a map.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.draw import OUTLINE, svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402
from showcase_gen import dump, obj, r  # noqa: E402  (the showcase's scene writing, shared)

VIEW_W, VIEW_H = 20.0, 11.25      # what the camera shows, in units, at 16:9
LANE_W = 26.0                     # the lanes run off the sides even of a 20:9 phone (24.4 units)
PPU = 96                          # interface reference pixels to the world unit (1080 / 11.25)
COLUMNS = 7
# The flyers' line across the sky (body centre, shadow) over three lanes of walkers (feet),
# spread over the whole height so the biggest boss clears the names of the lane above.
FLYERS = 3.95
FLYER_SHADOW = 3.33
LANES = [1.5, -1.25, -4.1]
NAME_BELOW = 0.42                 # the name's centre, this far under the feet (or the shadow)

ROSTER = tables.rows(tables.load("enemies"), "enemies")


def column_x(i):
    return r((i + 0.5) * VIEW_W / COLUMNS - VIEW_W / 2)


def object_name(e):
    return "".join(w.capitalize() for w in e["name"].split())


def lane_art():
    """A strip of dirt road across the screen, one for each lane of walkers."""
    w, h = LANE_W * 100, 70
    body = (f'<rect x="0" y="8" width="{w}" height="{h - 16}" rx="26" fill="#B89A6A" stroke="{OUTLINE}" '
            f'stroke-width="5" opacity="0.9"/>\n'
            f'<rect x="20" y="18" width="{w - 40}" height="10" rx="5" fill="#CDB485"/>\n')
    return svg(w, h, body)


def figure(e, order):
    fig = e.section("figure")
    anim = {"type": "SkeletonAnimation", "sortingLayer": "Default", "sortingOrder": order,
            "skeletonData": "skeletons/" + fig["skeleton"], "initialAnimation": "move", "loop": True}
    if fig.get("skin"):
        anim["initialSkin"] = fig["skin"]
    if fig.get("timeScale"):
        anim["timeScale"] = fig["timeScale"]
    o = obj("Figure", [anim])
    if fig.get("scale"):
        o["scale"] = fig["scale"]
    return o


def shadow(e, y):
    flying = e.get("flying", False)
    radius = e.section("size")["body"][0]
    return obj("Shadow", [{"type": "SpriteRenderer", "sprite": "img:art/units/common/shadow",
                           "size": [r(radius * (2.0 if flying else 2.6)), r(radius * (0.6 if flying else 0.75))],
                           "color": "#FFFFFF99" if flying else "#FFFFFFFF",
                           "sortingLayer": "Road", "sortingOrder": 500}], position=[0, r(y)])


def icon(e):
    """The kill-table face, for a kind that has no figure yet."""
    return obj("Icon", [{"type": "SpriteRenderer", "sprite": f"img:art/enemies/icons/{e['kind']}",
                         "size": [0.9, 0.9], "sortingLayer": "Default", "sortingOrder": 1}], position=[0, 0.5])


def cells():
    """(row, (x, y), name-label y) of every kind: walkers fill the lanes, flyers their line."""
    walkers = [e for e in ROSTER if not e.get("flying", False)]
    flyers = [e for e in ROSTER if e.get("flying", False)]
    if len(walkers) > COLUMNS * len(LANES) or len(flyers) > COLUMNS:
        raise SystemExit(f"roster: {len(walkers)} walkers and {len(flyers)} flyers do not fit "
                         f"{len(LANES)} lanes and a line of {COLUMNS}")
    out = []
    for i, e in enumerate(walkers):
        lane = LANES[i // COLUMNS]
        out.append((e, (column_x(i % COLUMNS), lane), lane - NAME_BELOW))
    # The flyers keep to the middle columns of their line.
    first = (COLUMNS - len(flyers)) // 2
    for i, e in enumerate(flyers):
        out.append((e, (column_x(first + i), FLYERS), FLYER_SHADOW - NAME_BELOW + 0.1))
    return out


def world():
    objs = [obj("Main Camera", [{"type": "Camera", "orthographicSize": VIEW_H / 2,
                                 "backgroundColor": "#5E8A45"}], tag="MainCamera")]
    for i, y in enumerate(LANES):
        objs.append(obj(f"Lane{i + 1}", [{"type": "SpriteRenderer", "sprite": "img:art/roster/lane",
                                          "sortingLayer": "Road", "sortingOrder": 0}], position=[0, r(y)]))
    for n, (e, (x, y), _) in enumerate(cells()):
        # Nearer lanes draw over farther ones, as units sort by height on a map.
        order = 100 + int(round(-y * 10)) * 10 + n % 10
        if "hp" not in e:
            parts = [icon(e)]
        elif e.get("flying", False):
            parts = [shadow(e, FLYER_SHADOW - y), figure(e, order)]
        else:
            parts = [shadow(e, 0), figure(e, order)]
        objs.append(obj(object_name(e), children=parts, position=[x, r(y)]))
    return objs


def interface():
    names = []
    for e, (x, _), label_y in cells():
        text = {"type": "Label", "fontSize": 27, "alignment": "MiddleCenter", "raycastTarget": False,
                "outline": "#0A0D14D0", "lineSpacing": 0.9}
        if "hp" in e:
            text["word"] = "Enemy" + object_name(e)
        else:
            text["text"] = e["name"]
            text["color"] = "#C8C8C8"
        if e.get("boss", False):
            text["color"] = "#FFD54A"
        names.append(obj(object_name(e), [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "sizeDelta": [262, 70], "anchoredPosition": [r(x * PPU, 1), r(label_y * PPU, 1)]}, text]))
    return obj("UI", [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1,
                       "sortingOrder": 0}], [obj("Names", children=names)])


def main():
    write_text("art/roster/lane.svg", lane_art())
    write_text("scenes/Roster.json", dump({"objects": world() + [interface()]}))


if __name__ == "__main__":
    main()
