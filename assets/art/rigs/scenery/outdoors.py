"""Lawns, plants, paving and garden things. Standing things have their foot at the origin."""

import random

from scenery.pen import (BOTTOM, LEFT, RIGHT, TOP, at, block, box, dark, dot, form, glow, inside, light, line, oval,
                         puff, shadow, shape, tube)
from sketch import BLUE, CREAM, GRASS, GREEN, INK, ORANGE, PINK, RED, SLATE, VIOLET, WHITE, WOOD, YELLOW, mix

PAVING = "#E6D3AC"
STONE = "#C9C2BC"
WATER = "#8FD3E6"
BLOSSOM = "#F9C3CB"
DEEP_GREEN = "#57A45C"
PETALS = (WHITE, BLOSSOM, WHITE, "#FFE58A")


def flower(color, edge=0):
    petals = "".join(at(0, 0, dot(0, 5, 3.8, color, edge), turn=72 * i) for i in range(5))
    return petals + dot(0, 0, 4, color) + dot(0, 0, 2.8, ORANGE if color in (YELLOW, PETALS[3]) else YELLOW)


def lawn(top=TOP):
    rng = random.Random(7)

    def spots(count):
        return [(rng.randint(LEFT, RIGHT), rng.randint(BOTTOM, top - 30)) for _ in range(count)]

    art = box(LEFT, BOTTOM, RIGHT, top, GRASS, edge=0)
    for i, (x, y) in enumerate(spots(70)):
        color, size = ("#AFDE84", "#9CD272")[i % 2], rng.randint(35, 70)
        art += oval(x, y, size, size * 0.36, color, 0) + oval(x + size * 0.6, y - 14, size * 0.7, size * 0.27, color, 0)
    art += "".join(line(f"M{x - 5} {y}l-3 7M{x} {y}v10M{x + 5} {y}l3 7", "#84C05F", 2.5) for x, y in spots(210))
    return art + "".join(at(x, y, flower(rng.choice(PETALS)), rng.uniform(0.5, 0.85)) for x, y in spots(110))


def cobbles(left, bottom, right, top, color=PAVING, size=(54, 34)):
    rng = random.Random(left * 3 + top)
    width, height = size
    art = box(left, bottom, right, top, color, edge=0)
    for row, y in enumerate(range(bottom, top, height)):
        x = left - row % 2 * width // 2
        while x < right:
            step = rng.randint(int(width * 0.75), int(width * 1.25))
            tone = light(mix(color, rng.choice((color, color, color, PINK, STONE)), 0.25), rng.uniform(0.18, 0.42))
            art += box(x + 2, y + 1, x + step - 2, y + height - 4, dark(color, 0.07), 10, 0)
            art += box(x + 2, y + 4, x + step - 2, y + height - 2, tone, 10, 0)
            x += step
    return inside(box(left, bottom, right, top, color), art)


def kerb(y, left=LEFT, right=RIGHT):
    return "".join(box(x, y - 7, min(x + 43, right), y + 7, "#DDD5C8", 4, 2) for x in range(left, right, 43))


def street():
    """The road along which passers-by walk, on the title and before the restaurant."""
    return (cobbles(LEFT, -585, RIGHT, -415) + box(LEFT, -430, RIGHT, -415, INK, edge=0, alpha=0.1) + kerb(-415)
            + kerb(-585))


def garden_path(x, top, bottom=-412):
    rng = random.Random(x)
    art = box(x - 54, bottom, x + 54, top, "#92C868", 10, 0) + box(x - 49, bottom, x + 49, top, PAVING, 8, 0)
    for i, y in enumerate(range(bottom + 28, top - 10, 44)):
        split = x + (12 if i % 2 else -12)
        for left, right in ((x - 40, split - 3), (split + 3, x + 40)):
            art += box(left, y - 20, right, y + 14, dark(PAVING, 0.1), 13, 0)
            art += box(left, y - 17, right, y + 17, light(PAVING, rng.uniform(0.3, 0.55)), 13, 0)
    return art


