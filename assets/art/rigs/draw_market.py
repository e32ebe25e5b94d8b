"""The market square and its five stalls. A stall is drawn around its place on the stage."""

from collections import namedtuple

from scenery import outdoors as out
from scenery import props
from scenery.outdoors import BLOSSOM, DEEP_GREEN, planted
from scenery.pen import (LEFT, RIGHT, at, backdrop, block, box, dark, dot, inside, light, line, oval, paw, shadow,
                         shape, sprite, star_path, tube)
from scenery.props import OAK, PLASTER
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, SAND, TEAL, VIOLET, WHITE, WOOD, YELLOW

ATLAS = "Market"
NIGHT = "#5D5480"

Stall = namedtuple("Stall", "x y half color second emblem wares")


def row_of(*things):
    return "".join(at((i - (len(things) - 1) / 2) * 21, 0, thing) for i, thing in enumerate(things))


def stalls():
    carrot = at(0, 0, tube("M0 6l-3 6M0 6l3 6", GREEN, 2, 1.3) + shape("M-5 6Q0 9 5 6L0 -12Z", ORANGE, 2), turn=-30)
    cupcake = (shape("M-6 -10l-2 9h16l-2 -9Z", SAND, 2) + shape("M-9 -1q0 10 9 10t9 -10Z", PINK, 2)
               + dot(0, 10, 2.5, RED))
    moon = shape("M3 11A11.5 11.5 0 1 1 10 -5A9 9 0 0 0 3 11Z", YELLOW, 2)
    small_cake = at(0, 10, cupcake)
    orb = box(-7, 0, 7, 5, YELLOW, 2, 2) + dot(0, 13, 9, light(VIOLET), 2) + dot(-3, 16, 2, WHITE)
    greens = at(-19, 0, props.crate(RED), 0.62) + at(19, 0, props.crate("#B7E08A"), 0.62)
    return (
        Stall(-205, -245, 158, GREEN, CREAM, carrot, greens),
        Stall(-205, 115, 158, BLUE, CREAM, at(-2, -8, props.cup(RED), 1.1),
              row_of(*(at(0, 0, props.bottle(color), 0.85) for color in (ORANGE, GREEN, VIOLET, RED)))),
        Stall(205, 115, 158, "#F29AA6", CREAM, cupcake,
              row_of(small_cake, props.jar(RED, 20), small_cake, props.jar(YELLOW, 20))),
        Stall(0, 455, 278, RED, "#FFDC85", shape(star_path(12), YELLOW, 2),
              row_of(props.jar(YELLOW), orb, props.jar(TEAL), at(0, 0, props.bottle(RED), 0.85))),
        Stall(205, -245, 158, NIGHT, VIOLET, moon, row_of(at(-6, 0, props.books()), orb, props.jar(TEAL, 20))),
    )


def stall_back(stall):
    half = stall.half - 10
    cloth = light(stall.color, 0.25 if stall.color == NIGHT else 0.55)
    art = block(-half, -34, half, 82, cloth, 3, props.stripes(-half, -34, half, 82, dark(cloth, 0.06), 18)
                + box(-half, 54, half, 82, INK, edge=0, alpha=0.13))
    reach = (95,) if stall.half < 200 else (125, 215)
    return art + "".join(at(side * x, 16, props.shelf(42) + stall.wares) for x in reach for side in (-1, 1))


def stall_table(stall):
    half = stall.half - 3
    art = box(-half, -128, half, -100, INK, 10, 0, 0.15)
    art += block(-half + 4, -120, half - 4, -72, "#C58F58", 4, props.stripes(-half + 10, -120, half, -72, OAK, 16))
    art += props.awning(-half, half, -104, -70, stall.color, stall.color) + block(-half, -80, half, -20, "#F3D3A0", 7)
    slots = (-110, 0, 110) if stall.half < 200 else (-220, -110, 0, 110, 220)
    return art + "".join(oval(x, -57, 39, 17, OAK, 2) + oval(x, -55, 33, 12, CREAM, 0) for x in slots)


def posts(half, color):
    return "".join(block(x - 4, -26, x + 4, 90, color, 3) for x in (-half + 9, half - 9))


def sign(stall):
    return dot(0, 0, 19, OAK, 2.5) + dot(0, 0, 15, NIGHT if stall.color == NIGHT else CREAM) + stall.emblem


def stall_front(stall):
    lift = 0 if stall.half < 200 else 12
    roof = props.awning(-stall.half, stall.half, 66, 106, stall.color, stall.second, 10)
    return posts(stall.half, WOOD) + at(0, lift, roof + at(0, 98, sign(stall)))


def empty_front(stall):
    """The bare frame, its awning rolled up. It leaves the keeper clear, since a new stall trades under it for a day."""
    half = stall.half
    cloth = light(stall.color, 0.3)
    roll = block(-half + 2, 72, half - 2, 92, cloth, 10, props.stripes(-half, 72, half, 92, CREAM, 26))
    ties = "".join(tube(f"M{x:g} 92V66", SAND, 2.5, 1.8) for x in (-half * 0.62, half * 0.62))
    return posts(half, OAK) + roll + ties + at(0, 106, sign(stall))


