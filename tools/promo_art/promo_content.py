"""Art and templates of the promoted-apps screens: the tile frame and glyphs
(content/art/promo/), the more-apps dialog (content/templates/Brindlecove/DialogApps.json) with
its row and item (content/templates/ads/AppRow.json, AppItem.json), and the main menu's strip
with its button (content/parts/menus/apps_strip.json, which MainMenu's MenuUI includes among
its children). Reference pixels of the 1920 x 1080 canvas. tools/regen runs it.

Object paths the code relies on (src/ads/main_menu_ads.h, dialog_apps.h):
  tile / item  a Button on the root; child "Image" (RawImage, clear until the icon arrives,
               Animator with state "Show"); child "Text" (plain-text Label, Animator).
  strip tiles  also an appaditem and an Animator on the root; hidden until they get an app.
"""
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uikit_art"))
import kit_templates as kit  # noqa: E402  (the kit's building blocks and writer)
from contentlib.draw import svg  # noqa: E402
from contentlib.output import ROOT, write_bytes, write_text  # noqa: E402

INK = "#2A1A10"
BROWN = "#4A2E1A"

# --- Art -------------------------------------------------------------------------------------

def tile():
    # A rounded card with a lighter inset where the icon sits; the inset shows a faint
    # app-shaped glyph while the icon is on its way.
    return svg(160, 160, "\n".join([
        f'<rect x="8" y="12" width="144" height="144" rx="30" fill="#8A5A2E" stroke="{INK}" stroke-width="8"/>',
        f'<rect x="8" y="6" width="144" height="144" rx="30" fill="#F3DDA8" stroke="{INK}" stroke-width="8"/>',
        '<rect x="26" y="24" width="108" height="108" rx="20" fill="#E2C283"/>',
        '<rect x="52" y="50" width="56" height="56" rx="14" fill="#D2AE6B"/>',
        '<ellipse cx="46" cy="28" rx="26" ry="9" fill="#FFFFFF" opacity="0.45"/>',
    ]) + "\n")


def more_apps():
    # Four app squares: "more apps".
    squares = []
    for i, (x, y, colour) in enumerate([(30, 30, "#F0483C"), (68, 30, "#4AA3F0"),
                                        (30, 68, "#6FD04A"), (68, 68, "#FFD84A")]):
        squares.append(f'<rect x="{x}" y="{y}" width="30" height="30" rx="7" fill="{colour}" '
                       f'stroke="{INK}" stroke-width="5"/>')
    return svg(128, 128, "\n".join(squares) + "\n")


def taken():
    return svg(128, 128, "\n".join([
        f'<circle cx="64" cy="64" r="52" fill="#6FD04A" stroke="{INK}" stroke-width="7"/>',
        f'<path d="M38,66 L56,84 L92,46" fill="none" stroke="{INK}" stroke-width="14" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
        '<path d="M38,66 L56,84 L92,46" fill="none" stroke="#FFFFFF" stroke-width="6" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
    ]) + "\n")


# --- Templates -------------------------------------------------------------------------------

def pop(path=""):
    """A short pop the tiles play (state "Show"); idle does nothing."""
    return {"type": "Animator", "defaultState": "Idle",
            "clips": [{"name": "Idle", "length": 1, "loop": True, "tracks": []},
                      {"name": "Show", "length": 0.35, "tracks": [
                          {"path": path, "property": "scale", "keys": [[0, 0.7], [0.2, 1.12], [0.35, 1]]}]}],
            "transitions": [{"from": "Show", "to": "Idle"}]}


def app_tile(name, x, y, size, text_size, extra=(), active=True, name_shown=False,
             text_colour="#FFFFFF", outline=INK):
    icon = size - 44
    children = [
        kit.obj("Image", [kit.rect(0, 2, icon, icon), {"type": "RawImage", "color": "#FFFFFF00",
                                                      "raycastTarget": False}, pop()]),
        kit.obj("Text", [kit.rect(0, -size // 2 - 26, size + 70, 48),
                         kit.label("", None, text_size, text_colour, outline, richText=False), pop()],
                **({} if name_shown else {"active": False})),
    ]
    comps = [kit.rect(x, y, size, size), kit.image("promo/tile"), {"type": "Button"}, *extra]
    return kit.obj(name, comps, children, **({} if active else {"active": False}))


def app_item():
    return app_tile("AppItem", 0, 0, 170, 30, name_shown=True, text_colour=BROWN, outline=None)


def app_row():
    return kit.obj("AppRow", [kit.rect(0, 0, 1100, 240)])


def dialog_apps():
    panel = kit.obj("Panel", [kit.rect(0, -20, 1300, 860), kit.image("ui/dialog_board")], [
        kit.ribbon("More games", "MoreGames", 400, w=820),
        kit.obj("Grid", [kit.rect(0, -40, 1100, 720)]),
        kit.obj("Empty", [kit.rect(0, -20, 1000, 120),
                          kit.label("Cannot connect to the server", "Cannot_connect_to_server", 52, BROWN, None)],
                active=False),
        kit.close_button("Panel/BtnClose", 590, 380, kit.calls("@:DialogApps", "hide")),
    ])
    return kit.dialog_root("DialogApps", {"type": "DialogApps",
                                          "ItemPrelad": "res:templates/ads/AppItem",
                                          "rowPrelab": "res:templates/ads/AppRow",
                                          "grid": "@Panel/Grid", "emptyText": "@Panel/Empty"}, [kit.dim(), panel])


# --- The main menu's strip -------------------------------------------------------------------

SLOTS = 4


def menu_strip():
    """AppsStrip and MoreAppsButton, children of MenuUI (left edge of the screen): their
    references are paths of the main menu scene, where the part is included."""
    tiles = [app_tile(f"App{i}", 0, 264 - i * 176, 128, 26,
                      extra=[pop(), {"type": "appaditem"}], active=False) for i in range(SLOTS)]
    strip = kit.obj("AppsStrip", [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
         "anchoredPosition": [30, 40], "sizeDelta": [170, 700]},
        {"type": "MainMenuAds", "listApp": [f"@MenuUI/AppsStrip/App{i}" for i in range(SLOTS)],
         "listBous": [], "taked": "img:art/promo/taken"}], tiles)
    button = kit.obj("MoreAppsButton", [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0],
         "anchoredPosition": [115, 36], "sizeDelta": [120, 120]},
        kit.image("ui/round_purple"),
        {"type": "ShrinkButton", "targetGraphic": "@MenuUI/MoreAppsButton:Image",
         "onClick": [{"target": "@MenuUI/MoreAppsButton:AudioMasterPlay", "method": "PlayAudio",
                      "argument": "UIClick"},
                     {"target": "@Menu:MainMenu", "method": "ShowDialogApp"}]},
        {"type": "AudioMasterPlay"}],
        [kit.obj("Icon", [kit.rect(0, 4, 90, 90), kit.image("promo/more_apps", raycast=False)])])
    return strip, button


