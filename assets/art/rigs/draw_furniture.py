"""What stands in the restaurant: seats, kitchen pieces, the counter and the decorations for sale."""

import math

from scenery import props
from scenery.outdoors import BLOSSOM, WATER, flower, tulip
from scenery.pen import (at, block, box, dark, dot, form, glow, inside, light, line, oval, paw, puff, sequence, shadow,
                         shape, sprite, star_path, tube)
from scenery.props import GLASS, OAK, STEEL
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, SAND, SLATE, TEAL, VIOLET, WHITE, WOOD, YELLOW

ATLAS = "Restaurant"
WASH_FRAMES = 6


def chair():
    """Seen from the side, for a guest who faces right."""
    art = shadow(0, -36, 33, 6) + tube("M-22 -35v16M22 -35v16", WOOD, 5) + tube("M-22 -29h44", WOOD, 2, 2)
    art += tube("M-26 -18Q-28 10 -33 30", OAK, 6) + at(-27, 16, block(-6, -18, 8, 20, RED, 7), turn=7)
    return art + block(-29, -24, 29, -13, OAK, 5) + block(-25, -16, 28, -1, RED, 8)


def table(half, depth):
    """`depth` is half the height of its top, which is centred."""
    art = box(-half + 2, -depth - 30, half - 2, -depth, INK, 12, 0, 0.15)
    art += "".join(block(x - 5, -depth - 24, x + 5, -depth, WOOD, 3) for x in (-half + 14, half - 14))
    count = round(half / 9)
    hem = f"q{half / count:.2f} -9 {2 * half / count:.2f} 0" * count
    cloth = f"M{-half} {-depth - 9}{hem}V{depth - 12}q0 12 -12 12H{-half + 12}q-12 0 -12 -12Z"
    pattern = props.gingham(-half - 7, -depth - 16, half, depth, RED)
    pattern += box(-half, -depth - 20, half, -depth + 2, INK, edge=0, alpha=0.14)
    return art + shape(cloth, WHITE, 0) + inside(shape(cloth, WHITE), pattern) + shape(cloth, "none")


def counter():
    art = shadow(0, -36, 52, 7) + block(-45, -36, 45, 4, "#C58F58", 4, props.stripes(-39, -36, 45, 4, OAK, 11))
    art += dot(0, -17, 12, CREAM, 2) + at(0, -17, paw(RED), 0.62) + block(-49, 0, 49, 20, "#F7DDB0", 6)
    art += block(20, 28, 42, 44, SLATE, 3) + box(24, 33, 38, 40, "#C5F0B8", 1, 0)
    art += form("M12 8l4 22h27l3 -22Z", TEAL, depth=3)
    art += "".join(dot(x, y, 2, CREAM) for x in (22, 29, 36) for y in (16, 23))
    return art + shape("M-41 9q0 12 9 12t9 -12Z", YELLOW, 2) + dot(-32, 23, 2, YELLOW, 1.5)


def cabinet(color):
    doors = "".join(box(x, -44, x + 29, -14, light(color, 0.25), 4, 2) for x in (-31, 2))
    return (box(-39, -59, 39, -40, INK, 8, 0, 0.15) + block(-37, -52, 37, -4, color) + doors
            + dot(-7, -27, 2.5, YELLOW, 1.5) + dot(7, -27, 2.5, YELLOW, 1.5) + block(-38, -8, 38, 26, WHITE, 6))


def drink_shelf():
    art = cabinet(BLUE)
    for x, juice in ((-17, ORANGE), (17, "#B7E08A")):
        art += block(x - 14, 2, x + 14, 18, STEEL, 3) + at(x, 17, props.jar(juice, 22), 1.4)
        art += dot(x + 2, 28, 5, light(juice, 0.6)) + box(x - 3, 7, x + 3, 18, RED, 2, 2)
    return art


