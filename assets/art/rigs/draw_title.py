"""The title: the cat's cottage with its front wall cut low, the mailbox and the chest."""

import math

from scenery import outdoors as out
from scenery import props
from scenery.outdoors import BLOSSOM, DEEP_GREEN, planted
from scenery.pen import (LEFT, RIGHT, TOP, at, backdrop, block, box, dark, dot, form, glow, gradient, inside, light,
                         line, oval, paw, sequence, shadow, shape, sprite, tube)
from scenery.props import OAK, PLASTER
from sketch import BLUE, CREAM, GRASS, INK, ORANGE, PINK, RED, TEAL, WHITE, WOOD, YELLOW

HALF = 195
DOOR_X = -5
WALL_Y = -190
HORIZON_Y = 190
MAILBOX_SIZE = (110, 150)
CHEST_SIZE = (110, 130)


def cloud():
    lumps = ((-38, 0, 20), (-10, 14, 28), (24, 8, 23), (48, -2, 18))
    return box(-40, -20, 50, 0, WHITE, edge=0) + "".join(dot(x, y, r, WHITE) for x, y, r in lumps)


def far_house(roof):
    return (box(-16, 0, 16, 22, CREAM, edge=0) + shape("M-21 20L0 38L21 20Z", roof, 0) + box(-4, 0, 4, 12, OAK, 2, 0))


def landscape():
    art = gradient("sky", "#FFF0CF", "#8FCDF0") + box(LEFT, HORIZON_Y, RIGHT, TOP, "url(#sky)", edge=0)
    art += glow(-290, 320, 130, "#FFF6C9") + dot(-290, 320, 46, "#FFE58A")
    for x, y, size in ((-270, 680, 1.1), (285, 640, 0.9), (320, 400, 0.75), (60, 800, 1.2), (-370, 450, 0.7)):
        art += at(x, y, cloud(), size)
    art += shape("M-430 170V290q120 50 250 -10t300 20t310 10V170Z", "#B5DDB6", 0)
    art += at(285, 268, far_house(RED)) + at(328, 256, far_house(BLUE), 0.8) + at(250, 262, far_house(ORANGE), 0.7)
    art += shape("M-430 170V240q130 40 280 -6t280 10t300 -4V170Z", "#96CF8C", 0)
    return art + out.lawn(HORIZON_Y) + line("M-430 188q110 30 220 4t220 0t220 4t220 -6", GRASS, 26)


def bed():
    weave = line("".join(f"M{x} -32v30" for x in range(-54, 60, 12)), dark(OAK), 2)
    return (shadow(0, -24, 70, 15) + form("M-64 0Q-66 -32 0 -32T64 0Z", OAK, weave) + oval(0, 0, 64, 28, "#E6B677")
            + oval(0, -1, 54, 21, light(BLUE, 0.2), 2.5) + oval(0, -4, 43, 14, light(BLUE, 0.5), 0))


