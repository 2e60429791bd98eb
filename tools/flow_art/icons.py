"""Head icons of the 27 enemy kinds for the kill statistics (art/enemies/icons/<kind>.svg),
one badge each: warm ground kinds on a sand badge, flyers on a sky badge, bosses ringed in
gold. The kinds are the roster of tables/enemies.json (the same list the battle interface's
kill table is written from). Run tools/regen after adding a face.
"""
import os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentlib.draw import OUTLINE, OUTLINED as O, shade, svg  # noqa: E402
from contentlib import tables  # noqa: E402
from contentlib.output import write_text  # noqa: E402


def eyes(colour="#FFFFFF", pupil=OUTLINE, y=62, gap=15, r=7, angry=True):
    out = ""
    for s in (-1, 1):
        x = 64 + s * gap
        out += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.9:.1f}" fill="{colour}" {O} stroke-width="3"/>'
        if pupil:
            out += f'<circle cx="{x + s * -1.5:.1f}" cy="{y + 1}" r="{r * 0.45:.1f}" fill="{pupil}"/>'
        if angry:
            out += (f'<path d="M{x - s * 10} {y - 12} L{x + s * 8} {y - 6}" stroke="{OUTLINE}" '
                    f'stroke-width="5" stroke-linecap="round"/>')
    return out


def head(skin, rx=34, ry=32, cy=68):
    return (f'<ellipse cx="64" cy="{cy}" rx="{rx}" ry="{ry}" fill="{skin}" {O} stroke-width="6"/>'
            f'<ellipse cx="52" cy="{cy - ry * 0.5:.0f}" rx="{rx * 0.4:.0f}" ry="{ry * 0.22:.0f}" '
            f'fill="{shade(skin, 1.35)}" opacity="0.8"/>')


def pointed_ears(skin, size=1.0):
    out = ""
    for s in (-1, 1):
        x0 = 64 + s * 30
        out += (f'<path d="M{x0} 58 L{x0 + s * 26 * size:.0f} {44 - 8 * size:.0f} L{x0 + s * 2} 76 Z" '
                f'fill="{skin}" {O} stroke-width="5"/>')
    return out


def tusks():
    return "".join(f'<path d="M{64 + s * 12} 88 L{64 + s * 15} 74 L{64 + s * 19} 88 Z" fill="#F6EFE2" '
                   f'{O} stroke-width="3"/>' for s in (-1, 1))


def mouth(y=86, w=14):
    return f'<path d="M{64 - w} {y} Q64 {y + 6} {64 + w} {y}" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'


def horns(colour="#E8DCC0", big=False, ram=False):
    out = ""
    for s in (-1, 1):
        if ram:
            out += (f'<path d="M{64 + s * 22} 44 Q{64 + s * 52} 30 {64 + s * 50} 64 Q{64 + s * 46} 76 '
                    f'{64 + s * 36} 68 Q{64 + s * 40} 50 {64 + s * 24} 54 Z" fill="{colour}" {O} stroke-width="5"/>')
        else:
            h = 38 if big else 22
            out += (f'<path d="M{64 + s * 18} 44 Q{64 + s * 30} {44 - h * 0.6:.0f} {64 + s * (34 if big else 26)} '
                    f'{44 - h} Q{64 + s * 34} 46 {64 + s * 28} 52 Z" fill="{colour}" {O} stroke-width="5"/>')
    return out


def helmet(colour, spike=False, visor=False, horned=False):
    out = f'<path d="M28 64 Q28 26 64 26 Q100 26 100 64 L100 70 L28 70 Z" fill="{colour}" {O} stroke-width="6"/>'
    out += f'<path d="M40 40 Q52 32 64 32" fill="none" stroke="{shade(colour, 1.5)}" stroke-width="5" stroke-linecap="round"/>'
    if spike:
        out += f'<path d="M58 28 L64 8 L70 28 Z" fill="{shade(colour, 1.2)}" {O} stroke-width="4"/>'
    if horned:
        out += horns("#F2E6C8", big=True)
    if visor:
        out += f'<rect x="36" y="56" width="56" height="10" rx="4" fill="{OUTLINE}"/>'
    return out