def dessert_shelf():
    cake = (box(-17, 0, 17, 14, "#FBE2B0", 3, 2) + line("M-15 6h30", PINK, 3) + box(-18, 11, 18, 17, WHITE, 3, 2)
            + dot(0, 19, 3.2, RED, 1.5))
    art = cabinet(PINK) + box(-33, 2, 33, 57, GLASS, 10, 2.5) + at(0, 30, cake) + line("M-31 29h62", INK, 2)
    for x, icing in ((-19, BLOSSOM), (0, "#B9805A"), (19, "#BDE8C5")):
        art += at(x, 6, shape("M-5 0l-2 8h14l-2 -8Z", SAND, 1.8) + shape("M-8 8q0 9 8 9t8 -9Z", icing, 1.8))
    return art + line("M-27 38v8q0 5 5 5", WHITE, 3) + block(-35, -1, 35, 6, OAK, 2)


def pan():
    return (tube("M20 2l17 6", WOOD, 4.5, 2) + shape("M-23 2q2 -12 12 -12h22q10 0 12 12Z", SLATE, 2.5)
            + oval(0, 2, 23, 8, "#4D4858", 2.5) + oval(-2, 2, 13, 5, WHITE, 0) + oval(-1, 3, 5, 3, YELLOW, 0))


def washing(phase):
    bob = [2 * math.sin(2 * math.pi * (phase + i / 4)) for i in range(5)]
    plate = at(13, 2 + bob[0], oval(0, 0, 10, 12, WHITE, 2) + oval(0, 0, 5, 7, light(BLUE, 0.5), 0), turn=bob[1] * 6)
    foam = puff([(x, -7, 7 + bob[i] * 0.7) for i, x in enumerate(range(-22, 23, 11))], WHITE, 1.5)
    return line("M0 13V-6", WATER, 4) + dot(0, 12 - 16 * phase, 1.5, WHITE) + plate + foam


def bubbles(phase):
    art = ""
    for i, x in enumerate((-30, 26, -12, 34, 8)):
        age = (phase + i / 5) % 1
        bubble = dot(0, 0, 6, GLASS, 1.3, 0.85) + dot(-2, 2, 1.6, WHITE)
        art += at(x + 4 * math.sin(age * 6), -28 + 54 * age, bubble, 0.4 + math.sin(age * 2.6) * 0.7)
    return art


def welcome_mat():
    return (block(-40, -19, 40, 19, "#D9B06E", 7) + line("M-33 -12H33V12H-33Z", WOOD, 2, dash="5 5")
            + at(0, 0, paw(WOOD), 0.8))


def fish_mat():
    return oval(0, 0, 41, 20, BLUE) + oval(0, 0, 35, 15, light(BLUE, 0.5), 0) + at(0, 0, props.fish(PINK), 0.9)


def aquarium():
    scene = (box(-38, -20, 38, 24, WATER, edge=0) + oval(0, -18, 46, 9, SAND, 0)
             + line("M-28 -12q-5 8 0 14t0 12M-21 -12q4 6 0 14M29 -12q5 8 0 18", GREEN, 4)
             + at(-4, 11, props.fish(ORANGE), 0.5) + at(14, -2, props.fish(YELLOW), 0.38, mirror=True)
             + dot(-19, 19, 2, WHITE) + dot(22, 16, 1.6, WHITE))
    return (shadow(0, -36, 42, 6) + block(-38, -36, 38, -16, WOOD) + dot(-6, -26, 2, YELLOW) + dot(6, -26, 2, YELLOW)
            + block(-37, -17, 37, 31, GLASS, 5, scene) + block(-39, 29, 39, 37, TEAL, 3))


def gramophone():
    art = shadow(0, -40, 21, 4) + tube("M-13 -39v16M13 -39v16", WOOD, 3) + block(-18, -26, 18, -6, WOOD)
    art += oval(0, -5, 16, 4.5, INK, 0) + oval(0, -5, 5, 1.8, RED, 0) + dot(0, -16, 3, YELLOW, 1.5)
    art += form("M10 -4Q22 10 6 37L-15 13Q14 12 10 -4Z", YELLOW, depth=2)
    return art + at(-5, 25, oval(0, 0, 10, 17, light(YELLOW), 2.5) + oval(1, -1, 4, 7, dark(ORANGE), 0), turn=-40)


