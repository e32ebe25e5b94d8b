"""The restaurant's building and grounds, before and after the expansion."""

from scenery import outdoors as out
from scenery import props
from scenery.outdoors import BLOSSOM, DEEP_GREEN, planted
from scenery.pen import (at, backdrop, block, box, dark, dot, form, inside, light, line, oval, paw, sequence, shadow,
                         shape, sprite, star_path, tube)
from scenery.props import GLASS, OAK, PLASTER, STEEL
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, RED, SLATE, TEAL, WHITE, WOOD, YELLOW

ATLAS = "Restaurant"
HALF_WIDTHS = (215, 357)
DOOR_X = (165, 280)
SKIRTING_Y = 472
EAVES_Y = 600


def kitchen_run():
    """The sink and the stove."""
    art = box(-84, 440, 84, 460, INK, 8, 0, 0.15) + block(-80, 448, 0, 496, TEAL) + block(0, 448, 80, 496, CREAM)
    for x in (-74, -38):
        art += box(x, 456, x + 32, 486, light(TEAL, 0.25), 4, 2)
    art += dot(-47, 473, 2.5, YELLOW, 1.5) + dot(-33, 473, 2.5, YELLOW, 1.5)
    art += box(11, 455, 69, 478, SLATE, 5, 2.5) + box(17, 459, 63, 473, ORANGE, 3, 0) + oval(40, 464, 14, 4, YELLOW, 0)
    art += "".join(dot(x, 485, 3, RED, 1.5) for x in (19, 33, 47, 61)) + block(-82, 492, 82, 526, WHITE, 6)
    art += box(-68, 499, -12, 520, STEEL, 8, 2.5) + box(-63, 502, -17, 513, light(BLUE), 5, 0)
    art += tube("M-52 521v13q0 7 6 7t6 -7", STEEL, 3.5, 2) + dot(-61, 525, 3, RED, 1.5)
    return art + box(9, 498, 71, 521, SLATE, 6, 2.5) + oval(40, 509, 18, 7, INK, 0) + oval(40, 509, 9, 3, STEEL, 0)


def back_wall(half):
    art = box(-half, SKIRTING_Y, half, EAVES_Y, PLASTER, edge=0)
    art += props.stripes(-half, SKIRTING_Y, half, EAVES_Y, "#FCE0B4", 14)
    art += box(-half, SKIRTING_Y, half, 512, "#C58F58", edge=2.5)
    art += "".join(box(x, 480, x + 24, 504, OAK, 3, 0) for x in range(-half + 12, half - 20, 31))
    art += props.tiles(-82, 512, 82, 542, "#DDF1EC", "#A9D6CE", (20, 10))
    art += at(0, 568, props.window(62, 36, RED)) + box(-half, 588, half, EAVES_Y, INK, edge=0, alpha=0.1)
    for side, things in ((-1, (props.jar(RED, 16), props.cup(WHITE))), (1, (props.cup(BLUE), props.jar(YELLOW, 16)))):
        art += at(side * 124, 570, props.shelf(28) + at(-12, 0, things[0]) + at(12, 0, things[1]))
    if half == HALF_WIDTHS[0]:
        return art + "".join(at(x, 548, tube("M0 0v-8", SLATE, 3, 2) + out.lantern(), 0.8) for x in (-184, 184))
    return art + "".join(at(x, 562, props.window(52, 42, RED)) for x in (-304, 304))


def room(half):
    art = props.planks(-half, -46, half, SKIRTING_Y)
    art += props.tiles(-half, 412, half, SKIRTING_Y, "#F7EBD3", "#E3CFA9", (36, 20))
    art += line(f"M{-half} 412H{half}", OAK, 4) + box(-half, 460, half, SKIRTING_Y, INK, edge=0, alpha=0.1)
    art += box(-half, -46, -half + 22, SKIRTING_Y, INK, edge=0, alpha=0.07) + back_wall(half)
    # Supplies wait where the drink and dessert shelves will stand; the shelves cover them.
    art += at(-120, 456, props.crate(RED))
    art += at(110, 462, props.barrel(), 0.9) + at(133, 454, props.sack(), 0.9) + kitchen_run()
    for side in (-1, 1):
        art += block(side * (half - 4) - 6, -44, side * (half - 4) + 6, EAVES_Y, WOOD, 2)
    chimney = block(-24, 0, 24, 62, "#D9A074", 3, props.tiles(-24, 0, 24, 62, "#D9A074", "#BC8158", (20, 12)))
    art += at(half - 95, 650, chimney + block(-29, 56, 29, 70, out.STONE))
    roof = f"M{-half - 14} 596l16 80H{half - 2}l16 -80Z"
    art += inside(shape(roof, RED), props.shingles(-half - 14, 596, half + 14, 676, RED)) + shape(roof, "none")
    return art + block(-half - 17, 592, half + 17, 603, CREAM) + block(-half - 2, 672, half + 2, 684, dark(RED), 6)