def hood(colour, face="#000000"):
    return (f'<path d="M22 104 Q18 28 64 20 Q110 28 106 104 Z" fill="{colour}" {O} stroke-width="6"/>'
            f'<ellipse cx="64" cy="70" rx="26" ry="28" fill="{face}" {O} stroke-width="4"/>')


def snout(skin, nose=OUTLINE, long=False):
    w = 20 if long else 16
    return (f'<ellipse cx="64" cy="84" rx="{w}" ry="14" fill="{shade(skin, 1.25)}" {O} stroke-width="5"/>'
            f'<ellipse cx="64" cy="77" rx="7" ry="5" fill="{nose}"/>'
            f'<path d="M56 92 Q64 96 72 92" fill="none" stroke="{OUTLINE}" stroke-width="3"/>')


def beast_ears(skin, inner="#E8A0A0"):
    out = ""
    for s in (-1, 1):
        out += (f'<path d="M{64 + s * 14} 44 L{64 + s * 32} 14 L{64 + s * 34} 52 Z" fill="{skin}" {O} stroke-width="5"/>'
                f'<path d="M{64 + s * 20} 42 L{64 + s * 30} 24 L{64 + s * 30} 46 Z" fill="{inner}"/>')
    return out


def bat_ears(skin):
    return "".join(f'<path d="M{64 + s * 10} 44 L{64 + s * 40} 8 L{64 + s * 36} 56 Z" fill="{skin}" {O} stroke-width="5"/>'
                   for s in (-1, 1))


def wings(colour):
    out = ""
    for s in (-1, 1):
        out += (f'<path d="M{64 + s * 28} 70 L{64 + s * 60} 36 L{64 + s * 58} 62 L{64 + s * 62} 76 '
                f'L{64 + s * 52} 74 L{64 + s * 54} 90 Z" fill="{colour}" {O} stroke-width="5"/>')
    return out


def skull(colour="#F2EBDD", sockets=OUTLINE, glow=None):
    out = (f'<path d="M30 66 Q28 26 64 26 Q100 26 98 66 Q98 84 86 90 L86 104 L42 104 L42 90 Q30 84 30 66 Z" '
           f'fill="{colour}" {O} stroke-width="6"/>')
    for s in (-1, 1):
        out += f'<ellipse cx="{64 + s * 15}" cy="66" rx="10" ry="12" fill="{sockets}"/>'
        if glow:
            out += f'<circle cx="{64 + s * 15}" cy="67" r="4" fill="{glow}"/>'
    out += f'<path d="M58 86 L64 77 L70 86 Z" fill="{OUTLINE}"/>'
    out += "".join(f'<path d="M{x} 96 L{x} 104" stroke="{OUTLINE}" stroke-width="3.5"/>' for x in (52, 60, 68, 76))
    return out


def crown(colour="#F5C431"):
    return (f'<path d="M34 40 L34 14 L48 28 L64 8 L80 28 L94 14 L94 40 Z" fill="{colour}" {O} stroke-width="5"/>'
            f'<circle cx="64" cy="30" r="5" fill="#E23A3A" {O} stroke-width="2"/>')


def dragon(skin, horn, eye="#FFE066", big_horns=False):
    return (horns(horn, big=big_horns) + head(skin, 32, 30, 62) +
            f'<path d="M38 74 Q64 66 90 74 L86 100 Q64 110 42 100 Z" fill="{shade(skin, 1.15)}" {O} stroke-width="5"/>'
            f'<ellipse cx="56" cy="82" rx="3" ry="4" fill="{OUTLINE}"/><ellipse cx="72" cy="82" rx="3" ry="4" fill="{OUTLINE}"/>'
            f'<path d="M48 98 L52 92 L56 98 M72 98 L76 92 L80 98" fill="#FFFFFF" {O} stroke-width="2"/>'
            + eyes(eye, OUTLINE, 56, 16, 7))