def piano():
    keys = box(-36, -14, 36, -2, WHITE, 1, 2) + line("".join(f"M{x} -3v-5" for x in (-28, -21, -7, 0, 7, 21, 28)),
                                                     INK, 3)
    art = shadow(0, -40, 43, 6) + block(-38, -39, 38, 24, "#8C5238") + box(-28, -33, 28, -21, "#74422E", 2, 0)
    art += block(-41, -19, 41, 0, "#A56444", 3) + keys + block(-41, 21, 41, 29, "#A56444", 3)
    art += box(-13, 2, 13, 19, CREAM, 1, 2) + line("M-8 14h16M-8 8h16", SLATE, 1.5)
    return art + at(-27, 29, props.leafy_plant(WHITE), 0.24) + dot(-5, -36, 2.5, YELLOW) + dot(5, -36, 2.5, YELLOW)


def fireplace():
    art = block(-38, -38, 38, 22, "#D98A6A", 3, props.tiles(-38, -38, 38, 22, "#D98A6A", "#F0C5A8", (19, 10)))
    art += shape("M-23 -36v24a23 21 0 0 0 46 0v-24Z", "#4D3530") + glow(0, -18, 22, ORANGE)
    art += at(-9, -30, props.flame(-3), 0.8) + at(6, -30, props.flame(2), 1.1) + tube("M-15 -32l30 2", WOOD, 4, 2)
    art += block(-42, 19, 42, 29, WOOD, 3) + block(-42, -43, 42, -35, STEEL, 3)
    return art + at(-20, 29, props.books(), 0.55) + at(22, 29, props.cup(TEAL), 0.8)


def lucky_cat():
    art = shadow(0, -40, 33, 5) + block(-30, -41, 30, -29, RED, 6) + tube("M20 -10q10 4 9 22", YELLOW, 10)
    art += form("M-19 -31Q-26 -6 -12 2H12Q26 -6 19 -31Z", YELLOW, depth=3)
    art += form("M-22 22l-1 18l14 -8q9 2 18 0l14 8l-1 -18C30 -8 -30 -8 -22 22Z", YELLOW, depth=3)
    art += line("M-14 17q4 5 8 0M6 17q4 5 8 0M-5 10q2.5 -4 5 0q2.5 -4 5 0", INK, 2) + dot(-16, 10, 3, ORANGE)
    art += dot(16, 10, 3, ORANGE) + tube("M-13 -1q13 -6 26 0", RED, 3, 1.5) + dot(0, -6, 3.5, WHITE, 1.8)
    return art + oval(-6, -20, 8, 10, light(YELLOW, 0.5), 2) + at(-6, -20, paw(ORANGE), 0.42)


def painting():
    view = (dot(14, 6, 9, YELLOW) + box(-34, -22, 34, -2, BLUE, edge=0) + line("M6 -8h16M10 -13h8", light(YELLOW), 2)
            + shape("M-24 -6h22l-4 -6h-14Z", WOOD, 1.5) + shape("M-13 -4v19l11 -19Z", WHITE, 1.5))
    corners = "".join(dot(x, y, 5, YELLOW, 2) for x in (-37, 37) for y in (-25, 25))
    return block(-39, -27, 39, 27, YELLOW) + block(-31, -19, 31, 19, "#FFC9A8", 2, view) + corners