# --- The e2e test server's list and icons (tests/e2e/promo_server/) ------------------------

TEST_APPS = [  # name, package, colour, glyph
    ("Orc Smash", "com.brindlecove.orcsmash", (214, 72, 60), "circle"),
    ("Sky Harbor", "com.brindlecove.skyharbor", (74, 163, 240), "triangle"),
    ("Pixel Farm", "com.brindlecove.pixelfarm", (111, 208, 74), "square"),
    ("Gem Cascade", "com.brindlecove.gemcascade", (178, 124, 244), "diamond"),
    ("Rune Quest", "com.brindlecove.runequest", (255, 196, 60), "circle"),
    ("Tiny Racers", "com.brindlecove.tinyracers", (240, 120, 170), "triangle"),
]


def png(width, height, pixel):
    import struct, zlib
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def icon_pixel(colour, glyph, n=96):
    ink = (42, 26, 16, 255)
    def inside_round_rect(x, y, inset, r):
        lo, hi = inset, n - 1 - inset
        cx, cy = min(max(x, lo + r), hi - r), min(max(y, lo + r), hi - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and lo <= x <= hi and lo <= y <= hi
    def in_glyph(x, y, grow):
        c = n / 2
        dx, dy = x - c, y - c
        if glyph == "circle":
            return dx * dx + dy * dy <= (20 + grow) ** 2
        if glyph == "square":
            return abs(dx) <= 18 + grow and abs(dy) <= 18 + grow
        if glyph == "diamond":
            return abs(dx) + abs(dy) <= 24 + grow
        return dy <= 16 + grow and dy >= -22 - grow and abs(dx) <= (dy + 22 + grow) * 0.6
    def pixel(x, y):
        if not inside_round_rect(x, y, 2, 20):
            return (0, 0, 0, 0)
        if not inside_round_rect(x, y, 7, 16):
            return ink
        if in_glyph(x, y, 0):
            return (255, 255, 255, 255)
        if in_glyph(x, y, 4):
            return ink
        shade = 1.0 - 0.25 * y / n
        return (int(colour[0] * shade), int(colour[1] * shade), int(colour[2] * shade), 255)
    return pixel


def test_server():
    out = os.path.join(ROOT, "tests", "e2e", "promo_server")
    entries = []
    for i, (name, package, colour, glyph) in enumerate(TEST_APPS):
        file = package.split(".")[-1] + ".png"
        write_bytes(os.path.join(out, "icons", file), png(96, 96, icon_pixel(colour, glyph)))
        entries.append({"id": str(i + 1), "name1": name, "packageName": package,
                        "icon": "@SERVER@/icons/" + file, "priority": i % 3})
    # This game itself and a bad entry: both are left out of what the screens show.
    entries.insert(2, {"id": 90, "name1": "Wardline", "packageName": "com.brindlecove.wardline",
                       "icon": "@SERVER@/icons/orcsmash.png", "priority": 0})
    entries.insert(4, {"id": 91, "name1": "Trap", "packageName": "com.example.trap",
                       "icon": "file:///etc/passwd", "priority": 0})
    write_text(os.path.join(out, "base", "game1.txt"), json.dumps({"appsads": entries}, indent=1) + "\n")


def main():
    for name, make in (("tile", tile), ("more_apps", more_apps), ("taken", taken)):
        write_text(f"art/promo/{name}.svg", make())
    for rel, make in (("templates/Brindlecove/DialogApps", dialog_apps), ("templates/ads/AppItem", app_item),
                      ("templates/ads/AppRow", app_row)):
        write_text(rel + ".json", kit.dumps(make()) + "\n")
    strip, button = menu_strip()
    write_text("parts/menus/apps_strip.json", "[\n  " + kit.dumps(strip, 1) + ",\n  " + kit.dumps(button, 1) + "\n]\n")
    test_server()


if __name__ == "__main__":
    main()