def tree(color=GREEN, fruit=RED):
    crown = ((-34, 78, 28), (34, 78, 28), (0, 70, 28), (-24, 110, 29), (24, 110, 29), (0, 126, 27), (0, 96, 30))
    art = shadow(0, 2, 52) + form("M-15 0Q-8 14 -9 60H9Q8 14 15 0Q0 -5 -15 0Z", WOOD) + puff(crown, color)
    art += line("M-38 116q4 13 16 14M-10 140q8 6 17 2", light(color, 0.45), 4)
    art += line("M-14 84q6 -6 12 0M16 106q6 -6 12 0M-44 76q5 -5 10 0", mix(color, "#2F6B5A", 0.3), 2.5)
    for x, y in ((-28, 96), (6, 118), (34, 86), (8, 70), (-22, 66)):
        art += dot(x, y, 6, fruit, 2) + dot(x - 2, y + 2, 1.6, WHITE) if fruit else ""
    return art


def cherry_tree():
    return tree(BLOSSOM, None) + "".join(at(x, y, flower(WHITE), 0.7)
                                         for x, y in ((-28, 96), (6, 118), (34, 84), (4, 68)))


def bush(bloom=None, color=GREEN):
    art = shadow(0, 1, 40) + puff(((-22, 15, 15), (22, 15, 15), (-8, 26, 17), (10, 24, 17), (0, 14, 14)), color)
    if not bloom:
        return art + line("M-18 30q4 7 11 7", light(color), 3)
    return art + "".join(at(x, y, flower(bloom), 0.7) for x, y in ((-21, 18), (-4, 31), (5, 15), (21, 23)))


def tulip(color):
    return (line("M0 0v16M0 2q-7 2 -8 10M0 2q7 2 8 10", "#4E9A4E", 3)
            + shape("M-6 27l3 -3l3 4l3 -4l3 3q2 -13 -6 -13t-6 13Z", color, 2))


def tulips():
    return "".join(at(x, y, tulip(color)) for x, y, color in ((-15, 4, RED), (14, 5, VIOLET), (0, -3, YELLOW)))


def sunflower():
    petals = "".join(at(0, 58, oval(0, 12, 4.5, 7, YELLOW, 1.8), turn=36 * i) for i in range(10))
    leaves = shape("M0 18q-16 0 -17 14q14 1 17 -14M0 26q16 0 17 13q-14 1 -17 -13", GREEN, 2)
    return shadow(0, 0, 13) + tube("M0 0v50", GREEN, 3, 1.8) + leaves + petals + dot(0, 58, 8.5, WOOD, 2)


def fence(left, right, y):
    art = box(left, y - 5, right, y + 4, INK, 4, 0, 0.12) + box(left, y + 11, right, y + 20, "#E8D9BE", 2, 2.5)
    count = round((right - left - 16) / 23)
    for i in range(count + 1):
        art += shape(f"M{left + 1 + (right - left - 16) * i / count:.1f} {y}v28l7 8l7 -8v-28Z", CREAM, 2.5)
    return art


def rock():
    return shadow(0, 0, 19) + form("M-16 0Q-17 16 -3 18Q14 19 16 0Q0 -4 -16 0Z", STONE, depth=3)


def mushroom():
    return (box(-4, 0, 4, 12, CREAM, 3, 2) + shape("M-12 10Q-10 23 0 23T12 10Z", RED, 2)
            + dot(-4, 17, 2.2, WHITE) + dot(5, 15, 1.8, WHITE))


def pond():
    rim = "M-70 0C-74 40 -26 52 8 46S76 36 72 -4S30 -50 -8 -46S-66 -34 -70 0Z"
    koi = shape("M-12 0Q0 9 12 0Q0 -9 -12 0l-7 6v-12Z", ORANGE, 0) + dot(3, 1, 3, WHITE)
    water = at(0, -8, shape(rim, WATER, 0)) + line("M-44 8h18M-34 0h20M28 -28h16", WHITE, 3, 0.7)
    art = at(0, 0, shape(rim, PAVING, 0), 1.13) + shape(rim, "#68B6D4", 0) + inside(shape(rim, WATER), water)
    art += shape(rim, "none") + at(-16, -22, koi, turn=20) + oval(30, 8, 17, 10, GREEN, 2)
    art += at(30, 12, flower(BLOSSOM, 1.5))
    for x, height in ((-48, 34), (-40, 44), (-31, 30)):
        art += line(f"M{x} 32v{height}", "#4E9A4E") + box(x - 3, 24 + height, x + 3, 40 + height, WOOD, 3, 2)
    return art + at(56, -42, rock()) + at(32, -52, rock(), 0.7) + at(-60, -36, rock(), 0.8)


