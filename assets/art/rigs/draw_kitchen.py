"""The cooking screen: the kitchen seen close up, with the pantry under its worktop."""

import math

from scenery import props
from scenery.pen import (BOTTOM, LEFT, RIGHT, TOP, at, backdrop, block, box, dark, dot, form, glow, light, line, oval,
                         paw, sequence, shadow, shape, sprite, tube)
from scenery.props import OAK, PLASTER, STEEL
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, RED, SAND, SLATE, TEAL, VIOLET, WHITE, WOOD, YELLOW

FRAMES = 8


def wall():
    art = box(LEFT, 100, RIGHT, TOP, PLASTER, edge=0) + props.stripes(LEFT, 100, RIGHT, TOP, "#FCE3BB", 26)
    art += props.tiles(LEFT, 100, RIGHT, 300, "#E4F3EE", "#B5DCD4", (60, 34)) + block(LEFT, 298, RIGHT, 312, TEAL, 0)
    art += block(LEFT, 700, RIGHT, 730, WOOD, 0)
    art += "".join(props.bunting(x, x + 280, 698, 18) for x in (-420, -140, 140))
    alcove = "M-122 110V400a122 110 0 0 0 244 0V110Z"
    art += line(alcove, INK, 36) + line(alcove, "#D98A6A", 30) + line(alcove, "#E8A785", 16, dash="1 34")
    art += shape(alcove, "#FBE6C2") + glow(0, 365, 112, WHITE)
    for x in (-272, 272):
        art += at(x, 480, props.shelf(58), 1.4) + at(x, 372, props.shelf(58), 1.4)
    for x, y, thing in ((-328, 480, props.jar(RED)), (-292, 480, props.jar(YELLOW, 32)), (-240, 480, props.books()),
                        (-322, 372, props.cup(BLUE)), (-280, 372, props.cup(WHITE)), (-228, 372, props.jar(GREEN, 28)),
                        (222, 372, props.bottle(GREEN)), (250, 372, props.bottle(RED)), (288, 372, props.jar(ORANGE)),
                        (326, 372, props.jar(VIOLET, 18)), (310, 480, props.sack()), (236, 480, props.leafy_plant())):
        art += at(x, y, thing, 1.15 if x > 0 and y > 400 else 1.5)
    return art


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
    return art + box(-338, -100, 344, 40, INK, 26, 0, 0.13) + block(-340, -92, 340, 48, "#FBEBCB", 24) + line(
        "M-304 34H304q22 0 22 -22V-52q0 -22 -22 -22H-304q-22 0 -22 22V12q0 22 22 22", SAND, 3)


def pantry():
    art = box(LEFT, BOTTOM, RIGHT, -520, "#F7EBD3", edge=0)
    art += "".join(box(x, y, x + 70, y + 50, "#EBCDA5", edge=0) for row, y in enumerate(range(-870, -520, 50))
                   for x in range(-490 + row % 2 * 70, RIGHT, 140))
    art += box(LEFT, -548, RIGHT, -500, INK, edge=0, alpha=0.13) + block(LEFT, -526, RIGHT, -120, TEAL, 0)
    art += box(-340, -404, 340, -146, dark(TEAL, 0.3), 16) + box(-333, -398, 333, -158, "#F3DDB6", 11, 0)
    art += props.stripes(-300, -396, 320, -160, "#EED3A6", 40)
    for x in (-250, 250):
        art += block(x - 88, -498, x + 88, -422, light(TEAL, 0.25), 9) + tube(f"M{x - 24} -456q24 -14 48 0", YELLOW, 5)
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