def trophy():
    plaque = form("M-38 24Q0 34 38 24V-8Q34 -24 0 -31Q-34 -24 -38 -8Z", "#8C5238", depth=3)
    glints = "".join(at(x, y, shape(star_path(6, 0.35, 4), WHITE, 0)) for x, y in ((-26, 17), (27, -11)))
    crown = shape("M-16 14l-3 12l7 -4l4 7l4 -7l7 4l-3 -12Z", light(YELLOW), 2)
    return plaque + crown + at(-1, 2, props.fish(YELLOW), 1.25) + box(-11, -24, 11, -17, YELLOW, 2, 1.5) + glints


def small_picture(subject):
    return block(-14, -14, 14, 14, OAK, 3) + box(-10, -10, 10, 10, CREAM, 1, 1.5) + subject


def vase():
    return (shadow(0, -21, 11) + at(-1, -8, tulip(YELLOW), turn=16) + at(1, -7, tulip(RED), turn=-14)
            + form("M-6 -21Q-13 -12 -4 -3h8Q13 -12 6 -21Z", BLUE, depth=2))


def umbrella_stand():
    return (shadow(0, -28, 14, 4) + tube("M-4 0v22q0 6 -6 4", RED, 2.5, 1.8) + tube("M5 0v15q0 6 6 4", YELLOW, 2.5, 1.8)
            + shape("M-9 -4l5 18l5 -18Z", RED, 2) + block(-11, -28, 11, 0, TEAL) + at(0, -14, flower(WHITE), 0.6))


def main():
    decorations = (
        ((90, 45), welcome_mat()), ((90, 45), fish_mat()), ((90, 90), aquarium()),
        ((60, 85), at(0, -35, props.leafy_plant(VIOLET), 1.1)), ((50, 95), gramophone()), ((95, 100), piano()),
        ((95, 95), fireplace()), ((80, 95), lucky_cat()), ((90, 70), painting()), ((90, 70), trophy()))
    for number, (size, art) in enumerate(decorations, 3):
        sprite("Deco_Furniture", f"Deco_Furniture{number:02}", size, art, atlas=ATLAS)
    sprite("Deco_Furniture", "Deco_Furniture01", (85, 125), drink_shelf(), atlas=ATLAS)
    sprite("Deco_Furniture", "Deco_Furniture02", (85, 125), dessert_shelf(), atlas=ATLAS)

    sprite("Deco_Table", "Deco_Chair01", (90, 90), chair(), atlas=ATLAS)
    sprite("Deco_Table", "Deco_Chair02", (90, 90), at(0, 0, chair(), mirror=True), atlas=ATLAS)
    for number, (size, half, depth) in enumerate((((150, 120), 70, 27), ((150, 185), 70, 58), ((100, 185), 46, 58)), 1):
        sprite("Deco_Table", f"Deco_Table{number:02}", size, table(half, depth), atlas=ATLAS)

    menu_card = shape("M-10 -11l2 22h16l2 -22Z", CREAM, 2) + at(0, 3, paw(RED), 0.4) + line("M-5 -6h10", WOOD, 1.5)
    pieces = {
        "Counter": ((110, 95), counter()),
        "Pan": ((90, 30), pan()),
        "Fire": ((70, 35), "".join(at(x, -14, props.flame(x / 6), 0.8) for x in (-22, 22, -11, 11, 0))),
        "Filler01": ((35, 35), small_picture(at(-1, -6, props.cup(RED), 0.75))),
        "Filler02": ((35, 35), small_picture(at(0, 0, flower(PINK), 0.9))),
        "Vase": ((40, 55), vase()),
        "MenuCard": ((30, 30), menu_card),
        "Umbrellas": ((35, 70), umbrella_stand()),
        "Fern": ((45, 60), at(0, -24, props.leafy_plant(), 0.72)),
    }
    for name, (size, art) in pieces.items():
        sprite("Restaurant", f"Restaurant{name}", size, art)
    phases = [i / WASH_FRAMES for i in range(WASH_FRAMES)]
    sequence("Restaurant", "RestaurantSink", (70, 40), map(washing, phases))
    sequence("Restaurant", "RestaurantBubbles", (95, 75), map(bubbles, phases))


if __name__ == "__main__":
    main()
