#!/usr/bin/env python3
"""Writes the upgrade screen: content/scenes/Upgrade.json, its dialog, success popup and
sparkle templates, and the panel art sized for it. The subjects, their level descriptions
and gem prices are tables/upgrades.json (docs/tables.md): change it and run tools/regen.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib import tables  # noqa: E402
from contentlib.draw import svg  # noqa: E402
from contentlib.output import write_text  # noqa: E402

O = "#2A1A10"


def lv(n, value, word, english, price):
    return {"lv": n, "info": english.replace("{0}", value), "price": price, "word": word, "value": value}


def subjects(group):
    """(name, word, tower id, picture, levels) of each subject of a tab, from tables/upgrades.json."""
    table = tables.load("upgrades")
    texts = table.section("texts")
    out = []
    for s in tables.rows(table, group, "name"):
        levels = [lv(n, level.get("value", ""), level["word"], texts[level["word"]], level["price"])
                  for n, level in enumerate(s["levels"], 1)]
        out.append((s["name"], s["word"], s["id"], s["picture"], levels))
    return out


TOWERS = subjects("towers")
ECONOMY = subjects("economy")

ITEM_X = [-290, -40, 210, 460, 710]
ROW_STEP = 104


def rt(pos=(0, 0), size=(100, 100), **kw):
    d = {"type": "RectTransform"}
    for k in ("anchorMin", "anchorMax", "pivot"):
        if k in kw:
            d[k] = kw[k]
    d["anchoredPosition"] = list(pos)
    d["sizeDelta"] = list(size)
    return d


def image(sprite, **kw):
    d = {"type": "Image", "sprite": "img:" + sprite}
    d.update(kw)
    return d


def label(text, size, color="#FFFFFF", word=None, **kw):
    d = {"type": "Label", "text": text}
    if word:
        d["word"] = word
    d.update({"fontSize": size, "bold": True, "color": color, "outline": O, "raycastTarget": False})
    d.update(kw)
    return d


def row(path, subject, y):
    name, word, tid, art, levels = subject
    me = path + "/" + name
    icon = {"name": "Icon", "components": [
        rt((-720, 0), (104, 104)), image("art/upgrades/icon_plate", raycastTarget=False),
        {"type": "IconTowerLevel", "towerID": tid, "text": "@" + me + "/Icon/Lv:Label", "word": word,
         "LVInfos": levels}],
        "children": [
            {"name": "Picture", "components": [rt((0, 4), (84, 84)), image(art, preserveAspect=True, raycastTarget=False)]},
            # The name ends before the first level's button: longer names wrap instead
            # of running under it.
            {"name": "Lv", "components": [rt((184, 0), (252, 90)),
                                           label(name, 34, alignment="MiddleLeft")]}]}
    children = [icon]
    for i, entry in enumerate(levels):
        n = entry["lv"]
        item_path = me + "/" + str(n)
        comps = [rt((ITEM_X[i], 0), (220, 96)), image("art/upgrades/item"),
                 {"type": "ShrinkButton", "targetGraphic": "@" + item_path + ":Image",
                  "onClick": [{"target": "@" + item_path + ":AudioMasterPlay", "method": "PlayAudio", "argument": "UIClick"},
                              {"target": "@" + item_path + ":UpgradeItem", "method": "onClick"}]},
                 {"type": "AudioMasterPlay"},
                 {"type": "UpgradeItem", "effect": "res:templates/upgrade/effectItemUpgrade",
                  "bg_active": "img:art/upgrades/item_active", "icon": "@" + me + "/Icon",
                  "unlockedFontSize": 30}]
        if i > 0:
            comps[-1]["arrow"] = "@" + me + "/Arrow" + str(n) + ":Image"
            children.append({"name": "Arrow" + str(n), "components": [
                rt((ITEM_X[i] - 125, 0), (34, 28)), image("art/upgrades/arrow", color="#9A8A70", raycastTarget=False)]})
        children.append({"name": str(n), "components": comps, "children": [
            # Wide enough for "Free" in every language (the gem beside it is hidden then).
            {"name": "Price", "components": [rt((-14, 4), (190, 80)), label("0", 42)], "children": [
                {"name": "Gem", "components": [rt((86, 0), (44, 44)), image("art/ui/gem", preserveAspect=True, raycastTarget=False)]}]}]})
    return {"name": name, "components": [rt((0, y), (1700, 100)), image("art/upgrades/row", raycastTarget=False)],
            "children": children}


def tab(name, word, header_x, subjects, path):
    me = path + "/" + name
    rows = [row(me + "/Body", s, 312 - i * ROW_STEP) for i, s in enumerate(subjects)]
    return {"name": name, "components": [rt((0, 0), (1800, 900))], "children": [
        {"name": "Header", "components": [
            rt((header_x, 395), (400, 110)), image("art/upgrades/tab"),
            {"type": "ShrinkButton", "targetGraphic": "@" + me + "/Header:Image",
             "onClick": [{"target": "@" + me + "/Header:AudioMasterPlay", "method": "PlayAudio", "argument": "UIClick"},
                         {"target": "@" + path + ":TabsController", "method": "SetTabFront", "argument": name}]},
            {"type": "AudioMasterPlay"}],
         "children": [{"name": "Text", "components": [rt((0, 6), (360, 90)), label(name, 52, word=word)]}]},
        {"name": "Body", "components": [rt((0, -60), (1800, 820)), image("art/upgrades/panel", raycastTarget=False)],
         "children": rows}]}


def scene():
    tabs_path = "UI/Tabs"
    ui_children = [
        {"name": "Background", "components": [
            rt(anchorMin=[0, 0], anchorMax=[1, 1], size=(0, 0)), image("art/ui/menu_background", raycastTarget=False)]},
        {"name": "Dim", "components": [
            rt(anchorMin=[0, 0], anchorMax=[1, 1], size=(0, 0)), {"type": "Image", "color": "#0B0A1455", "raycastTarget": False}]},
        {"name": "Tabs", "components": [rt((0, -40), (1800, 900)), {"type": "TabsController", "tabCount": 1}],
         "children": [tab("Economy", "TabEconomy", -180, ECONOMY, tabs_path),
                      tab("Towers", "TabTowers", -620, TOWERS, tabs_path)]},
        {"name": "Title", "components": [rt((0, -12), (700, 150), anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1]),
                                         image("art/ui/dialog_ribbon", raycastTarget=False)],
         "children": [{"name": "Text", "components": [rt((0, 14), (520, 100)), label("Upgrade", 66, word="Upgrade")]}]},
        {"name": "BackButton", "components": [
            rt((30, -24), (128, 128), anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1]),
            image("art/ui/round_orange"),
            {"type": "ShrinkButton", "targetGraphic": "@UI/BackButton:Image",
             "onClick": [{"target": "@UI/BackButton:AudioMasterPlay", "method": "PlayAudio", "argument": "UIClick"},
                         {"target": "@UI/BackButton:ButtonBack", "method": "onClick"}]},
            {"type": "AudioMasterPlay"},
            {"type": "ButtonBack", "sceneName": "MainMenu"}],
         "children": [{"name": "Icon", "components": [rt((0, 4), (80, 80)), image("art/ui/icon_home", preserveAspect=True, raycastTarget=False)]}]},
        {"name": "GemPill", "components": [
            rt((-40, -34), (260, 96), anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1]), image("art/ui/pill", raycastTarget=False)],
         "children": [
             {"name": "Icon", "components": [rt((-72, 4), (92, 92)), image("art/ui/gem", raycastTarget=False)]},
             {"name": "Gems", "components": [rt((34, 2), (150, 80)), label("0", 52, alignment="MiddleLeft"), {"type": "GemText"}]}]},
    ]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.625, "backgroundColor": "#5DB7E8"}]},
        {"name": "EventManager", "components": [{"type": "EventManager"}]},
        {"name": "Pools", "components": [
            {"type": "Pools", "coin": "res:templates/Brindlecove/Coin", "toast": "res:templates/Brindlecove/Toast2",
             "toastBG": "res:templates/Brindlecove/Toast", "toastInfo": "res:templates/Brindlecove/ToastInfo"}]},
        {"name": "Audio", "components": [
            {"type": "AudioSource", "bus": "UI"},
            {"type": "AudioManager", "audioSource": "@Audio:AudioSource"}]},
        {"name": "Music", "components": [{"type": "PlaylistController", "playlist": "MusicBG"}]},
        {"name": "UI", "components": [
            {"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1},
            rt(anchorMin=[0, 0], anchorMax=[1, 1], size=(0, 0)),
            {"type": "UIControl",
             "iconList": ["img:art/ui/icon_close", "img:art/ui/icon_play", "img:art/ui/icon_pause", "img:art/ui/icon_restart",
                          "img:art/ui/icon_home", "img:art/ui/icon_settings", "img:art/ui/icon_music", "img:art/ui/icon_sound",
                          "img:art/ui/icon_check", "img:art/ui/icon_ranking", "img:art/ui/icon_star"],
             "buttonBgList": ["img:art/ui/button_blue", "img:art/ui/button_orange", "img:art/ui/button_red",
                              "img:art/ui/button_purple", "img:art/ui/button_grey", "img:art/ui/button_green"]}],
         "children": ui_children}]}


def dialog():
    p = "Panel"
    return {"name": "DialogUpgrade", "components": [
        rt(anchorMin=[0, 0], anchorMax=[1, 1], size=(0, 0)), {"type": "CanvasGroup"},
        {"type": "DialogUpgrade", "mess": "@Panel/Content:Label", "price": "@Panel/PriceRow/Price:Label",
         "iconPos": "@Panel/IconPos:Transform", "iconOffset": 150, "iconScale": 1.2}],
        "children": [
            {"name": "Dim", "components": [rt(anchorMin=[0, 0], anchorMax=[1, 1], size=(0, 0)), {"type": "Image", "color": "#0B0A1499"}]},
            {"name": p, "components": [rt((0, 0), (1000, 680)), image("art/ui/dialog_board")], "children": [
                {"name": "Ribbon", "components": [rt((0, 318), (760, 170)), image("art/ui/dialog_ribbon", raycastTarget=False)],
                 "children": [{"name": "Title", "components": [rt((0, 16), (560, 100)), label("Upgrade", 66, word="Upgrade")]}]},
                {"name": "IconPos", "components": [rt((0, 130), (500, 140))]},
                {"name": "Content", "components": [rt((0, -20), (840, 130)), label("", 44, color="#4A2E1A", outline="#00000000")]},
                {"name": "PriceRow", "components": [rt((0, -110), (300, 80))], "children": [
                    {"name": "Gem", "components": [rt((-70, 0), (70, 70)), image("art/ui/gem", preserveAspect=True, raycastTarget=False)]},
                    {"name": "Price", "components": [rt((40, 2), (160, 80)), label("0", 56, alignment="MiddleLeft")]}]},
                {"name": "ButtonYes", "components": [
                    rt((-215, -230), (400, 130)), image("art/ui/button_green"),
                    {"type": "ShrinkButton", "targetGraphic": "@Panel/ButtonYes:Image",
                     "onClick": [{"target": "@:DialogUpgrade", "method": "onConfirmPostYes"},
                                 {"target": "@:DialogUpgrade", "method": "onClose"}]}],
                 "children": [
                     {"name": "Icon", "components": [rt((-130, 4), (84, 84)), image("art/ui/icon_check", preserveAspect=True, raycastTarget=False)]},
                     {"name": "Text", "components": [rt((30, 6), (230, 96)), label("Yes", 52, word="Yes")]}]},
                {"name": "ButtonNo", "components": [
                    rt((215, -230), (400, 130)), image("art/ui/button_red"),
                    {"type": "ShrinkButton", "targetGraphic": "@Panel/ButtonNo:Image",
                     "onClick": [{"target": "@:DialogUpgrade", "method": "onClose"}]}],
                 "children": [
                     {"name": "Icon", "components": [rt((-130, 4), (84, 84)), image("art/ui/icon_close", preserveAspect=True, raycastTarget=False)]},
                     {"name": "Text", "components": [rt((30, 6), (230, 96)), label("No", 52, word="No")]}]}]}]}


def popup():
    return {"name": "DialogUpgradeOK", "components": [
        rt((0, 0), (420, 420)),
        {"type": "Animator", "unscaledTime": True, "defaultState": "Pop", "clips": [
            {"name": "Pop", "length": 1.4, "loop": False, "tracks": [
                {"path": "", "property": "scale", "keys": [[0, 0.3], [0.2, 1.15], [0.32, 1], [1.4, 1]]}]}]},
        {"type": "DelayToDestoryRT", "time": 1.4}],
        "children": [
            {"name": "Badge", "components": [rt((0, 40), (260, 260)), image("art/upgrades/ok_badge", raycastTarget=False)]},
            {"name": "Text", "components": [rt((0, -150), (520, 100)), label("Success", 64, word="Success")]}]}


def sparkle():
    return {"name": "effectItemUpgrade", "components": [
        rt((0, 0), (220, 96)), {"type": "effectItemUpgrade"}],
        "children": [
            {"name": "Star", "components": [
                rt((96, 38), (70, 70)), image("art/upgrades/sparkle", raycastTarget=False),
                {"type": "Animator", "unscaledTime": True, "defaultState": "Twinkle", "clips": [
                    {"name": "Twinkle", "length": 1.2, "loop": True, "tracks": [
                        {"path": "", "property": "scale", "keys": [[0, 0.7], [0.6, 1.2], [1.2, 0.7]]},
                        {"path": "", "property": "rotation", "keys": [[0, 0], [1.2, 90]]}]}]}]}]}


def main():
    write_text("scenes/Upgrade.json", json.dumps(scene(), indent=1, ensure_ascii=False) + "\n")
    write_text("templates/Brindlecove/DialogUpgrade.json", json.dumps(dialog(), indent=1, ensure_ascii=False) + "\n")
    write_text("templates/Brindlecove/DialogUpgradeOK.json", json.dumps(popup(), indent=1, ensure_ascii=False) + "\n")
    write_text("templates/upgrade/effectItemUpgrade.json", json.dumps(sparkle(), indent=1, ensure_ascii=False) + "\n")
    # Panels drawn at the shape they are shown, so their outlines keep their weight.
    write_text("art/upgrades/panel.svg", svg(900, 410, f'''<rect x="6" y="6" width="888" height="398" rx="36" fill="#8A5A30" stroke="{O}" stroke-width="7" stroke-linejoin="round"/>
<rect x="22" y="22" width="856" height="366" rx="24" fill="#F1D9A6" stroke="#5C3A1C" stroke-width="4"/>
'''))
    write_text("art/upgrades/row.svg", svg(850, 50, '''<rect x="2" y="2" width="846" height="46" rx="14" fill="#E4C488" stroke="#B9925A" stroke-width="2.5"/>
'''))
    write_text("art/upgrades/item.svg", svg(220, 96, f'''<rect x="5" y="10" width="210" height="82" rx="24" fill="#4A3B5C" stroke="{O}" stroke-width="6" stroke-linejoin="round"/>
<rect x="5" y="5" width="210" height="80" rx="24" fill="#6E5A86" stroke="{O}" stroke-width="6" stroke-linejoin="round"/>
<rect x="24" y="13" width="172" height="18" rx="9" fill="#FFFFFF" opacity="0.18"/>
'''))
    write_text("art/upgrades/item_active.svg", svg(220, 96, f'''<rect x="5" y="10" width="210" height="82" rx="24" fill="#B97F12" stroke="{O}" stroke-width="6" stroke-linejoin="round"/>
<rect x="5" y="5" width="210" height="80" rx="24" fill="#F2B632" stroke="{O}" stroke-width="6" stroke-linejoin="round"/>
<rect x="24" y="13" width="172" height="18" rx="9" fill="#FFFFFF" opacity="0.35"/>
'''))


if __name__ == "__main__":
    main()