def vegetable_bed(width):
    """Three rows: carrots, cabbages and pumpkins."""
    half = width // 2
    carrot = oval(0, 0, 7, 5, ORANGE, 2) + tube("M0 4v13M0 4l-7 10M0 4l7 10", GREEN, 3, 1.5)
    cabbage = puff(((-6, 4, 7), (6, 4, 7), (0, 8, 8)), "#B7E08A", 2) + line("M-4 4q4 9 8 0", GREEN, 2)
    pumpkin = (oval(0, 5, 13, 10, ORANGE, 2) + oval(0, 5, 5, 10, light(ORANGE, 0.2), 1.5)
               + tube("M0 15l2 4", GREEN, 2, 1.5))
    art = block(-half, -10, half, 122, "#C8935A", 7) + box(-half + 7, 3, half - 7, 115, "#8A5C3B", 4, 2)
    for y, crop in ((92, carrot), (54, cabbage), (17, pumpkin)):
        art += line(f"M{-half + 16} {y - 2}H{half - 16}", "#744A30", 11)
        count = (width - 14) // 31
        art += "".join(at((i - (count - 1) / 2) * 31, y, crop) for i in range(count))
    return art


def hay():
    straw = line("M-20 9h9M-4 22h10M14 12h8M-22 25h6", dark(YELLOW, 0.3), 2) + line("M-10 0v34M11 0v34", WOOD, 3)
    return shadow(0, 0, 34) + block(-28, 0, 28, 34, "#F5D573", 8, straw)


def churn():
    body = form("M-13 0v24l6 8v6h14v-6l6 -8v-24Z", "#D5DEE4", line("M-13 8h26M-13 22h26", BLUE, 3), 4)
    return shadow(0, 0, 18) + body + box(-10, 37, 10, 43, STONE, 3, 2.5)


def lantern():
    return (glow(0, 12, 34) + shape("M-7 0l-4 22h22l-4 -22Z", "#FFE9A0", 2.5) + oval(0, 9, 3, 5, WHITE, 0)
            + shape("M-14 22l14 11l14 -11Z", SLATE, 2.5) + dot(0, 35, 2.5, SLATE, 2))


def street_lamp():
    return shadow(0, 0, 18) + tube("M0 4v84", SLATE, 5) + block(-9, 0, 9, 15, SLATE) + at(0, 88, lantern())


def bench():
    art = shadow(0, 0, 52, 9) + tube("M-34 0v52M34 0v52", SLATE, 4)
    return art + "".join(block(-w, y, w, y + h, "#D29B5E") for w, y, h in ((44, 46, 11), (44, 33, 11), (48, 14, 15)))


def brook(y):
    """A stream across the foot of the screen."""
    course = f"M{LEFT - 30} {y}q120 36 240 6t240 -4t240 10t240 -10"
    ripples = "".join(line(f"M{x} {y + x * 7 % 31 - 16}h22", WHITE, 3, 0.7) for x in range(-400, 420, 73))
    return line(course, PAVING, 108) + tube(course, "#68B6D4", 84) + at(0, -5, line(course, WATER, 72)) + ripples


def planted(*things):
    """Places (x, y, art[, scale]) so that nearer things cover farther ones."""
    return "".join(at(*thing) for thing in sorted(things, key=lambda thing: -thing[1]))


def roadside():
    """Everything below the street."""
    return brook(-790) + fence(LEFT, -215, -640) + fence(215, RIGHT, -640) + planted(
        (-330, -690, bush(BLOSSOM), 1.2), (-262, -676, tulips()), (-395, -680, bush()), (335, -690, bush(WHITE), 1.2),
        (268, -680, tulips()), (400, -676, bush()), (-190, -648, bush(YELLOW), 0.8), (190, -648, bush(BLOSSOM), 0.8),
        (-120, -728, rock()), (-92, -722, mushroom()), (150, -738, rock(), 1.2), (-300, -862, bush(WHITE)),
        (250, -860, bush()))
