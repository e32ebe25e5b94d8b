"""The cooking screen: the kitchen seen close up, with the pantry under its worktop."""

import math

from scenery import props
from scenery.pen import (BOTTOM, LEFT, RIGHT, TOP, at, backdrop, block, box, dark, dot, form, light, line, oval,
                         paw, sequence, shadow, shape, sprite, tube)
from scenery.props import OAK, PLASTER, STEEL
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, RED, SAND, SLATE, TEAL, VIOLET, WHITE, WOOD, YELLOW

FRAMES = 8


def wall():
    art = box(LEFT, 100, RIGHT, TOP, PLASTER, edge=0) + props.stripes(LEFT, 100, RIGHT, TOP, "#FCE3BB", 26)
    art += props.tiles(LEFT, 100, RIGHT, 300, "#E4F3EE", "#B5DCD4", (60, 34)) + block(LEFT, 298, RIGHT, 312, TEAL, 0)
    art += block(LEFT, 700, RIGHT, 730, WOOD, 0)
    art += "".join(props.bunting(x, x + 280, 698, 18) for x in (-420, -140, 140))
    art += at(-300, 330, props.shelf(38), 1.3) + at(300, 330, props.shelf(38), 1.3)
    for x, y, thing, size in ((-165, 492, props.jar(RED), 1.5), (-128, 492, props.jar(YELLOW, 32), 1.5),
                              (-70, 492, props.books(), 1.5), (5, 492, props.jar(GREEN, 28), 1.5),
                              (42, 492, props.jar(VIOLET, 18), 1.5), (98, 492, props.sack(), 1.15),
                              (160, 492, props.leafy_plant(), 0.9), (-322, 330, props.cup(BLUE), 1.5),
                              (-281, 330, props.cup(WHITE), 1.5), (272, 330, props.bottle(GREEN), 1.5),
                              (296, 330, props.bottle(RED), 1.5), (327, 330, props.jar(ORANGE), 1.3)):
        art += at(x, y, thing, size)
    return art + chalkboard()


def chalkboard():
    """The ingredients' slots stand on it, on either side of its plus."""
    art = box(-226, 282, 234, 484, INK, 22, 0, 0.15) + block(-230, 290, 230, 492, OAK, 22)
    return art + box(-215, 306, 215, 476, "#4F7A6B", 12) + line("M-22 390h44M0 368v44", CREAM, 9)


def place_setting():
    """The dish's preview stands on its tray."""
    art = box(-248, -100, 254, 38, INK, 22, 0, 0.13) + box(-250, -92, 250, 46, CREAM, 20)
    art += "".join(box(x, -90, x + 28, 44, RED, edge=0, alpha=0.22) for x in range(-210, 210, 56))
    art += "".join(box(-248, y, 248, y + 26, RED, edge=0, alpha=0.22) for y in (-62, -10))
    fork = tube("M0 -48V6M-11 44V20q0 -14 11 -14t11 14V44M0 6V44", STEEL, 5) + tube("M0 -48v30", TEAL, 9)
    knife = form("M-5 -14V48Q16 34 12 -4Q10 -14 -5 -14Z", STEEL, depth=2) + tube("M0 -48v30", TEAL, 9)
    art += at(-175, -21, fork) + at(175, -21, knife)
    return art + oval(0, -32, 122, 56, dark(STEEL, 0.12)) + oval(0, -26, 122, 56, light(STEEL, 0.5)) + oval(
        0, -26, 100, 42, WHITE, 2)


def worktop():
    art = props.planks(LEFT, -112, RIGHT, 128, "#F0CE9A") + box(LEFT, 114, RIGHT, 128, INK, edge=0, alpha=0.1)
    art += line(f"M{LEFT} 128H{RIGHT}") + block(LEFT, -134, RIGHT, -108, OAK, 0)
    art += box(-118, 62, 122, 100, INK, 14, 0, 0.15) + block(-116, 70, 116, 100, CREAM, 8)
    art += block(-116, 92, 116, 140, SLATE, 12)
    art += "".join(dot(x, 81, 6, RED, 2) for x in (-60, -20, 20, 60)) + oval(0, 116, 78, 16, INK, 0)
    art += oval(-255, 102, 58, 17, RED, 2.5) + oval(-255, 102, 46, 11, light(RED), 0)
    spoons = "".join(at(0, 20, tube("M0 0v46", OAK, 4) + oval(0, 54, 8, 12, color, 2.5), turn=turn)
                     for turn, color in ((16, OAK), (-2, STEEL), (-19, RED)))
    art += at(196, 96, shadow(0, 0, 30) + spoons + block(-23, 0, 23, 48, BLUE, 8) + at(0, 24, paw(WHITE)))
    art += at(290, 90, props.crate(RED), 1.6) + at(-160, 98, props.bottle(YELLOW), 1.8)
    return art + place_setting()


