"""Templates of the UI kit: toasts, dialogs, the battle dialogs, crit texts, coins, the
celebration effects and the emotion bubble (content/templates/Brindlecove/). Laid out in
reference pixels of the 1920 x 1080 canvas, y up, (0, 0) at the centre of the screen.
tools/regen runs it.

Object paths the code relies on (keep them when moving things around):
  toasts      Toast2/ToastInfo: label on the root; Toast: label on child 1;
              Toast3: label on child 0, plate image on the root; ToastTwoRow: labels on
              children 0 and 1, close button on child 2. Tags "Toast" / "ToastBG".
  dialogs     every dialog's root has a CanvasGroup; its buttons call the root component.
"""
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.output import CONTENT, write_text  # noqa: E402

OUT = os.path.join(CONTENT, "templates", "Brindlecove")

INK = "#2A1A10"      # outlines and dark text
BROWN = "#4A2E1A"    # text on parchment
WHITE = "#FFFFFF"
CLICK = "sfx/ui_click_1"


# --- Building blocks ------------------------------------------------------------------------

def obj(name, components, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    o["components"] = components
    if children:
        o["children"] = children
    return o


def rect(x=0, y=0, w=100, h=100, **extra):
    r = {"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    r.update(extra)
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(sprite=None, raycast=True, **extra):
    i = {"type": "Image"}
    if sprite:
        i["sprite"] = "img:art/" + sprite
    i.update(extra)
    if not raycast:
        i["raycastTarget"] = False
    return i


def label(text="", word=None, size=48, color=WHITE, outline=INK, bold=True, align=None, **extra):
    lab = {"type": "Label", "text": text}
    if word:
        lab["word"] = word
    lab["fontSize"] = size
    lab["bold"] = bold
    lab["color"] = color
    if outline:
        lab["outline"] = outline
    if align:
        lab["alignment"] = align
    lab.update(extra)
    lab["raycastTarget"] = False
    return lab


def calls(target, method, argument=None):
    c = {"target": target, "method": method}
    if argument is not None:
        c["argument"] = argument
    return [c]


def button(name, path, x, y, w, h, sprite, on_click, children=(), kind="ShrinkButton", extra=()):
    return obj(name, [rect(x, y, w, h), image(sprite),
                      {"type": kind, "targetGraphic": f"@{path}:Image", "onClick": on_click}, *extra],
               list(children))


def caption(text, word, x=0, y=6, w=300, h=90, size=52):
    return obj("Text", [rect(x, y, w, h), label(text, word, size)])


def icon(sprite, x, y=4, size=84):
    return obj("Icon", [rect(x, y, size, size), image("ui/" + sprite, raycast=False, preserveAspect=True)])


def dim():
    """Darkens the battle behind a dialog and takes the taps meant for it."""
    return obj("Dim", [stretch(), image(color="#0B0A1499")])


def ribbon(title, word, y, w=760, h=170, sprite="ui/dialog_ribbon"):
    return obj("Ribbon", [rect(0, y, w, h), image(sprite, raycast=False)],
               [obj("Title", [rect(0, 16, w - 200, 100), label(title, word, 66)])])


def close_button(path, x, y, on_click):
    return button("BtnClose", path, x, y, 110, 110, "ui/button_close", on_click)


def dialog_root(name, component, children, extra=()):
    return obj(name, [stretch(), {"type": "CanvasGroup"}, component, *extra], children)


# --- Toasts ----------------------------------------------------------------------------------

def toast2():
    return obj("Toast", [rect(0, 0, 1400, 90), {"type": "CanvasGroup", "blocksRaycasts": False},
                         label("", None, 50)], tag="Toast")


def toast_bg():
    return obj("ToastBG", [rect(0, 0, 1000, 110), {"type": "CanvasGroup", "blocksRaycasts": False}],
               [obj("Plate", [stretch(), image("ui/toast_plate", raycast=False)]),
                obj("Text", [rect(0, 4, 920, 90), label("", None, 46)])], tag="ToastBG")


def toast_info():
    return obj("toastInfo", [rect(0, 0, 300, 90), label("", None, 60)])


def toast3():
    return obj("Toast", [rect(0, 260, 1000, 110), image("ui/toast_plate", raycast=False),
                         {"type": "CanvasGroup", "blocksRaycasts": False}],
               [obj("Text", [rect(0, 4, 920, 90), label("", None, 46)])], tag="Toast")


def toast_two_row():
    return obj("Toast", [rect(0, 300, 1100, 220), image("ui/toast_plate", raycast=False),
                         {"type": "CanvasGroup"}],
               [obj("Title", [rect(-30, 46, 960, 80), label("", None, 50)]),
                obj("Content", [rect(-30, -40, 960, 90), label("", None, 40, bold=False)]),
                button("Close", "Close", 500, 70, 96, 96, "ui/button_close", [])], tag="Toast")


# --- Confirm, settings, rate -------------------------------------------------------------------

def dialog_confirm():
    def choice(name, x, sprite, glyph, text, word, on):
        path = f"Panel/{name}"
        return button(name, path, x, -205, 400, 130, sprite, calls("@:DialogConfirmControl", on),
                      [icon(glyph, -130), caption(text, word, 30, 6, 230, 96)])
    panel = obj("Panel", [rect(0, 0, 1000, 680), image("ui/dialog_board")], [
        ribbon("", None, 318),
        obj("Content", [rect(0, 40, 820, 280), label("", None, 50, BROWN, None)]),
        choice("ButtonYes", -215, "ui/button_green", "icon_check", "Yes", "Yes", "onConfirmPostYes"),
        choice("ButtonNo", 215, "ui/button_red", "icon_close", "No", "No", "onConfirmPostNo"),
        close_button("Panel/BtnClose", 455, 300, calls("@:DialogConfirmControl", "Close")),
    ])
    control = {"type": "DialogConfirmControl",
               "buttonClose": "@Panel/BtnClose", "buttonYes": "@Panel/ButtonYes",
               "buttonNo": "@Panel/ButtonNo", "title": "@Panel/Ribbon/Title:Label",
               "content": "@Panel/Content:Label", "btnYes_txt": "@Panel/ButtonYes/Text:Label",
               "btnNo_txt": "@Panel/ButtonNo/Text:Label", "btnYes_icon": "@Panel/ButtonYes/Icon:Image",
               "btnNo_icon": "@Panel/ButtonNo/Icon:Image"}
    return dialog_root("DialogConfirm", control, [dim(), panel])


def switch_row(name, y, sprite, text, word, method, size=48):
    path = f"Panel/{name}"
    toggle = obj(name, [rect(250, y, 200, 100), image("ui/switch_off"),
                        {"type": "ShrinkToggleButton", "isOn": True, "targetGraphic": f"@{path}:Image",
                         "graphic": f"@{path}/On:Image",
                         "onValueChanged": calls("@:DialogSetting", method)}],
                 [obj("On", [stretch(), image("ui/switch_on", raycast=False)])])
    return [obj(name + "Icon", [rect(-300, y, 100, 100), image("ui/" + sprite, raycast=False)]),
            obj(name + "Label", [rect(-40, y, 380, 90), label(text, word, size, BROWN, None, align="MiddleLeft",
                                                             **({"wrap": True} if size < 48 else {}))]),
            toggle]


def volume_slider(name, y):
    """A volume slider under its switch row: the whole 96-pixel band takes the drag, the
    groove, fill and knob are drawn inside it."""
    path = f"Panel/{name}"
    return obj(name, [rect(60, y, 560, 96), image(None, color="#00000000"),
                      {"type": "Slider", "value": 0.5, "fillRect": f"@{path}/Fill:RectTransform",
                       "handleRect": f"@{path}/Knob:RectTransform"}], [
        obj("Track", [rect(0, 0, 560, 40), image("ui/slider_track", raycast=False)]),
        obj("Fill", [rect(0, 0, 0, -56), image("ui/slider_fill", raycast=False)]),
        obj("Knob", [rect(0, 0, 72, -24), image("ui/slider_knob", raycast=False, preserveAspect=True)]),
    ])


def dialog_setting():
    # Each sound has its switch and, below it, its volume (VolumeControl keeps both volumes);
    # then the colour-blind-safe look (ColourSafe), a switch alone.
    rows = (switch_row("ToggleMusic", 250, "icon_music", "Music", "Music", "onToggleMusicBG")
            + [volume_slider("SliderMusic", 170)]
            + switch_row("ToggleSound", 80, "icon_sound", "Sound effects", "SoundEffect", "onToggleSoundEffect")
            + [volume_slider("SliderSound", 0)]
            + switch_row("ToggleColour", -90, "icon_colour", "Colour-blind safe", "ColourSafe", "onToggleColourSafe",
                         size=36))
    panel = obj("Panel", [rect(0, -10, 900, 800), image("ui/dialog_board")], [
        ribbon("Settings", "Setting", 348, sprite="ui/dialog_ribbon_blue"),
        *rows,
        button("BtnLanguage", "Panel/BtnLanguage", -200, -255, 380, 120, "ui/button_blue",
               calls("@Panel/BtnLanguage:BtnLanguage", "ShowDialog"),
               [caption("Language", "Language", 0, 6, 340, 90, 46)],
               extra=[{"type": "BtnLanguage", "dialogLanguage": "res:templates/DialogLanguage"}]),
        button("BtnRate", "Panel/BtnRate", 200, -255, 380, 120, "ui/button_orange",
               calls("@:DialogSetting", "rateGame"),
               [caption("Rate the game", "RateGame", 0, 6, 340, 90, 40)]),
        close_button("Panel/BtnClose", 410, 360, calls("@:DialogSetting", "Close")),
    ])
    # The keyboard's shortcuts, on up to two lines over the board (the menus' banner ad takes the
    # bottom); the longest languages wrap once, clear of the title's ribbon.
    keys = obj("Keys", [rect(0, 462, 1800, 72), label("Keys: Space next wave · P pause · Tab speed · 1 2 3 spells · "
                                                       "+/- or wheel zoom · Esc back · F3 frame times · F11 full screen",
                                                       "SettingsKeys", 26)])
    return dialog_root("DialogSetting", {"type": "DialogSetting",
                                         "toggleMusic": "@Panel/ToggleMusic:ShrinkToggleButton",
                                         "toggleSoundEffect": "@Panel/ToggleSound:ShrinkToggleButton",
                                         "toggleColourSafe": "@Panel/ToggleColour:ShrinkToggleButton"},
                       [dim(), panel, keys],
                       extra=[{"type": "VolumeControl", "sound": "@Panel/SliderSound:Slider",
                               "music": "@Panel/SliderMusic:Slider"}])


def palette():
    """The colours that carry meaning, in both looks (tables/palette.json; ColourSafe reads it)."""
    table = tables.load("palette")
    looks = {"": table.section("standard"), "Safe": table.section("safe")}
    fields = {"type": "Palette"}
    for meaning in ("chill", "priceAffordable", "priceShort"):
        for suffix, look in looks.items():
            fields[meaning + suffix] = look[meaning]
    return obj("Palette", [fields])


def dialog_rate():
    stars = [button(f"Star{i}", f"Panel/PanelRate/Star{i}", -280 + (i - 1) * 140, -20, 124, 124,
                    "ui/star_on", calls("@:DialogRate", "onRatePress", str(i))) for i in range(1, 6)]
    panel_rate = obj("PanelRate", [rect(0, 40, 860, 400)], [
        obj("Question", [rect(0, 130, 820, 130),
                         label("Enjoying Wardline? Tell us with a few stars!", "RateQuestion", 48, BROWN, None)]),
        *stars])
    quick = [("Too hard", "FeedbackTooHard", -270), ("Too easy", "FeedbackTooEasy", 0),
             ("I found a bug", "FeedbackBug", 270)]
    panel_feedback = obj("PanelFeedback", [rect(0, 40, 860, 400)], [
        obj("Prompt", [rect(0, 150, 820, 90),
                       label("What can we do better?", "FeedbackPrompt", 46, BROWN, None)]),
        obj("Field", [rect(0, 30, 800, 150), image("ui/text_field"),
                      {"type": "InputField", "characterLimit": 200,
                       "textComponent": "@Panel/PanelFeedback/Field/Text:Label",
                       "placeholder": "@Panel/PanelFeedback/Field/Placeholder:Label"}],
            [obj("Text", [rect(0, 0, 760, 130), label("", None, 38, BROWN, None, bold=False, align="UpperLeft")]),
             obj("Placeholder", [rect(0, 0, 760, 130),
                                 label("Write here...", "FeedbackPlaceholder", 38, "#A89070", None,
                                       bold=False, align="UpperLeft")])]),
        *[button(f"Quick{i}", f"Panel/PanelFeedback/Quick{i}", x, -110, 250, 90, "ui/button_blue",
                 calls("@:DialogRate", "addTextToFeedback", text),
                 [caption(text, word, 0, 4, 230, 70, 32)]) for i, (text, word, x) in enumerate(quick)],
    ], active=False)
    panel = obj("Panel", [rect(0, 0, 1000, 720), image("ui/dialog_board")], [
        ribbon("Rate the game", "RateGame", 338),
        panel_rate,
        panel_feedback,
        button("MainButton", "Panel/MainButton", 180, -240, 420, 120, "ui/button_green",
               calls("@:DialogRate", "RateIt"), [caption("Rate", "Rate", 0, 6, 380, 90, 50)]),
        obj("BtnClose2", [rect(-230, -240, 340, 120), image("ui/button_grey"),
                          {"type": "ShrinkButton", "targetGraphic": "@Panel/BtnClose2:Image",
                           "onClick": calls("@:DialogRate", "Close")}],
            [caption("No, thanks", "NoThank", 0, 6, 310, 90, 42)], active=False),
        close_button("Panel/BtnClose", 455, 320, calls("@:DialogRate", "Close")),
    ])
    rate = {"type": "DialogRate",
            **{f"star{i}": f"@Panel/PanelRate/Star{i}:Image" for i in range(1, 6)},
            "star_Unselect": "img:art/ui/star_off", "star_Selected": "img:art/ui/star_on",
            "panelRate": "@Panel/PanelRate", "panelFeedback": "@Panel/PanelFeedback",
            "btnClose2": "@Panel/BtnClose2", "tvwRate": "@Panel/MainButton/Text:Label",
            "editText": "@Panel/PanelFeedback/Field:InputField"}
    return dialog_root("DialogRate", rate, [dim(), panel])


# --- Battle dialogs ----------------------------------------------------------------------------

def wide_button(name, y, sprite, glyph, text, word, method):
    path = f"Panel/{name}"
    return button(name, path, 0, y, 580, 120, sprite, calls("@:DialogPause", method),
                  [icon(glyph, -200, size=80), caption(text, word, 40, 6, 380, 90, 54)])


def round_button(name, x, y, sprite, glyph, method):
    path = f"Panel/{name}"
    return button(name, path, x, y, 130, 130, sprite, calls("@:DialogPause", method),
                  [obj("Icon", [rect(0, 6, 80, 80), image("ui/" + glyph, raycast=False)])])


# The battle dialogs sit a little below the centre, so that their titles leave the HUD's
# top bar (wave text, counters) readable under the dim, and everything on the board stays
# on its parchment (about 40 px of frame all round).
def dialog_pause():
    panel = obj("Panel", [rect(0, -70, 900, 740), image("ui/dialog_board")], [
        ribbon("Pause", "Pause", 340, sprite="ui/dialog_ribbon_blue"),
        wide_button("Resume", 165, "ui/button_green", "icon_play", "Resume", "Resume", "onResumeClick"),
        wide_button("Restart", 35, "ui/button_orange", "icon_restart", "Restart", "Restart", "onRestartClick"),
        wide_button("Exit", -95, "ui/button_red", "icon_home", "Exit", "Exit", "onExitClick"),
        round_button("Settings", -110, -232, "ui/round_blue", "icon_settings", "onSettingClick"),
        round_button("Ranking", 110, -232, "ui/round_purple", "icon_ranking", "onRankClick"),
    ])
    return dialog_root("DialogPause", {"type": "DialogPause"}, [dim(), panel])


def named_button(name, path, x, y, sprite, glyph, text, word, pressed, w=420, h=130):
    return button(name, path, x, y, w, h, sprite, calls(f"@{path}:ButtonHandler", "ButtonPressed", pressed),
                  [icon(glyph, -w // 2 + 60, size=min(76, h - 40)), caption(text, word, 38, 6, w - 110, h - 34, 44)],
                  extra=[{"type": "ButtonHandler", "audioClip": CLICK}])


def banner(sprite, title, word, y, w=980, h=300, size=84, title_w=620, title_h=110):
    return obj("Banner", [rect(0, y, w, h), image(sprite, raycast=False)],
               [obj("Title", [rect(0, -2, title_w, title_h), label(title, word, size)])])


def star_row(name, path, y, size, gap, lift=0):
    """Three result stars, the middle one raised by `lift`; StarRow lights the first n."""
    stars = [obj(f"Star{i}", [rect((i - 1) * gap, y + (lift if i == 1 else 0), size, size),
                              image("ui/star_off", raycast=False, preserveAspect=True)]) for i in range(3)]
    return obj(name, [rect(0, 0, 3 * gap, size + lift),
                      {"type": "StarRow", "stars": [f"@{path}/Star{i}:Image" for i in range(3)],
                       "starOn": "img:art/ui/star_on", "starOff": "img:art/ui/star_off"}], stars)


def stat(name, x, y, glyph, caption_text, word, value_color=BROWN):
    """An icon and a number with a caption under them (the victory's lives, kills, gems)."""
    return obj(name, [rect(x, y, 300, 140)], [
        obj("Icon", [rect(-70, 20, 72, 72), image("ui/" + glyph, raycast=False, preserveAspect=True)]),
        obj("Value", [rect(50, 20, 170, 80), label("0", None, 60, value_color, INK, align="MiddleLeft")]),
        obj("Caption", [rect(0, -44, 300, 48), label(caption_text, word, 34, BROWN, None)]),
    ])


def victory_dialog():
    # The two buttons hang over the board's lower edge, half on the frame, half below it.
    panel = obj("Panel", [rect(0, -90, 1000, 720), image("ui/dialog_board")], [
        banner("ui/victory_banner", "Victory", "Victory", 330, 900, 276, 78, 570, 104),
        obj("Stars", [rect(0, 156, 420, 130)], [star_row("Row", "Panel/Stars/Row", 0, 108, 130, 18)]),
        stat("Lives", -300, 36, "heart", "Lives kept", "LivesKept"),
        stat("Kills", 0, 36, "icon_skull", "Enemies defeated", "EnemiesDefeated", "#C0392B"),
        stat("Gems", 300, 36, "gem", "Gems found", "GemsFound"),
        obj("NextCaption", [rect(0, -74, 800, 44), label("Next map", "NextMap", 34, BROWN, None)]),
        obj("MapImage", [rect(0, -148, 176, 110), image("maps/cards/coming_soon", raycast=False)]),
        obj("MapName", [rect(0, -228, 600, 44), label("Coming soon", "ComingSoon", 36, BROWN, None)]),
        named_button("Replay", "Panel/Replay", -215, -350, "ui/button_orange", "icon_restart", "Replay", "Replay",
                     "Restart", 390, 120),
        named_button("Continue", "Panel/Continue", 215, -350, "ui/button_green", "icon_play", "Continue", "Continue",
                     "Back", 390, 120),
    ])
    return dialog_root("VictoryDialog", {"type": "VictoryDialog", "txtKill": "@Panel/Kills/Value:Label",
                                         "mapName": "@Panel/MapName:Label", "mapImage": "@Panel/MapImage:Image",
                                         "stars": "@Panel/Stars/Row:StarRow",
                                         "txtLives": "@Panel/Lives/Value:Label",
                                         "txtGems": "@Panel/Gems/Value:Label"},
                       [dim(), panel])


def defeat_menu():
    panel = obj("Panel", [rect(0, -40, 900, 560), image("ui/dialog_board")], [
        # Low enough that the ribbon hides the board's top edge behind it.
        banner("ui/defeat_banner", "Defeat", "Defeat", 245),
        obj("Message", [rect(0, 70, 760, 110),
                        label("The keep has fallen!", "KeepFallen", 54, BROWN, None)]),
        obj("Wave", [rect(0, -5, 760, 60), label("", None, 42, BROWN, None)]),
        # Shown only for a new endless best: a ribbon and a star, not the colour alone.
        obj("NewBest", [rect(0, -62, 480, 64), image("ui/pill", raycast=False, color="#F4C430")], [
            obj("Icon", [rect(-190, 0, 56, 56), image("ui/star_on", raycast=False, preserveAspect=True)]),
            obj("Text", [rect(20, 2, 380, 56), label("New best!", "NewBest", 40, WHITE, INK)]),
        ], active=False),
        named_button("Restart", "Panel/Restart", -200, -170, "ui/button_orange", "icon_restart", "Restart", "Restart", "Restart",
                     380),
        named_button("Back", "Panel/Back", 200, -170, "ui/button_blue", "icon_home", "Back", "Back", "Back", 380),
    ])
    return dialog_root("DefeatMenu", {"type": "DefeatMenu", "txtWave": "@Panel/Wave:Label",
                                      "newBest": "@Panel/NewBest"}, [dim(), panel])


def unit_book():
    """The book: tabs, a grid of entries (filled by UnitBook from the game's templates) and the
    chosen entry's picture, name, role and numbers. The board ends above the menu's banner ad."""
    def tab(name, x, text, word, method):
        return button(name, f"Panel/{name}", x, 300, 300, 100, "ui/button_blue",
                      calls("@:UnitBook", method), [caption(text, word, 0, 6, 260, 76, 44)])
    panel = obj("Panel", [rect(0, 30, 1640, 820), image("ui/dialog_board")], [
        ribbon("Book", "Book", 400, 700, 160),
        tab("TabEnemies", -560, "Enemies", "BookEnemies", "ShowEnemies"),
        tab("TabTowers", -240, "Towers", "BookTowers", "ShowTowers"),
        obj("Grid", [rect(-440, 230, 0, 0)], [
            obj("Selection", [rect(0, 0, 150, 150), image("ui/round_orange", raycast=False)], active=False)]),
        obj("Picture", [rect(40, 170, 190, 190), image(None, raycast=False, preserveAspect=True)]),
        obj("Name", [rect(410, 210, 540, 76), label("", None, 56, BROWN, None)]),
        obj("Role", [rect(410, 120, 540, 100), label("", None, 32, BROWN, None)]),
        obj("Numbers", [rect(300, -130, 800, 360), label("", None, 27, BROWN, None, align="UpperCenter")]),
        close_button("Panel/BtnClose", 760, 350, calls("@:UnitBook", "Close")),
    ])
    return dialog_root("UnitBook", {"type": "UnitBook", "grid": "@Panel/Grid:RectTransform",
                                    "itemPrefab": "res:templates/Brindlecove/BookItem",
                                    "selection": "@Panel/Grid/Selection",
                                    "picture": "@Panel/Picture:Image", "title": "@Panel/Name:Label",
                                    "role": "@Panel/Role:Label", "numbers": "@Panel/Numbers:Label",
                                    "enemiesTab": "@Panel/TabEnemies:Image", "towersTab": "@Panel/TabTowers:Image",
                                    "columns": 4, "cellSize": 140, "gridHeight": 520},
                       [dim(), panel])


def book_item():
    return obj("BookItem", [rect(0, 0, 130, 130), image("ui/round_blue"),
                            {"type": "ShrinkButton", "targetGraphic": "@:Image"}], [
        obj("Icon", [rect(0, 2, 100, 100), image(None, raycast=False, preserveAspect=True)]),
        obj("Unknown", [rect(0, 0, 100, 100), label("?", None, 72)], active=False),
    ])


def first_meet_card():
    """The card that names a new enemy, at the left of the battle; a tap on its face opens the
    book. The rest of the card lets taps through to the map: a building place under it stays
    in reach while the card shows."""
    card = obj("Card", [rect(0, 0, 620, 190), image("ui/toast_plate", raycast=False), {"type": "CanvasGroup"},
                        {"type": "ShrinkButton", "targetGraphic": "@Card:Image", "pressedScale": 1,
                         "onClick": calls("@:FirstMeetCard", "OpenBook")}], [
        obj("Picture", [rect(-220, 0, 140, 140), image(None, raycast=True, preserveAspect=True)]),
        obj("Caption", [rect(70, 58, 440, 44), label("New enemy!", "NewEnemy", 32, "#FFE27A", INK)]),
        obj("Name", [rect(70, 14, 440, 56), label("", None, 44)]),
        obj("Role", [rect(70, -52, 440, 76), label("", None, 28)]),
    ], active=False)
    return obj("FirstMeet", [rect(340, 120, 620, 190, anchorMin=[0, 0.5], anchorMax=[0, 0.5]),
                             {"type": "FirstMeetCard", "card": "@Card", "picture": "@Card/Picture:Image",
                              "title": "@Card/Name:Label", "role": "@Card/Role:Label", "showSeconds": 6}], [card])


# --- World pieces: crit text, coin, celebrations, bubble -----------------------------------

def crit_text():
    # A world-space canvas of its own: 1 reference pixel = 0.01 units, drawn under the HUD.
    canvas = obj("Canvas", [{"type": "Canvas", "sortingOrder": -1}, rect(0, 0, 400, 100)], [
        obj("Icon", [rect(-95, 0, 56, 56), image("ui/coin", raycast=False, preserveAspect=True)]),
        obj("Text", [rect(45, 0, 220, 70), label("", None, 44, align="MiddleLeft")]),
    ], scale=0.01)
    return obj("critText", [{"type": "CritTextControler", "text": "@Canvas/Text:Label",
                             "img": "@Canvas/Icon:Image", "imgCoin": "img:art/ui/coin",
                             "imgGem": "img:art/ui/gem"}], [canvas])


def coin():
    return obj("Coin", [{"type": "SpriteRenderer", "sprite": "img:art/ui/coin", "size": [0.5, 0.5],
                         "sortingLayer": "WorldText"},
                        {"type": "DelayToDestoryRT", "time": 0.8, "isDeactiveOnly": True}])


def coin_drop():
    return obj("CoinDrop", [
        {"type": "ParticleSystem", "sortingLayer": "Foreground", "duration": 0.6, "loop": False,
         "playOnAwake": True, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": 18}, {"time": 0.15, "count": 12}, {"time": 0.3, "count": 8}],
         "maxParticles": 48, "direction": 90, "spreadAngle": 110, "radius": 0.4,
         "startLifetime": [1.2, 1.7], "startSpeed": [3, 6], "startSize": [0.35, 0.5],
         "startSpin": [-240, 240], "startColor": "#FFFFFFFF", "endColor": "#FFFFFF00",
         "gravity": [0, -9], "drag": 0.3, "sprite": "img:art/ui/coin"},
        {"type": "DelayToDestroyOnStart", "time": 2.5}])


def confetti():
    colours = [("Red", "#F0483C"), ("Yellow", "#FFD84A"), ("Blue", "#4AA3F0"), ("Green", "#6FD04A"),
               ("Violet", "#B27CF4")]
    children = [obj(name, [{"type": "ParticleSystem", "sortingLayer": "Foreground", "duration": 0.8,
                            "loop": False, "playOnAwake": True, "rateOverTime": 30,
                            "bursts": [{"time": 0, "count": 14}], "maxParticles": 60,
                            "direction": -90, "spreadAngle": 70, "radius": 9,
                            "startLifetime": [2.6, 3.6], "startSpeed": [1, 3.5], "startSize": [0.16, 0.26],
                            "startSpin": [-360, 360], "startColor": colour + "FF", "endColor": colour + "40",
                            "gravity": [0, -1.6], "drag": 0.6, "sprite": "img:art/ui/confetti"}])
                for name, colour in colours]
    return obj("Confetti", [{"type": "DelayToDestroyOnStart", "time": 5}], children)


def message_bubble():
    return obj("MessageBubble", [{"type": "MessageFace", "icon": "@Icon:SpriteRenderer",
                                  "background": "@Background:SpriteRenderer"}], [
        obj("Background", [{"type": "SpriteRenderer", "sprite": "img:art/ui/bubble", "size": [0.8, 0.8],
                            "sortingLayer": "WorldText", "sortingOrder": 0}]),
        obj("Icon", [{"type": "SpriteRenderer", "sprite": "img:art/ui/face_happy_1", "size": [0.5, 0.5],
                      "sortingLayer": "WorldText", "sortingOrder": 1}], position=[0, 0.06]),
    ])


# --- Writing ------------------------------------------------------------------------------------

def dumps(o, indent=0):
    """One component per line, children nested: readable and stable."""
    pad = "  " * indent
    head = {k: v for k, v in o.items() if k not in ("components", "children")}
    text = json.dumps(head, ensure_ascii=False)[:-1]
    text += ', "components": [\n'
    text += ",\n".join(pad + "  " + json.dumps(c, ensure_ascii=False) for c in o["components"])
    text += "\n" + pad + "]"
    if "children" in o:
        text += ', "children": [\n'
        text += ",\n".join(pad + "  " + dumps(c, indent + 1) for c in o["children"])
        text += "\n" + pad + "]"
    return text + "}"


def main():
    for name, make in (("Toast2", toast2), ("Toast", toast_bg), ("ToastInfo", toast_info),
                       ("Toast3", toast3), ("ToastTwoRow", toast_two_row),
                       ("DialogConfirm", dialog_confirm), ("DialogSetting", dialog_setting),
                       ("DialogRate", dialog_rate), ("DialogPause", dialog_pause),
                       ("VictoryDialog", victory_dialog), ("DefeatMenu", defeat_menu),
                       ("CritText", crit_text), ("Coin", coin), ("CoinDrop", coin_drop),
                       ("Confetti", confetti), ("MessageBubble", message_bubble),
                       ("UnitBook", unit_book), ("BookItem", book_item), ("FirstMeetCard", first_meet_card),
                       ("Palette", palette)):
        write_text(os.path.join(OUT, name + ".json"), dumps(make()) + "\n")


if __name__ == "__main__":
    main()