def menu_board():
    chalk = line("M-11 44h22M-11 20h14M-11 14h20", WHITE, 2, 0.85) + at(0, 32, props.fish(BLOSSOM), 0.42)
    return (shadow(0, 0, 26) + tube("M-18 0l3 20M18 0l-3 20", WOOD, 4) + block(-22, 6, 22, 56, OAK)
            + box(-17, 10, 17, 51, "#4F6B5C", 2, 2) + chalk)


def small_grounds():
    return (at(-298, -250, out.pond(), 0.92) + at(300, -225, out.vegetable_bed(112))
            + out.fence(-430, -228, -398) + out.fence(228, 430, -398) + planted(
                (-305, 470, out.tree()), (-395, 380, out.tree(DEEP_GREEN, None)), (-268, 400, out.bush(WHITE), 0.9),
                (-312, 190, out.cherry_tree(), 1.1), (-258, 140, out.mushroom()), (-390, 110, out.bush()),
                (-300, 50, out.bench()), (-258, -44, out.bush(BLOSSOM), 0.9), (-335, -70, out.tulips()),
                (-262, -140, menu_board()), (310, 440, out.cherry_tree()), (400, 330, out.tree(DEEP_GREEN, None)),
                (262, 350, props.barrel()), (305, 335, props.crate(ORANGE)), (312, 120, out.tree(GREEN, ORANGE), 1.1),
                (256, 84, out.rock()), (385, 50, out.bush(WHITE)), (256, -44, out.bush(YELLOW), 0.9),
                (312, -60, out.sunflower()), (348, -48, out.sunflower(), 0.9), (280, -320, out.hay()),
                (330, -326, out.churn()), (-340, -360, out.tulips()),
                (-88, -392, out.tulips(), 0.9), (92, -394, out.mushroom())))


def large_grounds():
    # The pond keeps clear of the cow's pasture, which reaches x -112.
    return (at(-185, -330, out.pond(), 0.68) + at(172, -272, out.vegetable_bed(80))
            + out.fence(-430, -342, -398) + out.fence(342, 430, -398) + out.fence(-218, -110, -402)
            + out.fence(110, 218, -402) + planted(
                (-166, -225, out.cherry_tree(), 0.85), (195, -122, menu_board()),
                (152, -125, out.sunflower(), 0.7), (160, -335, out.hay()), (203, -345, out.churn()),
                (-395, -210, out.tree()), (398, -230, out.tree(GREEN, ORANGE)), (-380, -330, out.bush(BLOSSOM)),
                (378, -340, out.bush(YELLOW)), (-392, -40, out.bush()), (392, -40, out.bush()),
                *((side * 415, y, out.tree(DEEP_GREEN, None), 0.9) for side in (-1, 1) for y in (90, 290, 480))))


def grounds(level):
    half = HALF_WIDTHS[level]
    woods = [(x - 50 * row, 612 + x * 13 % 30 + 120 * row, out.tree(DEEP_GREEN if i % 2 else GREEN, None), 1.15)
             for row in (0, 1) for i, x in enumerate(range(-400, 500, 100))]
    art = out.lawn() + planted(*woods, (-330, 605, out.bush(BLOSSOM)), (335, 600, out.bush(WHITE)))
    art += box(-half - 6, -60, half + 18, 600, INK, 12, 0, 0.13)
    art += "".join(out.garden_path(side * DOOR_X[level], -40) for side in (-1, 1))
    art += out.street() + out.roadside() + (large_grounds() if level else small_grounds()) + room(half)
    return art + "".join(block(x - 46, -60, x + 46, -44, out.STONE, 5) for x in (-DOOR_X[level], DOOR_X[level]))