def bedroom():
    art = props.planks(-HALF, WALL_Y - 46, HALF, 30) + box(-HALF, 18, HALF, 30, INK, edge=0, alpha=0.1)
    gable = f"M{-HALF} 30V150L0 275L{HALF} 150V30Z"
    paper = "".join(at(x + row % 2 * 20, 56 + 30 * row, paw("#F8DDB0"), 0.5)
                    for row in range(7) for x in range(-190, 200, 40))
    art += shape(gable, PLASTER) + inside(shape(gable, PLASTER), paper) + block(-HALF, 28, HALF, 44, OAK, 0)
    art += at(-85, 106, props.window(64, 58, TEAL)) + block(-HALF, 156, HALF, 167, WOOD, 0)
    art += props.bunting(-10, 180, 152, 9)
    art += dot(0, 208, 25, OAK) + dot(0, 208, 18, props.GLASS, 2) + line("M-18 208h36M0 190v36", INK, 2.5)
    art += at(-70, 167, props.books()) + at(62, 167, props.jar(RED, 20)) + at(84, 167, props.jar(YELLOW, 14))
    art += at(22, 92, block(-22, -18, 22, 18, OAK) + box(-17, -13, 17, 13, CREAM, 1, 1.5)
              + at(0, 0, props.fish(BLUE), 0.55))
    drawers = "".join(box(78, y, 162, y + 19, light(PINK, 0.3), 4, 2) + dot(120, y + 10, 3, YELLOW, 1.5)
                      for y in (7, 31))
    art += shadow(120, 0, 56, 8) + block(70, 0, 170, 58, PINK) + drawers + block(66, 55, 174, 65, CREAM)
    art += glow(146, 100, 40) + tube("M146 68v20", WOOD, 4) + form("M128 86l7 26h22l7 -26Z", YELLOW, depth=3)
    art += at(96, 65, props.books()) + at(-162, 6, props.leafy_plant(), 1.1)
    art += "".join(oval(105, -75, 72 - 12 * i, 42 - 8 * i, color, 0)
                   for i, color in enumerate((TEAL, CREAM, YELLOW, CREAM)))
    art += line("M84 -84q-14 -16 -30 -6", RED, 2.5) + dot(96, -74, 14, RED, 2.5)
    art += line("M85 -68q12 2 21 -12M88 -83q4 14 16 18", light(RED), 2)
    art += form("M133 -128l4 15h30l4 -15Z", BLUE, depth=2) + oval(152, -113, 15, 5, WHITE, 2) + at(-80, -78, bed())
    return art + "".join(block(x - 6, WALL_Y - 44, x + 6, 160, WOOD, 2) for x in (-HALF + 4, HALF - 4))


def roof():
    chimney = block(98, 200, 140, 290, "#D9A074", 3, props.tiles(98, 200, 140, 290, "#D9A074", "#BC8158", (20, 12)))
    outline = "M-232 128L0 272L232 128L226 178L0 322L-226 178Z"
    return (chimney + block(93, 284, 145, 298, out.STONE)
            + inside(shape(outline, RED), props.shingles(-240, 120, 240, 324, RED))
            + shape(outline, "none") + tube("M-230 130L0 272L230 130", CREAM, 9, 3))


def washing_line():
    art = tube("M-52 0v84M52 0v84", WOOD, 4) + line("M-52 80Q0 66 52 80", INK, 2)
    art += form("M-36 76l22 -2v-12l7 -4v-24q-18 -6 -36 0v24l7 4Z", RED, box(-33, 40, -17, 50, light(RED), 2, 0), 2)
    return shadow(0, 0, 56, 7) + art + block(6, 42, 38, 75, WHITE, 3, props.gingham(6, 42, 38, 75, BLUE, 6))


def ground():
    art = landscape() + box(-HALF - 6, WALL_Y - 60, HALF + 18, 150, INK, 12, 0, 0.13)
    art += out.garden_path(DOOR_X, WALL_Y - 40) + out.street() + out.roadside()
    art += out.fence(LEFT, -66, -398) + out.fence(56, RIGHT, -398) + planted(
        (-300, 90, out.tree(), 1.25), (-400, 150, out.tree(DEEP_GREEN, None)), (305, 70, out.cherry_tree(), 1.3),
        (410, 150, out.tree(DEEP_GREEN, None)), (-245, 40, out.bush(WHITE)), (250, 10, out.mushroom()),
        (-285, -110, washing_line()), (250, -90, out.sunflower()), (290, -104, out.sunflower(), 1.1),
        (330, -86, out.sunflower(), 0.9), (245, -225, out.bush(BLOSSOM)), (320, -200, props.barrel()),
        (-245, -205, out.bush(YELLOW), 0.9), (330, -330, out.tulips()), (95, -340, out.tulips()),
        (-85, -340, out.mushroom()))
    art += at(-305, -305, out.pond(), 0.85) + bedroom() + roof()
    return art + block(DOOR_X - 46, WALL_Y - 60, DOOR_X + 46, WALL_Y - 44, out.STONE, 5)


def front_wall():
    windows = "".join(at(x, 8, props.window(48, 34)) + at(x, -34, props.flower_box(36), 0.9) for x in (-120, 118))
    return props.front_wall(HALF, (DOOR_X,)) + windows + at(54, -4, out.lantern(), 0.62)


