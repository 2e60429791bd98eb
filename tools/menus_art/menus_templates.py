#!/usr/bin/env python3
"""Writes the menu templates: the level card (its "Stars" row shows the map's best stars) and page toggle of the level choice
(content/templates/menus/), and the ranking dialog with its row (content/templates/
DialogRankList.json, DialogRankList_Item.json) including the authored tables of players.
tools/regen runs it.

The tables are made the way RankList.getRandom makes a player (a random nationality, a
random gender, a first name and, when the nationality has them, a last name) from a fixed
seed, then sorted by value, highest first. Re-running gives the same players."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.output import compact_json, write_text  # noqa: E402

INK = "#2A1A10"


def rt(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    c = {"type": "RectTransform"}
    for key, value in (("anchorMin", amin), ("anchorMax", amax), ("pivot", pivot)):
        if tuple(value) != (0.5, 0.5):
            c[key] = list(value)
    if tuple(pos) != (0, 0):
        c["anchoredPosition"] = list(pos)
    c["sizeDelta"] = list(size)
    return c


def label(text, size, word=None, color="#FFFFFF", align=None, bold=True, outline=INK):
    c = {"type": "Label", "text": text}
    if word:
        c["word"] = word
    c.update({"fontSize": size, "bold": bold, "color": color})
    if outline:
        c["outline"] = outline
    if align:
        c["alignment"] = align
    c["raycastTarget"] = False
    return c


def image(sprite, raycast=True, **extra):
    c = {"type": "Image", "sprite": "img:art/" + sprite}
    c.update(extra)
    if not raycast:
        c["raycastTarget"] = False
    return c


def obj(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def dump(path, o):
    write_text(path, compact_json(o) + "\n")


# ---- level card ---------------------------------------------------------------------------
card = obj("LevelCard", [rt(size=(520, 420)), image("ui/menu/card_frame", raycast=False)], [
    obj("LevelImage", [rt((0, -6), (472, 296)), image("maps/cards/map1", raycast=False)]),
    obj("Header", [rt((0, 172), (500, 72)), label("Meadow", 58)]),
    obj("Comingsoon", [rt((0, -6), (472, 296)), image("ui/menu/card_veil", raycast=False)], [
        obj("Text", [rt((0, 0), (440, 120)), label("Coming soon", 64, "ComingSoon", "#FFE27A")])]),
    # The best stars of a won campaign, over the foot of the picture; hidden until then.
    obj("Stars", [rt((0, -88), (260, 74)), image("ui/pill", raycast=False, color="#1E1A2ECC"),
                  {"type": "StarRow", "stars": [f"@Stars/Star{i}:Image" for i in range(3)],
                   "starOn": "img:art/ui/star_on", "starOff": "img:art/ui/star_off"}],
        [obj(f"Star{i}", [rt(((i - 1) * 76, 2), (64, 64)),
                          image("ui/star_off", raycast=False, preserveAspect=True)]) for i in range(3)],
        active=False),
    obj("btnPlay", [rt((0, -186), (340, 116)), image("ui/button_green"),
                    {"type": "ShrinkButton", "targetGraphic": "@btnPlay:Image",
                     "onClick": [{"target": "@btnPlay:AudioMasterPlay", "method": "PlayAudio", "argument": "UIClick"}]},
                    {"type": "AudioMasterPlay"}], [
        obj("Text", [rt((0, 6), (300, 90)), label("Play", 60, "Play")])]),
])
dump("templates/menus/LevelCard.json", card)

toggle = obj("PageToggle", [rt(size=(64, 64)), image("ui/menu/page_off"),
                            {"type": "Toggle", "isOn": False, "graphic": "@On:Image", "pressedScale": 1}], [
    obj("On", [rt(size=(64, 64)), image("ui/menu/page_on", raycast=False)])])
dump("templates/menus/PageToggle.json", toggle)

# ---- ranking row --------------------------------------------------------------------------
ROW_H = 100
row = obj("DialogRankList_Item", [
    rt((0, 0), (-24, ROW_H), (0, 1), (1, 1), (0.5, 1)),
    {"type": "DialogRankList_Item", "numberTxt": "@Number:Label", "nameTxt": "@Name:Label",
     "valueTxt": "@Value:Label", "icon": "@Icon:Image", "panel": "@Panel:Image",
     "player1": "#FFD34A", "player2": "#D9E2EC", "player3": "#EBAA6A", "playerColor": "#9EE57C"},
], [
    obj("Panel", [rt((0, 4), (0, -8), (0, 0), (1, 1)), image("ui/rank/row", color="#F4E7C9")]),
    obj("Number", [rt((24, 4), (120, 80), (0, 0.5), (0, 0.5), (0, 0.5)),
                   label("1.", 48, color="#4A2E16", align="MiddleRight", outline=None)]),
    obj("Icon", [rt((170, 4), (84, 56), (0, 0.5), (0, 0.5), (0, 0.5)),
                 image("ui/rank/flag_fr", raycast=False, preserveAspect=True)]),
    obj("Name", [rt((280, 4), (660, 80), (0, 0.5), (0, 0.5), (0, 0.5)),
                 label("Name", 46, color="#2A1A10", align="MiddleLeft", outline=None)]),
    obj("Value", [rt((-40, 4), (220, 80), (1, 0.5), (1, 0.5), (1, 0.5)),
                  label("0", 50, color="#7A3A10", align="MiddleRight", outline=None)]),
])
dump("templates/DialogRankList_Item.json", row)

# ---- authored players ---------------------------------------------------------------------
NATIONS = [
    ("fr", ["Lucas", "Hugo", "Louis", "Jules", "Arthur", "Gabriel", "Nathan", "Théo"],
     ["Martin", "Bernard", "Dubois", "Moreau", "Laurent", "Girard", "Roux", "Fournier"],
     ["Emma", "Léa", "Chloé", "Manon", "Camille", "Inès", "Jade", "Louise"], None),
    ("de", ["Lukas", "Felix", "Jonas", "Leon", "Paul", "Finn", "Elias", "Noah"],
     ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Becker", "Wagner", "Hoffmann"],
     ["Mia", "Hannah", "Lena", "Lea", "Emilia", "Marie", "Sophie", "Clara"], None),
    ("it", ["Marco", "Luca", "Matteo", "Andrea", "Davide", "Simone", "Lorenzo", "Paolo"],
     ["Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci"],
     ["Giulia", "Sofia", "Chiara", "Martina", "Francesca", "Sara", "Alice", "Elena"], None),
    ("jp", ["Haruto", "Sota", "Yuto", "Riku", "Daiki", "Kenta", "Takumi", "Ren"],
     ["Sato", "Suzuki", "Takahashi", "Tanaka", "Watanabe", "Ito", "Yamamoto", "Kato"],
     ["Yui", "Hina", "Aoi", "Sakura", "Mio", "Rin", "Yuna", "Koharu"], None),
    ("id", ["Budi", "Agus", "Rizky", "Dimas", "Fajar", "Andi", "Bayu", "Eko"],
     ["Santoso", "Wijaya", "Saputra", "Hidayat", "Pratama", "Setiawan", "Nugroho", "Kurniawan"],
     ["Siti", "Dewi", "Putri", "Ayu", "Rina", "Wulan", "Indah", "Sari"], None),
    ("ru", ["Ivan", "Dmitri", "Alexei", "Sergei", "Nikolai", "Mikhail", "Artem", "Pavel"],
     ["Ivanov", "Smirnov", "Kuznetsov", "Popov", "Sokolov", "Lebedev", "Kozlov", "Novikov"],
     ["Anna", "Maria", "Olga", "Elena", "Daria", "Polina", "Irina", "Sofia"],
     ["Ivanova", "Smirnova", "Kuznetsova", "Popova", "Sokolova", "Lebedeva", "Kozlova", "Novikova"]),
    ("vn", ["Minh", "Huy", "Khang", "Bao", "Phuc", "Long", "Nam", "Duc"],
     ["Nguyen", "Tran", "Le", "Pham", "Hoang", "Vu", "Dang", "Bui"],
     ["Linh", "Mai", "Trang", "Ngoc", "Thao", "Lan", "Hoa", "Anh"], None),
    ("nl", ["Daan", "Sem", "Lars", "Bram", "Thijs", "Ruben", "Jesse", "Milan"],
     ["de Jong", "Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "Mulder"],
     ["Sanne", "Fleur", "Lotte", "Noor", "Anouk", "Femke", "Julia", "Iris"], None),
    ("ie", ["Sean", "Conor", "Cian", "Oisin", "Darragh", "Liam", "Eoin", "Ronan"],
     ["Murphy", "Kelly", "O'Brien", "Walsh", "Byrne", "Ryan", "O'Neill", "Doyle"],
     ["Aoife", "Niamh", "Saoirse", "Ciara", "Roisin", "Siobhan", "Orla", "Grainne"], None),
    ("pl", ["Jakub", "Kacper", "Szymon", "Filip", "Mateusz", "Bartosz", "Wojciech", "Piotr"],
     ["Nowak", "Wójcik", "Kamiński", "Lewandowski", "Zieliński", "Szymański", "Dąbrowski", "Mazur"],
     ["Zuzanna", "Julia", "Maja", "Zofia", "Hanna", "Alicja", "Natalia", "Oliwia"],
     ["Nowak", "Wójcik", "Kamińska", "Lewandowska", "Zielińska", "Szymańska", "Dąbrowska", "Mazur"]),
]
elements = []
for code, male, last, female, last_f in NATIONS:
    elements.append({"fag": "img:art/ui/rank/flag_" + code, "listFristName": male, "listLastName": last,
                     "listFristNameF": female, "listLastNameF": last_f if last_f is not None else last})

rng = random.Random(20240517)


def make_player(value, used):
    while True:
        e = rng.choice(elements)
        female = rng.random() < 0.5
        first = rng.choice(e["listFristNameF"] if female else e["listFristName"])
        lasts = e["listLastNameF"] if female else e["listLastName"]
        name = first + (" " + rng.choice(lasts) if lasts else "")
        if name not in used:
            used.add(name)
            return {"fag": e["fag"], "name": name, "value": value}


def table(count, top, steps, floor):
    used = set()
    values, v = [], top
    for _ in range(count):
        values.append(max(floor, v))
        v -= rng.choice(steps)
    return sorted((make_player(x, used) for x in values), key=lambda p: -p["value"])


# Player levels reach the fifties for the keenest players; a new player (level 0) is last.
list_player = table(64, 54, [0, 1, 1, 1, 2], 1)
# Best endless waves: map 1 is the easiest, so its table runs higher.
list_map1 = table(48, 104, [0, 1, 2, 2, 3], 3)
list_map2 = table(48, 86, [0, 1, 1, 2, 3], 2)

dialog = obj("DialogRankList", [
    rt(size=(0, 0), amin=(0, 0), amax=(1, 1)),
    {"type": "CanvasGroup"},
    {"type": "DialogRankList", "content": "@Panel/List/Content:RectTransform", "grid": "@Panel/List/Content:Transform",
     "itemPrelab": "res:templates/DialogRankList_Item", "yourRankTxt": "@Panel/YourRank:Label",
     "title": "@Panel/Ribbon/Title:Label", "rankList": "@:RankList", "playerIcon": "img:art/ui/rank/you",
     "totalRow": 50, "rowHeight": ROW_H, "scroll": "@Panel/List:ScrollRect"},
    {"type": "RankList", "listPlayer": list_player, "listMap1": list_map1, "listMap2": list_map2,
     "list_Element": elements},
], [
    obj("Dim", [rt(size=(0, 0), amin=(0, 0), amax=(1, 1)), {"type": "Image", "color": "#0B0A14A6"}]),
    # The list ends above the main menu's banner ad (the bottom 125 px of the screen's
    # middle), so the player's own row, kept at the bottom of the view, is never under it.
    obj("Panel", [rt((0, 0), (1480, 900)), image("ui/dialog_board")], [
        obj("Ribbon", [rt((0, 420), (900, 180)), image("ui/dialog_ribbon_blue", raycast=False)], [
            obj("Title", [rt((0, 18), (760, 100)), label("Player Ranking", 64, "PlayerRanking")])]),
        obj("YourRank", [rt((0, 265), (1240, 110)), label("", 42, color="#4A2E16", outline=None)]),
        obj("List", [rt((0, -125), (1300, 520)), image("ui/rank/list_well"), {"type": "RectMask"},
                     {"type": "ScrollRect", "content": "@Panel/List/Content:RectTransform"}], [
            obj("Content", [rt((0, 0), (-24, 0), (0, 1), (1, 1), (0.5, 1))])]),
        obj("BtnClose", [rt((-10, -40), (128, 128), (1, 1), (1, 1)), image("ui/button_close"),
                         {"type": "ShrinkButton", "targetGraphic": "@Panel/BtnClose:Image",
                          "onClick": [{"target": "@:DialogRankList", "method": "onClose"}]}]),
    ]),
])
dump("templates/DialogRankList.json", dialog)

# ---- mode selection -----------------------------------------------------------------------


def button(name, pos, size, sprite, target, method, children, extra=None):
    comps = [rt(pos, size), image(sprite),
             {"type": "ShrinkButton", "targetGraphic": f"@{target}:Image",
              "onClick": [{"target": f"@{target}:AudioMasterPlay", "method": "PlayAudio", "argument": "UIClick"},
                          {"target": "@:ModeSelectPanel", "method": method}]},
             {"type": "AudioMasterPlay"}]
    return obj(name, comps + (extra or []), children)


def check_row(name, y, text):
    path = f"Board/{name}"
    return obj(name, [rt((290, y), (500, 70))], [
        obj("Check", [rt((-215, 0), (64, 64)), image("ui/round_blue", raycast=False),
                      {"type": "Toggle", "isOn": False, "interactable": False, "graphic": f"@{path}/Check/Mark:Image",
                       "pressedScale": 1}], [
            obj("Mark", [rt((2, 2), (52, 52)), image("ui/icon_check", raycast=False)])]),
        obj("Text", [rt((40, 0), (420, 64)), label(text, 38, align="MiddleLeft", color="#4A2E16", outline=None)]),
    ])


DIM = 0xA6 / 255
panel = obj("ModeSelectPanel", [
    rt(size=(0, 0), amin=(0, 0), amax=(1, 1)),
    {"type": "ModeSelectPanel", "btn_Campain": "@Board/btn_Campain:ShrinkButton",
     "txt_Cammpain_1": "@Board/btn_Campain/Text1:Label", "txt_Cammpain_2": "@Board/btn_Campain/Text2:Label",
     "btn_Endless": "@Board/btn_Endless:ShrinkButton",
     "check_Require_Level": "@Board/RequireLevel/Check:Toggle", "check_Require_Camp": "@Board/RequireCamp/Check:Toggle",
     "txt_Require_Level": "@Board/RequireLevel/Text:Label", "txt_Require_Camp": "@Board/RequireCamp/Text:Label",
     "txt_EndlessBest": "@Board/btn_Endless/Best:Label", "btn_Restart": "@Board/btn_Restart:ShrinkButton",
     "anim": "@:Animator", "txt_Title": "@Board/Ribbon/Title:Label"},
    {"type": "Animator", "unscaledTime": True, "clips": [
        {"name": "ModeSelect", "length": 0.25, "tracks": [
            {"path": "Board", "property": "scale", "keys": [[0, 0.7], [0.17, 1.05], [0.25, 1]]},
            {"path": "Dim", "property": "alpha", "keys": [[0, 0], [0.2, DIM]]}]},
        {"name": "ModeSelectExit", "length": 0.3, "tracks": [
            {"path": "Board", "property": "scale", "keys": [[0, 1], [0.08, 1.05], [0.3, 0.6]]},
            {"path": "Dim", "property": "alpha", "keys": [[0, DIM], [0.3, 0]]}]}]},
], [
    obj("Dim", [rt(size=(0, 0), amin=(0, 0), amax=(1, 1)), {"type": "Image", "color": "#0B0A14A6"}]),
    obj("Board", [rt((0, -50), (1240, 780)), image("ui/dialog_board")], [
        obj("Ribbon", [rt((0, 360), (820, 170)), image("ui/dialog_ribbon", raycast=False)], [
            obj("Title", [rt((0, 16), (640, 100)), label("Meadow", 64)])]),
        button("btn_Campain", (-290, 130), (500, 210), "ui/button_green", "Board/btn_Campain", "onCampainClick", [
            obj("Icon", [rt((-190, 8), (84, 84)), image("ui/icon_play", raycast=False, preserveAspect=True)]),
            obj("Text1", [rt((40, 30), (360, 80)), label("Campaign", 60, "Campaign")]),
            obj("Text2", [rt((40, -42), (360, 60)), label("", 44, color="#FFF4C0")])]),
        button("btn_Restart", (-290, -80), (420, 116), "ui/button_orange", "Board/btn_Restart", "onReStart", [
            obj("Icon", [rt((-140, 4), (76, 76)), image("ui/icon_restart", raycast=False, preserveAspect=True)]),
            obj("Text", [rt((36, 6), (300, 86)), label("Restart", 50, "Restart")])]),
        button("btn_Endless", (290, 130), (500, 210), "ui/button_purple", "Board/btn_Endless", "onEndlessClick", [
            obj("Text", [rt((0, 34), (440, 80)), label("Endless", 62, "Endless")]),
            obj("Best", [rt((0, -40), (440, 60)), label("Best wave 0", 44, color="#FFF4C0")])]),
        check_row("RequireLevel", -40, "Reached Level 0"),
        check_row("RequireCamp", -120, "Victory Campaign"),
        button("btn_Ranking", (290, -250), (130, 130), "ui/round_purple", "Board/btn_Ranking", "showMapRanking", [
            obj("Icon", [rt((0, 6), (80, 80)), image("ui/icon_ranking", raycast=False)])]),
        button("BtnClose", (-20, -20), (128, 128), "ui/button_close", "Board/BtnClose", "Close", None),
    ]),
], active=False)
panel["children"][1]["children"][-1]["components"][0].update(
    {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-20, -20]})
dump("templates/menus/ModeSelectPanel.json", panel)