def facade(level):
    half, door_x = HALF_WIDTHS[level], DOOR_X[level]
    art = props.front_wall(half, (-door_x, door_x)) + props.awning(-door_x + 44, door_x - 44, 24, 55, RED)
    art += "".join(at(x, -54, props.flower_box(29), 0.85)
                   for x in ((-70, 0, 70), (-200, -120, -40, 40, 120, 200))[level])
    if level:
        art += "".join(at(side * 207, -1, dot(0, 0, 18, OAK, 2.5) + dot(0, 0, 13, GLASS, 2)
                          + line("M-13 0h26M0 -13v26", INK, 2)) + at(side * 338, -6, out.lantern(), 0.62)
                       for side in (-1, 1))
    return art


def rug(color, patterned):
    art = line("".join(f"M-155 {y}H155" for y in range(-77, 78, 7)), CREAM, 3)
    art += box(-148, -88, 148, 88, color, 12, 0) + line("M-136 -76H136V76H-136Z", CREAM, 3, 0.9, "9 8")
    if patterned:
        art += box(-124, -64, 124, 64, light(color, 0.2), 8, 0)
        art += "".join(at(x, y, paw(light(color, 0.55)), 0.7) for x in range(-100, 101, 50) for y in (-44, 0, 44))
    return art


def post():
    return (shadow(0, 0, 9) + oval(0, 2, 7, 3.5, YELLOW, 2) + tube("M0 4v28", YELLOW, 3.5, 2)
            + dot(0, 35, 5.5, YELLOW, 2)
            + dot(-1.5, 36.5, 1.6, WHITE))


def rope_line(*posts):
    ropes = "".join(tube(f"M{a} 8Q{(a + b) / 2} -18 {b} 8", RED, 4.5, 2) for a, b in zip(posts, posts[1:]))
    return ropes + "".join(at(x, -21, post()) for x in posts)


def write_waiting_line():
    carpet = box(-47, -28, 47, 28, RED, 5, 2.5) + line("M-39 -20H39V20H-39Z", YELLOW, 2.5)
    sprite("Common", "WaitingLine_Floor", (100, 60), carpet, slice="16 14 16 14", atlas=ATLAS)
    sprite("Common", "WaitingLine_Mark", (130, 55), at(-54, -21, post()) + at(54, -21, post()), atlas=ATLAS)
    sprite("Common", "WaitingLine_Block", (130, 55), rope_line(-54, 54), atlas=ATLAS)
    sprite("Common", "WaitingLine_Entrance", (110, 55), rope_line(-44, 44), atlas=ATLAS)
    sprite("Common", "WaitingLine_Counter", (180, 55), rope_line(-78, -14, 50), atlas=ATLAS)


def main():
    for level, half in enumerate(HALF_WIDTHS):
        backdrop(f"UIRestaurantRoad{level:02}", grounds(level))
        sprite("Background", f"RestaurantRoom{level:02}", (2 * half + 46, 780), room(half), (0, 336),
               atlas=f"RestaurantRoom{level:02}")
        sprite("Background", f"RestaurantWall{level:02}", (2 * half + 16, 120), facade(level), atlas=ATLAS)
    for name, color, patterned in (("", "#D9A779", False), ("00", "#8CC5B4", True), ("01", "#D98A76", True)):
        sprite("Background", f"UIRestaurantFloor{name}", (320, 185), rug(color, patterned), atlas=ATLAS)
    sprite("Deco_Door", "Deco_Door01", props.DOOR_SIZE, props.door(0), atlas=ATLAS)
    sequence("Deco_Door", "Deco_DoorOpen", props.DOOR_SIZE, props.door_frames(), atlas=ATLAS)
    star = form(star_path(24), YELLOW, line("M-9 4l6 1l3 7", WHITE, 3, 0.8), 3)
    sprite("Restaurant", "RestaurantStar", (55, 55), at(0, -2, star))
    board = block(-106, -41, 106, 41, OAK, 12) + box(-96, -30, 96, 32, CREAM, 7, 2.5)
    nails = "".join(dot(x, y, 2.5, WOOD) for x in (-88, 88) for y in (-22, 24))
    sprite("Restaurant", "RestaurantSign", (220, 90), board + nails, slice="30 30 30 30")
    write_waiting_line()


if __name__ == "__main__":
    main()
