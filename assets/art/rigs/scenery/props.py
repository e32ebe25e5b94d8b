"""Building parts and household things shared by the places. Standing things have their foot at the origin."""

import math
import random

from scenery.pen import at, block, box, dark, dot, form, inside, light, line, oval, paw, puff, shadow, shape, tube
from scenery.outdoors import BLOSSOM, flower
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, RED, SAND, TEAL, VIOLET, WHITE, WOOD, YELLOW, mix

OAK = "#D29B5E"
GLASS = "#C9ECF5"
STEEL = "#D5DEE4"
CLAY = "#D9825B"
PLASTER = "#FFEFD2"
DOOR_SIZE = (90, 100)


def planks(left, bottom, right, top, color=SAND):
    rng = random.Random(top)
    art = ""
    for y in range(bottom, top, 30):
        x = left - rng.randint(0, 110)
        while x < right:
            length = rng.randint(110, 190)
            art += box(x, y, x + length, y + 30, mix(color, rng.choice((WHITE, OAK)), rng.uniform(0, 0.17)), edge=0)
            art += line(f"M{x} {y + 30}v-30h{length}", dark(color, 0.16), 2)
            art += line(f"M{x + rng.randint(15, 60)} {y + rng.randint(9, 21)}q14 3 34 0", dark(color, 0.07), 2)
            x += length
    return inside(box(left, bottom, right, top, color), art)


def stripes(left, bottom, right, top, color, width, alpha=1):
    return "".join(box(x, bottom, min(x + width, right), top, color, edge=0, alpha=alpha)
                   for x in range(left, right, 2 * width))


def gingham(left, bottom, right, top, color, width=14):
    rows = "".join(box(left, y, right, y + width, color, edge=0, alpha=0.3) for y in range(bottom, top, 2 * width))
    return stripes(left, bottom, right, top, color, width, 0.3) + rows