def pantry():
    art = box(LEFT, BOTTOM, RIGHT, -520, "#F7EBD3", edge=0)
    art += "".join(box(x, y, x + 70, y + 50, "#EBCDA5", edge=0) for row, y in enumerate(range(-870, -520, 50))
                   for x in range(-490 + row % 2 * 70, RIGHT, 140))
    art += box(LEFT, -548, RIGHT, -500, INK, edge=0, alpha=0.13) + block(LEFT, -526, RIGHT, -120, TEAL, 0)
    art += box(-340, -414, 340, -143, dark(TEAL, 0.3), 16) + box(-333, -408, 333, -152, "#F3DDB6", 11, 0)
    art += props.stripes(-300, -406, 320, -154, "#EED3A6", 40)
    for x in (-262, 262):
        art += block(x - 78, -506, x + 78, -430, light(TEAL, 0.25), 9) + tube(f"M{x - 24} -464q24 -14 48 0", YELLOW, 5)
    return art


def ladle():
    return tube("M0 0v-92", STEEL, 5) + tube("M0 -8v-30", RED, 8) + form("M-21 -90a21 22 0 0 1 42 0Z", STEEL, depth=3)


def garlic():
    bulb = form("M0 14C-4 6 -15 6 -15 -4Q-15 -14 0 -14T15 -4C15 6 4 6 0 14Z", CREAM,
                line("M0 12q-9 -14 -3 -26M0 12q9 -14 3 -26", SAND, 1.5), 2)
    return tube("M0 0v-84", SAND, 3, 2) + "".join(at(x, y, bulb, turn=x * 2)
                                                  for x, y in ((0, -98), (8, -76), (-8, -56), (7, -34)))


def kettle(phase):
    art = at(50, 6, props.steam(phase, 62)) + tube("M-26 -14C-34 34 34 34 26 -14", WOOD, 6)
    art += form("M30 -56Q58 -50 58 -10L46 -12Q44 -34 28 -34Z", YELLOW, depth=2)
    art += form("M-38 -78C-54 -40 -34 -12 0 -12S54 -40 38 -78Q0 -88 -38 -78Z", YELLOW,
                line("M-32 -48q0 8 5 15", WHITE, 4, 0.7))
    lid = dot(0, 6, 5, RED, 2.5) + oval(0, -2, 20, 6, light(YELLOW), 2.5)
    return art + at(0, -52, paw(ORANGE), 1.2) + at(0, -11 + 2 * abs(math.sin(2 * math.pi * phase)), lid)


def stew_pot(phase):
    wave = 2 * math.pi * phase
    art = tube("M-76 14c-30 4 -30 -24 0 -22M76 14c30 4 30 -24 0 -22", SLATE, 6)
    art += form("M-80 36V-22q0 -30 34 -30h92q34 0 34 30V36Z", RED, line("M-64 8v-26q0 10 4 14", light(RED, 0.5), 5), 7)
    art += at(0, -16, paw(CREAM), 1.7) + oval(0, 36, 84, 22, CREAM) + oval(0, 35, 73, 15, ORANGE, 2.5)
    for i, (x, y) in enumerate(((-44, 35), (12, 39), (44, 33), (-14, 31))):
        age = (phase + i / 4) % 1
        art += dot(x, y + 4 * age, 2 + 6 * age, light(ORANGE, 0.45), 1.5)
        art += oval(x + 15, y + math.sin(wave + i), 5, 3, (GREEN, RED)[i % 2], 0)
    art += "".join(at(x, -62, props.flame(4 * math.sin(wave + x)), 0.85 + 0.15 * math.sin(wave + 2 * x))
                   for x in range(-54, 55, 27))
    return art + at(-50, 52, props.steam(phase, 36)) + at(50, 52, props.steam(phase + 0.5, 36))


def main():
    backdrop("CookKitchen", wall() + pantry() + worktop())
    hook = dot(0, 0, 5, YELLOW, 2.5)
    sprite("Cook", "CookLadle", (55, 240), ladle() + hook)
    sprite("Cook", "CookGarlic", (55, 240), garlic() + hook)
    phases = [i / FRAMES for i in range(FRAMES)]
    sequence("Cook", "CookKettle", (155, 180), map(kettle, phases))
    sequence("Cook", "CookPot", (220, 210), map(stew_pot, phases))


if __name__ == "__main__":
    main()