def stall_deck(stall):
    """The boards a stall stands on, which mark its lot while it is empty."""
    half = stall.half - 6
    art = box(-half, -124, half + 5, 0, INK, 8, 0, 0.12) + block(-half, -116, half, -96, WOOD)
    art += props.planks(-half, -104, half, 2, "#DDB47E") + box(-half, -104, half, 2, "none", 3)
    return (art + at(-half + 62, -62, props.crate()) + at(half - 56, -58, props.barrel(), 0.85)
            + at(half - 88, -70, props.sack(), 0.8))


def house(wall, roof):
    art = block(-72, 0, 72, 112, wall, 3, box(-72, 92, 72, 112, INK, edge=0, alpha=0.1))
    art += at(-32, 37, props.door(0, roof), 0.78) + at(34, 58, props.window(34, 36))
    art += at(34, 20, props.flower_box(24), 0.9)
    outline = "M-80 106l18 78H62l18 -78Z"
    return art + inside(shape(outline, roof), props.shingles(-80, 106, 80, 184, roof)) + shape(outline, "none")


def mosaic():
    rays = "".join(at(0, 0, shape("M-8 40L0 58L8 40Z", (TEAL, ORANGE)[i % 2], 0, 0.5), turn=30 * i) for i in range(12))
    return (dot(0, 0, 68, dark(out.PAVING, 0.1)) + dot(0, 0, 63, light(out.PAVING, 0.5)) + rays
            + dot(0, 0, 36, SAND) + at(0, 0, paw(CREAM), 2))


def planter(bloom):
    return at(0, 14, out.bush(bloom), 0.85) + block(-32, 0, 32, 22, props.CLAY, 5)


def flower_cart():
    wheel = dot(0, 0, 17, OAK) + dot(0, 0, 11, CREAM, 2) + line("M-11 0h22M0 -11v22", INK, 2) + dot(0, 0, 4, WOOD, 2)
    blooms = "".join(at(x, 44, out.tulips()) for x in (-26, 20))
    return (shadow(0, 0, 58, 9) + tube("M44 40l28 8M38 24v-22", WOOD, 4) + blooms + block(-50, 20, 50, 52, TEAL)
            + at(16, 36, paw(CREAM), 0.7) + at(-22, 17, wheel))


def ground():
    art = out.lawn() + out.cobbles(LEFT, -560, RIGHT, 600, size=(48, 30))
    art += out.cobbles(-70, -870, 70, -560, size=(48, 30)) + line("M-70 -870V-560M70 -870V-560", dark(out.PAVING), 4)
    for left, bottom, right, top in ((LEFT, -530, RIGHT, -470), (-36, -470, 36, 250)):
        art += out.cobbles(left, bottom, right, top, "#E5BC96", (36, 20))
    art += out.kerb(-560, LEFT, -70) + out.kerb(-560, 70, RIGHT) + at(0, -462, mosaic())
    art += planted(*((x, 720, out.tree(DEEP_GREEN, None), 1.1) for x in range(-375, 400, 150)))
    fronts = ((PLASTER, TEAL), ("#FAD9CF", RED), ("#E3F0D5", ORANGE), (PLASTER, VIOLET), ("#DDEBF7", RED),
              ("#FAD9CF", BLUE))
    art += box(LEFT, 578, RIGHT, 600, INK, edge=0, alpha=0.1)
    art += "".join(at(-375 + 150 * i, 592, house(*colors)) for i, colors in enumerate(fronts))
    art += "".join(props.bunting(x, x + 210, 700) for x in range(-420, 420, 210))
    art += "".join(at(stall.x, stall.y, stall_deck(stall)) for stall in stalls())
    return art + out.fence(LEFT, -84, -610) + out.fence(84, RIGHT, -610) + planted(
        (-330, 440, out.cherry_tree(), 0.9), (332, 440, out.tree(GREEN, ORANGE), 0.9), (-330, 420, planter(WHITE)),
        (332, 420, planter(BLOSSOM)), (-322, 300, out.street_lamp(), 0.9), (322, 300, out.street_lamp(), 0.9),
        (-395, 250, props.barrel()), (395, 250, props.crate(RED)), (290, -448, flower_cart(), 0.9),
        (-400, -330, planter(YELLOW)), (400, -330, planter(WHITE)), (-400, 30, planter(BLOSSOM)),
        (400, 30, planter(YELLOW)), (-300, -700, out.bush(BLOSSOM), 1.2), (310, -705, out.bush(WHITE), 1.2),
        (-150, -735, out.tulips()), (160, -730, out.tulips()), (-330, -860, out.tree()), (320, -865, out.cherry_tree()),
        (-130, -810, out.bush()), (150, -820, out.rock()))


def main():
    backdrop("MarketGround", ground())
    for number, stall in enumerate(stalls(), 1):
        width = 2 * stall.half + 9
        sprite("Market", f"MarketStallBack{number:02}", (width, 125), stall_back(stall), (0, 25))
        sprite("Market", f"MarketTable{number:02}", (width, 120), stall_table(stall), (0, -75))
        for suffix, art in (("", stall_front(stall)), ("_Empty", empty_front(stall))):
            sprite("Background", f"UISolvarraFront{number:02}{suffix}", (width, 170), art, (0, 50), atlas=ATLAS)


if __name__ == "__main__":
    main()