def tiles(left, bottom, right, top, color, grout, size):
    width, height = size
    joints = ""
    for row, y in enumerate(range(bottom, top, height)):
        joints += f"M{left} {y}H{right}"
        joints += "".join(f"M{x} {y}v{height}" for x in range(left + row % 2 * width // 2, right, width))
    area = box(left, bottom, right, top, color, edge=0)
    return area + inside(area, line(joints, grout, 2))


def shingles(left, bottom, right, top, color):
    rng = random.Random(left)
    art = ""
    for row, y in enumerate(range(bottom, top + 18, 18)):
        for x in range(left - row % 2 * 14, right, 28):
            tile = f"M{x} {y + 24}v-12q0 -12 14 -12t14 12v12"
            art += shape(tile, light(color, rng.uniform(0, 0.16)), 0) + line(tile, dark(color, 0.35), 2)
    return box(left, bottom, right, top, dark(color), edge=0) + art


def awning(left, right, bottom, top, color, second=CREAM, flare=0):
    """Striped cloth with a scalloped hem; `flare` narrows it towards the top."""
    count = round((right - left) / 64) * 2 + 1
    low, high = (right - left) / count, (right - left - 2 * flare) / count
    fold, art, hem = bottom + 16, "", ""
    for i in range(count):
        x, cloth = left + i * low, second if i % 2 else color
        scallop = f"c0 -13 {low:.2f} -13 {low:.2f} 0"
        art += shape(f"M{x:.2f} {fold}h{low:.2f}L{left + flare + (i + 1) * high:.2f} {top}h{-high:.2f}Z", cloth, 0)
        art += shape(f"M{x:.2f} {fold}v-6{scallop}v6Z", dark(cloth, 0.12), 0)
        hem += scallop
    outline = f"M{left} {fold}v-6{hem}v6L{right - flare} {top}H{left + flare}Z"
    return art + line(f"M{left + flare + 6} {top - 5}H{right - flare - 6}", WHITE, 4, 0.3) + line(outline)


def window(width, height, curtain=None):
    """Centred on the origin."""
    x, y = width / 2, height / 2
    view = (oval(-x * 0.5, -y, x, y * 0.7, "#B5E08F", 0) + oval(x * 0.7, -y, x, y * 0.5, GREEN, 0)
            + oval(x * 0.4, y * 0.45, x * 0.3, y * 0.14, WHITE, 0))
    art = block(-x - 5, -y - 5, x + 5, y + 5, CREAM, 5, "") + block(-x, -y, x, y, GLASS, 3, view)
    art += tube(f"M0 {-y + 2}V{y - 2}M{-x + 2} 0H{x - 2}", CREAM, 2.5, 1.2)
    if curtain:
        drape = shape(f"M{-x - 7} {y + 5}H{-x * 0.25}Q{-x * 0.4} 0 {-x} {-y * 0.3}l3 {-y * 0.7}h-10Z", curtain, 2.5)
        art += drape + at(0, 0, drape, mirror=True) + tube(f"M{-x - 10} {y + 6}H{x + 10}", WOOD, 3, 2)
    return art + block(-x - 9, -y - 10, x + 9, -y - 2, OAK, 3)


def flower_box(half):
    spots = range(-half + 8, half, 14)
    art = puff([(x, 15 + x % 3, 9) for x in spots], GREEN, 2)
    art += "".join(at(x, 18 + i % 2 * 4, flower((BLOSSOM, WHITE, RED)[i % 3]), 0.65) for i, x in enumerate(spots))
    return art + block(-half, 0, half, 13, WOOD, 3)


def pot(color=CLAY):
    return form("M-10 0l-3 18h26l-3 -18Z", color, depth=3) + box(-15, 16, 15, 23, light(color, 0.15), 3, 2.5)


def leafy_plant(color=CLAY):
    leaf = shape("M0 0Q-13 22 0 40Q13 22 0 0Z", GREEN, 2.2) + line("M0 6v24", light(GREEN), 1.8)
    fan = ((42, 0.75), (-42, 0.75), (20, 1), (-20, 1), (0, 1.15))
    return shadow(0, 0, 17) + "".join(at(0, 18, leaf, size, turn) for turn, size in fan) + pot(color)


def jar(color, height=24):
    return (box(-9, 0, 9, height, GLASS, 5, 0) + box(-9, 0, 9, height * 0.7, color, 5, 0)
            + box(-9, 0, 9, height, "none", 5, 2.2) + line(f"M-5 6V{height - 7}", WHITE, 2, 0.7)
            + box(-7, height - 1, 7, height + 4, OAK, 2, 2))


def bottle(color):
    return (shape("M-6 0v17l3.5 6v8h5v-8l3.5 -6v-17Z", color, 2.2) + box(-5, 5, 5, 13, CREAM, edge=0)
            + box(-3, 29, 3, 34, OAK, 1, 1.8))


def cup(color):
    return tube("M7 12c9 0 9 -8 0 -8", color, 2, 1.6) + shape("M-8 15v-9q0 -6 6 -6h4q6 0 6 6v9Z", color, 2.2)


def books():
    spines = ((-14, 22, RED), (-6, 26, TEAL), (2, 20, YELLOW), (10, 24, VIOLET))
    return "".join(box(x - 4, 0, x + 4, h, color, 1, 2) + line(f"M{x - 1} {h - 6}h2", WHITE, 2)
                   for x, h, color in spines)


def shelf(half):
    """Things stand on it at y 0."""
    brackets = "".join(shape(f"M{x - 4} -6v-9q8 0 8 9Z", WOOD, 2) for x in (-half + 12, half - 12))
    return box(-half + 2, -13, half + 2, -4, INK, 3, 0, 0.1) + brackets + block(-half, -7, half, 0, OAK, 3)


def crate(produce=None):
    spots = ((-7, 38), (8, 38), (-15, 31), (0, 31), (15, 31)) if produce else ()
    heap = "".join(dot(x, y, 8, produce, 2) + dot(x - 2, y + 3, 2, light(produce, 0.6)) for x, y in spots)
    slats = (line("M-25 10h50M-25 20h50", dark(OAK, 0.3), 2)
             + "".join(box(x, 0, x + 7, 30, SAND, 0, 1.8) for x in (-25, 18)))
    return shadow(0, 0, 31, 7) + heap + block(-25, 0, 25, 30, OAK, 3, slats)


def barrel():
    staves = (line("M-7 -2q-4 24 0 46M7 -2q4 24 0 46", dark(WOOD), 2)
              + line("M-24 12q24 -8 48 0M-24 33q24 -8 48 0", STEEL, 4))
    return (shadow(0, 0, 26) + form("M-17 2Q-26 23 -17 44H17Q26 23 17 2Q0 -5 -17 2Z", "#BC8149", staves)
            + oval(0, 44, 17, 6, OAK, 2.5))


def sack():
    body = form("M-16 0Q-23 20 -7 32l-4 9q11 3 22 0l-4 -9Q23 20 16 0Q0 -4 -16 0Z", "#F0DDB4", depth=4)
    return shadow(0, 0, 22) + body + tube("M-7 32h14", RED, 2, 1.5) + at(0, 14, paw(OAK), 0.65)


def fish(color):
    """Centred, about 50 long, facing left."""
    return (shape("M12 0l14 11q-4 -11 0 -22Z", dark(color, 0.1), 2.2)
            + shape("M-24 0Q-6 24 17 0Q-6 -24 -24 0Z", color, 2.2)
            + dot(-14, 2, 2, INK) + line("M-7 7q4 -7 0 -14M1 4q3 -4 0 -8", dark(color, 0.35), 1.8))


def bunting(left, right, y, sag=14):
    colors = (RED, YELLOW, TEAL, BLOSSOM, BLUE)
    count = int((right - left) / 26)
    art = line(f"M{left} {y}Q{(left + right) / 2} {y - 2 * sag} {right} {y}", INK, 2)
    for i in range(count):
        t = (i + 0.5) / count
        slope = math.degrees(math.atan(4 * sag * (2 * t - 1) / (right - left)))
        flag = shape("M-9 0h18l-9 -18Z", colors[i % 5], 2)
        art += at(left + (right - left) * t, y - 4 * sag * t * (1 - t), flag, turn=slope)
    return art


def flame(sway=0):
    return (shape(f"M0 0C-15 0 -13 16 {sway} 30C5 20 12 16 11 8Q10 0 0 0Z", ORANGE, 0)
            + shape(f"M0 1C-8 1 -7 9 {sway / 2} 17C3 12 6 10 6 6Q5 1 0 1Z", "#FFE58A", 0))


def steam(phase, height=60):
    """Three puffs that rise and thin out; `phase` runs from 0 to 1 and loops."""
    ages = ((phase + i / 3) % 1 for i in range(3))
    return "".join(dot(7 * math.sin(age * 7), age * height, 6 + 9 * age, WHITE, alpha=round(0.95 * (1 - age * age), 2))
                   for age in ages)


DOORWAY = "M-33 -46V10a33 33 0 0 0 66 0V-46Z"


def door(opening, color=TEAL):
    """An arched door in its frame, centred; `opening` runs from 0 (shut) to 1."""
    leaf = form(DOORWAY, color, line("M-17 -46V40M0 -46V40M17 -46V40", dark(color, 0.15), 2), 4)
    leaf += dot(0, 13, 16, CREAM, 2.5) + dot(0, 13, 11.5, GLASS, 2) + line("M-6 14q1 5 6 6", WHITE, 2.5)
    leaf += at(0, -24, paw(light(color, 0.6)), 0.8) + dot(23, -12, 4, YELLOW, 2)
    swung = f'<g transform="translate(-33 0) scale({1 - 0.84 * opening:g} 1) translate(33 0)">{leaf}</g>'
    return swung + tube("M-37 -44V10a37 34 0 0 0 74 0V-44", OAK, 6)


def door_frames(color=TEAL):
    return [door(opening, color) for opening in (0, 0.2, 0.55, 0.85, 1)]


def front_wall(half, doors):
    """The low wall that faces the viewer, centred, with a hole for each door at the x given."""
    holes = "".join(f"M{x - 36} -60V10a36 34 0 0 0 72 0V-60Z" for x in doors)
    cut = f'<path clip-rule="evenodd" d="M{-half - 9} -60h{2 * half + 18}v130h{-2 * half - 18}Z{holes}"/>'
    brick = tiles(-half, -46, half, -26, "#D9A074", "#BC8158", (26, 10)) + line(f"M{-half} -26H{half}", INK, 2)
    wall = block(-half, -46, half, 44, PLASTER, 3, brick + box(-half, 16, half, 44, INK, edge=0, alpha=0.08))
    return inside(cut, wall) + block(-half - 4, 42, half + 4, 53, WOOD)