def mailbox(flag=0, hatch=0, letter=False, tilt=0):
    """`flag` rises and `hatch` drops open as they go from 0 to 1."""
    mouth = "M-32 0v22a17 18 0 0 0 34 0v-22Z"
    head = form("M-15 0V40H20a18 18 0 0 0 18 -18V0Z", BLUE) + shape(mouth, "#3F4A66")
    envelope = box(-14, 0, 14, 19, WHITE, 2, 2) + line("M-13 18L0 8L13 18", INK, 1.8) + dot(0, 8, 3, RED)
    head += at(-15 - 5 * hatch, 5, envelope, turn=12 * hatch) if letter and hatch else ""
    flap = shape(mouth, light(BLUE, 0.3)) + line("M-24 24h18", INK, 3.5) + at(-15, 11, paw(WHITE), 0.5)
    head += f'<g transform="scale(1 {1 - 1.65 * hatch:g})">{flap}</g>'
    head += at(-15, 23, envelope, 0.7, 8) if letter and not hatch and flag > 0.5 else ""
    head += at(14, 18, tube("M0 0v34", RED, 2.5, 2) + box(0, 22, 16, 35, RED, 2, 2) + dot(0, 0, 3.5, YELLOW, 2),
               turn=-90 * (1 - flag))
    return (shadow(0, -62, 28) + block(-6, -62, 8, 2, WOOD, 3) + at(-12, -66, out.tulip(PINK), 0.8)
            + at(0, -2, head, turn=tilt))


def write_mailbox():
    opening = (0, 0.25, 0.5, 0.8, 1)
    sprite("Title", "TitleMailBox", MAILBOX_SIZE, mailbox())
    sequences = {
        "New": [mailbox(flag, letter=True) for flag in (0, 0.25, 0.6, 0.95, 1.12, 1)],
        "Alert": [mailbox(1 + tilt / 50, letter=True, tilt=tilt) for tilt in (0, 7, -7, 6, -5, 3, 0)],
        "Open": [mailbox(1 - hatch, hatch, True) for hatch in opening],
        "EmptyOpen": [mailbox(0, hatch) for hatch in opening],
        "Close": [mailbox(0, hatch) for hatch in reversed(opening)],
    }
    for name, frames in sequences.items():
        sequence("Title", f"TitleMailBox{name}", MAILBOX_SIZE, frames)


def chest(opening):
    def bands(bottom, top):
        return "".join(box(x - 5, bottom, x + 5, top, YELLOW, 0, 2) for x in (-26, 26))

    art = shadow(0, -46, 50, 9)
    if opening > 0.5:
        top = 46 * opening
        art += block(-41, -8, 41, top, WOOD, 10) + box(-33, -4, 33, top - 8, dark(RED, 0.3), 6, 2)
    art += box(-40, -14, 40, 0, "#4D3530", 3)
    if opening:
        art += "".join(dot(x, -6 + 5 * math.cos(x / 16), 8, YELLOW, 2) for x in (-28, 28, -14, 14, 0))
    art += block(-42, -46, 42, -10, "#BC8149", 5, line("M-42 -28h84", WOOD, 2) + bands(-48, -8))
    if opening <= 0.5:
        lid = form("M-44 -12v12q0 22 22 22h44q22 0 22 -22v-12Z", OAK, bands(-14, 24)
                   + line("M-16 15h32", light(OAK), 3), 3)
        art += at(0, 34 * opening, lid)
    return art + box(-8, -24, 8, -6, YELLOW, 4, 2.5) + dot(0, -14, 2.5, INK)


def main():
    backdrop("TitleGround", ground())
    sprite("Title", "TitleWall", (410, 120), front_wall())
    sprite("Title", "TitleDoor01", props.DOOR_SIZE, props.door(0, RED))
    sequence("Title", "TitleDoorOpen", props.DOOR_SIZE, props.door_frames(RED))
    write_mailbox()
    sprite("Deco_Road", "Deco_Road06", CHEST_SIZE, chest(0), atlas="Title")
    sequence("Title", "TitleChestOpen", CHEST_SIZE, map(chest, (0, 0.2, 0.5, 0.7, 1.08, 1)))


if __name__ == "__main__":
    main()