def face(kind):
    k = kind
    if k == "goblin":
        return pointed_ears("#7DBA3A", 1.2) + head("#7DBA3A", 30, 28, 70) + eyes("#FFE066") + \
            f'<path d="M54 86 L58 92 L62 86 L66 92 L70 86 L74 92" fill="none" stroke="{OUTLINE}" stroke-width="3"/>'
    if k == "orc_grunt":
        return pointed_ears("#6E8B3D", 0.7) + head("#6E8B3D") + eyes() + mouth(90) + tusks()
    if k == "wolf":
        return beast_ears("#8D949A") + head("#8D949A", 32, 30) + eyes("#FFE066", OUTLINE, 58, 14, 6) + snout("#8D949A")
    if k == "bandit":
        # as his figure: a brown leather hood, the red scarf over nose and mouth, only the eyes bare
        return hood("#6B4226", "#D9A06E") + \
            f'<path d="M40 42 Q52 30 64 28" fill="none" stroke="#8C5C38" stroke-width="5" stroke-linecap="round"/>' + \
            f'<path d="M38 70 Q64 64 90 70 L88 84 Q64 104 40 84 Z" fill="#B8282B" {O} stroke-width="4"/>' + \
            f'<path d="M48 80 Q64 88 80 80" fill="none" stroke="#7E161B" stroke-width="3"/>' + \
            eyes("#FFFFFF", OUTLINE, 58, 12, 5)
    if k == "skeleton":
        return skull()
    if k == "shaman":
        feathers = "".join(f'<path d="M{64 + dx} 36 L{64 + dx * 1.6:.0f} 6 L{64 + dx + 6} 34 Z" fill="{c}" {O} stroke-width="4"/>'
                           for dx, c in ((-22, "#E8473C"), (-6, "#F5C431"), (10, "#3F9ADB")))
        return feathers + pointed_ears("#6E8B3D", 0.6) + head("#6E8B3D") + \
            f'<path d="M36 60 L92 60" stroke="#F2EBDD" stroke-width="6"/>' + eyes("#9CF0FF") + tusks()
    if k == "armoured_orc":
        return head("#6E8B3D") + helmet("#8E969B", spike=True) + eyes() + mouth(92) + tusks()
    if k == "berserker":
        return head("#C07850") + helmet("#8E969B", horned=True) + eyes("#FFFFFF", "#B3262A") + \
            f'<path d="M36 80 Q64 120 92 80 Q80 96 64 96 Q48 96 36 80 Z" fill="#C0502A" {O} stroke-width="5"/>'
    if k == "smoke_imp":
        return horns("#5A4A6A") + head("#8E7FA8", 30, 28, 70) + pointed_ears("#8E7FA8", 0.8) + \
            eyes("#FFE066", OUTLINE, 64, 13, 6) + mouth(86, 10) + \
            f'<ellipse cx="30" cy="104" rx="20" ry="12" fill="#C9C3D6" opacity="0.9"/><ellipse cx="96" cy="100" rx="18" ry="11" fill="#C9C3D6" opacity="0.9"/>'
    if k == "hellhound":
        # as its figure: soot-brown fur, a crest of fire between bone horns, embers glowing in the hide
        crest = (f'<path d="M40 44 L44 18 L52 34 L58 8 L64 30 L72 10 L76 34 L84 18 L88 44 Z" fill="#F58A1F" {O} stroke-width="4"/>'
                 f'<path d="M50 42 L54 30 L60 38 L64 24 L68 38 L74 30 L78 42 Z" fill="#FFD45A"/>')
        return crest + beast_ears("#4A2E26", "#F58A1F") + horns("#D8C8A8") + head("#4A2E26", 32, 30) + \
            f'<path d="M36 70 Q42 64 40 56 M92 70 Q86 64 88 56" fill="none" stroke="#E0481E" stroke-width="4" stroke-linecap="round"/>' + \
            eyes("#FFD23A", "#7A1410", 58, 14, 6) + snout("#4A2E26", OUTLINE, True) + \
            f'<path d="M52 92 L55 102 L58 93 M70 93 L73 102 L76 92" fill="#F6EEDC" {O} stroke-width="2"/>'
    if k == "swamp_witch":
        return head("#9DB87A", 30, 30, 74) + eyes("#FFE066", OUTLINE, 72, 13, 6) + \
            f'<path d="M18 56 L110 56 L86 48 L70 4 L60 10 L42 48 Z" fill="#3D5A3A" {O} stroke-width="6"/>' + \
            f'<path d="M44 46 L84 46" stroke="#B18CFF" stroke-width="6"/>' + mouth(92, 10) + \
            f'<circle cx="82" cy="84" r="3" fill="#4E6A2A"/>'
    if k == "ogre":
        return head("#C9A46C", 40, 36, 70) + eyes("#FFFFFF", OUTLINE, 60, 14, 5) + \
            f'<path d="M40 48 L88 48" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>' + mouth(94, 18) + tusks()
    if k == "dark_knight":
        # as his figure: blackened plate with bronze trim, a blood-red plume, embers behind the visor
        return f'<path d="M58 30 Q50 0 92 2 Q76 10 82 20 Q70 16 72 30 Z" fill="#7A2220" {O} stroke-width="4"/>' + \
            head("#2A262E") + helmet("#45404A", visor=True) + \
            f'<path d="M29 50 Q64 40 99 50" fill="none" stroke="#B98B3E" stroke-width="5"/>' + \
            f'<rect x="42" y="59" width="44" height="4" rx="2" fill="#FF4A24"/>' + \
            f'<path d="M28 70 L100 70 L92 104 L36 104 Z" fill="#45404A" {O} stroke-width="6"/>' + \
            f'<path d="M32 80 L96 80" stroke="#B98B3E" stroke-width="4"/>' + \
            "".join(f'<circle cx="{x}" cy="92" r="3" fill="#E2B868"/>' for x in (50, 64, 78))
    if k == "necromancer":
        # as his figure: a plum hood with a bone-white hem, the face in shadow but for green eyes
        # and a grey chin
        return hood("#553048", "#1A1014") + \
            f'<path d="M22 104 Q18 28 64 20 Q110 28 106 104" fill="none" stroke="#E6DCC4" stroke-width="5"/>' + \
            f'<path d="M46 80 L82 80 Q80 96 64 98 Q48 96 46 80 Z" fill="#B9B3A6" {O} stroke-width="3"/>' + \
            f'<ellipse cx="54" cy="64" rx="6" ry="4.5" fill="#6CF08C"/><ellipse cx="74" cy="64" rx="6" ry="4.5" fill="#6CF08C"/>' + \
            f'<circle cx="55" cy="63" r="2" fill="#D2FFD8"/><circle cx="75" cy="63" r="2" fill="#D2FFD8"/>'
    if k == "golem":
        # red sandstone bound by turquoise runes, as its figure
        return (f'<path d="M30 40 L98 36 L104 98 L24 102 Z" fill="#B8744A" {O} stroke-width="6"/>'
                f'<path d="M30 40 L98 36 L96 48 L32 52 Z" fill="#D99B6B"/>'
                f'<rect x="42" y="58" width="16" height="10" fill="#3ED8C8" {O} stroke-width="3"/>'
                f'<rect x="70" y="58" width="16" height="10" fill="#3ED8C8" {O} stroke-width="3"/>'
                f'<path d="M46 86 L82 86 M40 72 L34 92 M88 44 L80 56" stroke="#4E2A16" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M32 80 Q38 74 44 80 Q40 86 34 86 Z" fill="#6F8C3A" {O} stroke-width="2"/>')
    if k == "assassin":
        # as his figure: a dark leather hood and face wrap, a crimson sash, a drawn blade
        return hood("#40322C", "#2C2420") + \
            f'<path d="M40 40 Q52 30 64 28" fill="none" stroke="#62504A" stroke-width="5" stroke-linecap="round"/>' + \
            f'<rect x="38" y="58" width="52" height="14" rx="5" fill="#D6A173"/>' + eyes("#FFFFFF", OUTLINE, 65, 13, 5) + \
            f'<path d="M36 94 Q32 102 26 104 Q38 110 46 100 Z" fill="#A8212D" {O} stroke-width="3"/>' + \
            f'<path d="M86 90 L110 66" stroke="#EEF1F3" stroke-width="6" stroke-linecap="round"/>'
    if k == "siege_ram":
        # the iron ram's head on the log, its curled horns ivory, under a roof of hides
        return (f'<path d="M14 52 Q64 14 114 52 L114 62 L14 62 Z" fill="#B8875A" {O} stroke-width="5"/>'
                + horns("#EFE6CC", ram=True) + head("#6E737A", 32, 30, 72) + eyes("#F0463A", OUTLINE, 66, 15, 6)
                + snout("#6E737A") + f'<path d="M34 48 L94 48 L88 56 L40 56 Z" fill="#8E5C30" {O} stroke-width="4"/>')
    if k == "warlord":
        return pointed_ears("#5E7A30", 0.7) + head("#5E7A30", 36, 34) + crown("#C98A12") + \
            horns("#F2E6C8", big=True) + eyes("#FFFFFF", "#B3262A") + mouth(92) + tusks() + \
            f'<path d="M82 52 L92 80" stroke="#B3262A" stroke-width="4" stroke-linecap="round"/>'
    if k == "stone_giant":
        # sandstone under a tuft of moss, the runes of its eyes glowing teal below a brow ledge
        return head("#A48F70", 40, 38) + \
            f'<path d="M40 34 Q64 18 88 34 Q76 32 64 36 Q52 32 40 34 Z" fill="#6F8C36" {O} stroke-width="4"/>' + \
            eyes("#3FE0CF", "#C8FFF7", 68, 15, 5, False) + \
            f'<path d="M26 56 Q64 36 102 56 L100 64 Q64 48 28 64 Z" fill="#5A4C3B" {O} stroke-width="5"/>' + \
            mouth(94, 16) + \
            f'<path d="M40 84 L48 80 M86 78 L80 90" stroke="#5A4C3B" stroke-width="4" stroke-linecap="round"/>'
    if k == "demon_lord":
        return horns("#3A2E2A", big=True) + head("#A0322A", 36, 34) + pointed_ears("#A0322A", 0.9) + \
            eyes("#8CF03A", "#1A0E0C") + \
            f'<path d="M46 88 L52 96 L58 88 L64 96 L70 88 L76 96 L82 88" fill="#FFFFFF" {O} stroke-width="3"/>'
    if k == "dread_king":
        return skull("#E6DCC4", "#2A1A3A", "#C27BFF") + crown("#E2B341")
    if k == "bat":
        return bat_ears("#4A3A5A") + head("#5E4A70", 30, 28, 70) + eyes("#FFE066", OUTLINE, 66, 12, 6) + \
            f'<path d="M56 84 L59 92 L62 84 M66 84 L69 92 L72 84" fill="#FFFFFF" {O} stroke-width="2"/>'
    if k == "harpy":
        return wings("#7FA8D8") + head("#E8C8A8", 28, 28, 66) + \
            f'<path d="M30 50 Q64 20 98 50 L92 40 Q64 12 36 40 Z" fill="#4F7FC0" {O} stroke-width="5"/>' + \
            eyes("#FFE066", OUTLINE, 62, 12, 6) + f'<path d="M56 76 L72 76 L64 92 Z" fill="#F5C431" {O} stroke-width="4"/>'
    if k == "gargoyle":
        return wings("#7C8CA6") + horns("#D9DDE6") + head("#6F7F98", 30, 30) + pointed_ears("#6F7F98", 0.9) + \
            eyes("#FFB23A", OUTLINE, 62, 14, 6) + mouth(88, 12) + tusks()
    if k == "wyvern":
        return dragon("#3E9C7E", "#E8E2C8")
    if k == "fire_drake":
        return dragon("#E0502A", "#F4E2B8", "#FFF07A") + \
            f'<path d="M100 96 Q114 84 108 70 Q120 80 116 100 Z" fill="#FFB020" {O} stroke-width="3"/>'
    if k == "storm_dragon":
        return dragon("#3A5CB8", "#E9EEF8", "#FFF06A", big_horns=True) + \
            f'<path d="M104 20 L96 40 L106 40 L98 60" fill="none" stroke="#FFE066" stroke-width="5" stroke-linejoin="round"/>'
    raise KeyError(kind)


def badge(flying, boss):
    fill = "#BFE3F2" if flying else "#F0D9A8"
    rim = "#F5C431" if boss else shade(fill, 0.75)
    return (f'<circle cx="64" cy="64" r="60" fill="{rim}" {O} stroke-width="5"/>'
            f'<circle cx="64" cy="64" r="50" fill="{fill}"/>')


def main():
    for e in tables.rows(tables.load("enemies"), "enemies"):
        body = badge(e.get("flying", False), e.get("boss", False)) + face(e["kind"])
        write_text(f"art/enemies/icons/{e['kind']}.svg", svg(128, 128, body + "\n"))


if __name__ == "__main__":
    main()
