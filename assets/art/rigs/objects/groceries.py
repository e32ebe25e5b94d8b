"""What the market sells: materials, drinks and desserts."""

from objects.pen import (GLASS, STEEL, around, ball, box, cloud, dots, flat, gleam, line, mirrored, oval, pale, put,
                         rounded, scatter, shape, solid, star, tube)
from objects.symbols import paw
from objects.tableware import CRUST, FINE, drumstick, leaf, plate, vapour
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, SAND, TEAL, VIOLET, WHITE, WOOD, YELLOW

COCOA = "#7B4630"
BERRY = "#F78FB0"


def onion():
    skin = line("M-3-22C-26 0-24 26-8 38M3-22C26 0 24 26 8 38M0-16V38", "#CF8A36", 2) + gleam("M-28 8q1-10 9-16", 4)
    return (shape("M-2-24Q-16-32-12-45Q0-40 1-28Q4-42 16-43Q15-30 3-24Z", GREEN) + line("M-6 38l-3 6M0 38v7M6 38l3 6")
            + solid("M-6-27H6C9-14 37-12 37 12C37 32 16 39 0 39S-37 32-37 12C-37-12-9-14-6-27Z", "#F5BC62", skin, 5))


def potato():
    eyes = (line("M-16 2q3 2 5 0M10-10q3 2 5 0M6 12q3 2 5 0", "#8F5F31", 2.2)
            + dots([(-2, -4), (22, 2), (-20, 13)], 1.3, WOOD))
    tuber = solid("M-36 4C-38-16-16-20-2-23S36-24 37-2 14 22-2 24-35 24-36 4Z", "#D9A866",
                  eyes + gleam("M-28-3q3-8 12-10", 4, 0.55), 5)
    return put(tuber, 12, -16, 0.8, 25) + put(tuber, -4, 14, 1.05, -12)


def tomato():
    fruit = solid("M0-24C22-36 42-18 41 6S20 39 0 39-40 30-41 6-22-36 0-24Z", "#F0503C", gleam("M-31 2q0-12 9-17", 5),
                  6)
    return (fruit + put(solid(star(24, 8, softness=0.15), GREEN, depth=2), 0, -22, turn=0, squash=0.62)
            + tube("M0-24Q-1-34 6-38", GREEN, 4, 2.6))


def egg():
    shell = "M0-36C17-36 29-8 29 8A29 28 0 0 1-29 8C-29-8-17-36 0-36Z"
    return (put(solid(shell, "#EDBB86", dots([(10, -14), (16, -2), (6, -22)], 1.5, "#C98E50"), 5), 17, -4, 0.9, 16)
            + put(solid(shell, "#FFFCF6", gleam("M-19 0q1-13 9-23", 4, 1), 5), -13, 5, turn=-8))


def cheese():
    holes = "".join(shape(oval(x, y, r), "#E9A52E", 1.8) for x, y, r in
                    ((-22, 16, 6.5), (4, 22, 5), (22, 8, 7.5), (-4, 6, 3.2), (34, 26, 5), (-38, 32, 5)))
    top = flat(oval(8, -17, 7, 3.2) + oval(-12, -9, 4, 2), "#F2BC42")
    return (solid("M-42 0L42-8V28L-42 37Z", "#FFCB45", holes)
            + solid("M-42 0L10-33Q34-28 42-8Z", "#FFE488", top + gleam("M-22-8L6-26", 2.5), 0))


def flour():
    wheat = line("M0 32V10", "#C98A2E", 2) + scatter(mirrored(put(flat(oval(0, 0, 2.4, 4.4), "#E3A233"), -4, 0,
                                                                  turn=-35)),
                                                     [(0, 13), (0, 19), (0, 25)]) + flat(oval(0, 7, 2.4, 4), "#E3A233")
    return (solid("M-28-16Q-20-30-10-34Q0-46 10-34Q20-30 28-16Z", WHITE)
            + solid("M-28-14C-38 6-38 28-35 36L-38 43Q0 47 38 43L35 36C38 28 38 6 28-14Z", "#E6C08A",
                    shape(oval(0, 18, 18, 19), CREAM, FINE) + wheat, 5)
            + solid("M-32-21Q0-13 32-21Q38-14 32-8Q0 0-32-8Q-38-14-32-21Z", "#F3D7A8", gleam("M-27-15l12 2", 2.5), 2))


def chicken():
    return put(drumstick("#FBC3AE") + dots([(4, 6), (8, 11), (1, 13)], 0.9, "#DE927C"), 3, 0, 1.8, 45)


def beef():
    cut = "M-42-2C-44-28-12-34 10-30S48-16 42 4C37 20 16 14 4 22S-40 26-42-2Z"
    marbling = line("M-26-10q8 2 10 10t-4 12M-16 0q8-4 12-16M-2 8q4-6 11-6", "#F9C1B6", 2.4)
    return (put(solid(cut, "#EFC9B4"), y=11) + shape(cut, "#FFF1E2")
            + put(solid(cut, "#DD4F4E", marbling, -3, 0.01), 0, -0.7, 0.85) + shape(oval(19, -11, 8, 6.5), CREAM, FINE)
            + flat(oval(19, -11, 3.4, 2.6), SAND))


def cola():
    label = (flat(oval(0, 15, 15), CREAM) + put(paw(COCOA), 0, 14, 0.55) + gleam("M-19-5l1 9")
             + dots([(15, -3), (-11, 35), (12, 35)], 2.2, WHITE))
    return (tube("M3-20L7-38L22-42", WHITE, 4.5, 2.5) + solid("M-26-14L-20 41Q0 48 20 41L26-14Z", RED, label, 4.5)
            + solid("M-22-18q0-8 7-8H15q7 0 7 8Z", WHITE, depth=2) + solid(box(0, -16, 60, 8), WHITE, depth=2))


def beer():
    inside = (flat(box(-7, 42, 60, 12, 0), GLASS) + line("M-21 2V27M-7 2V27M7 2V27", "#FFDD75", 5)
              + dots([(-14, 14), (0, 22), (1, 6)], 1.6, WHITE))
    foam = ("M-34-16C-44-26-32-38-22-34C-18-46-2-44 2-37C14-44 30-30 20-17"
            "Q16-10 6-14V-6a5 5 0 0 1-10 0Q-6-16-14-12T-34-16Z")
    return (tube("M18-7H28Q37-7 37 2V16Q37 26 28 26H18", GLASS, 7) + solid(box(-7, 11, 54, 66, 8), "#FBB829", inside)
            + solid(foam, WHITE))


def coffee():
    cup = (tube("M28 0C48-6 46 22 22 21", WHITE, 5) + solid("M-32-6C-32 22-18 32 0 32S32 22 32-6Z", WHITE,
                                                          line("M-32 8Q0 28 32 8", "#B07A4E", 4))
           + shape(oval(0, -6, 32, 14), WHITE) + shape(oval(0, -5.5, 27, 10), "#6A3B25", FINE)
           + put(paw("#F2D3A4"), 0, -6, 0.6, squash=0.65))
    return put(plate(y=0), 0, 29, 0.92, squash=0.8) + vapour(-26) + put(cup, -2, 1)


def tea():
    kettle = "#8FCB9B"
    flower = put(around(flat(oval(0, -6, 3.6, 4.6), WHITE), 5) + dots([(0, 0)], 3, YELLOW), -4, 6)
    teapot = (tube("M20-8C46-18 46 22 20 20", kettle, 5)
              + solid("M-26 22Q-40 16-40-2L-46-12Q-34-16-32-4Q-30 2-24 2Z", kettle)
              + ball(-2, -29, 5, YELLOW) + solid(oval(-2, 7, 29, 27), kettle, flower + gleam("M-23 2q1-8 7-12"), 4.5)
              + solid("M-19-16Q-2-35 15-16Q-2-11-19-16Z", CREAM, depth=2))
    cup = (solid("M-16 0Q-16 19 0 19T16 0Z", CREAM, depth=2.5) + shape(oval(0, 0, 16, 6.5), "#D9863A", 2.6)
           + put(leaf(), -6, 15, 0.6))
    return put(teapot, 0, -4) + put(cup, 24, 25)


def hot_chocolate():
    mallow = solid(box(0, 0, 15, 13), WHITE, depth=2, width=2.2)
    knit = (line("M-34 18l7-7 7 7 7-7 7 7 7-7 7 7 7-7 7 7 7-7", WHITE, 3)
            + dots([(-20, 28), (-6, 31), (8, 30)], 2.2, WHITE))
    return (tube("M22-4C48-10 48 30 22 27", BLUE, 7) + solid("M-35-14V28C-35 48 25 48 25 28V-14Z", BLUE, knit, 5)
            + shape(oval(-5, -14, 30, 13), pale(BLUE)) + shape(oval(-5, -13.5, 25, 9), COCOA, FINE)
            + tube("M8-16L21-41", "#E8B877", 6, 2.4) + line("M11-27l6 1M15-35l6 1", COCOA, 2.4)
            + put(mallow, -18, -17, turn=-15)
            + put(solid(box(0, 0, 15, 13), "#FBC0CC", depth=2, width=2.2), -8, -27, turn=12)
            + put(mallow, 0, -14, turn=10))


def cherry():
    return line("M0-4q1-7 7-9", INK, 2) + ball(0, 0, 6, "#E23B45", width=2.4)


def milk_shake():
    glass = solid("M-23-10C-23 14-12 24-5 32H5C12 24 23 14 23-10Z", "#F9A8C2",
                  line("M-10-4Q-9 14-3 26M10-4Q9 14 3 26", "#FDD3E0", 3))
    cream = solid("M-22-12Q-27-22-15-24Q-14-34 0-33Q14-34 15-24Q27-22 22-12Z", WHITE,
                  line("M-14-23q10 4 20 0", STEEL, 2), 2.5)
    return (tube("M10-16L25-43", TEAL, 4.5, 2.4) + solid("M-5 28V36Q-18 38-18 45H18Q18 38 5 36V28Z", GLASS, depth=2)
            + glass
            + cream + solid(box(0, -10, 52, 7, 3.5), GLASS, depth=1.5) + put(cherry(), -3, -34, 0.95))


def stem():
    return solid("M-3 6V34Q-4 38-18 41Q-21 45-14 45H14Q21 45 18 41Q4 38 3 34V6Z", GLASS, depth=1.5)


def wine():
    inside = (flat(box(0, 2, 70, 40, 0), "#A52A4E") + flat(oval(0, -18, 26, 5), "#CB4A6C")
              + gleam("M-18-28Q-23-10-15 0", 3.5))
    grapes = "".join(ball(x, y, 5.5, "#9A6BC9", width=FINE)
                     for x, y in ((28, 40), (23, 32), (33, 32), (18, 24), (38, 24), (28, 24)))
    glass = (stem() + solid("M-19-42H19C32-14 26 12 0 12S-32-14-19-42Z", GLASS, inside)
             + shape(oval(0, -42, 19, 3.5), WHITE, 2.4))
    return put(glass, -8, 1) + put(leaf(), 27, 20, 0.8, -20) + grapes


def cocktail():
    inside = flat(box(0, 0, 80, 36, 0), "#46C2DD") + flat(box(0, 8, 80, 18, 0), "#9BE38A") + gleam("M-22-16l11 12")
    citrus = (shape(oval(0, 0, 13), ORANGE, 2.4) + flat(oval(0, 0, 10), "#FFE08A")
              + around(line("M0-9V9", ORANGE, 1.5), 3))
    parasol = line("M0 0V30", INK, 2.2) + solid("M-18 2Q-10-11 0-12Q10-11 18 2Q0-2-18 2Z", BERRY,
                                                line("M0-12L-6 2M0-12L6 2", WHITE, 2), 1.5, 2.4)
    return (stem() + put(citrus, 30, -25) + put(parasol, -20, -34, turn=-25)
            + solid(rounded([(-39, -24), (39, -24), (0, 19)], 0.08), GLASS, inside) + put(cherry(), 5, -10, 0.85))


def candy():
    twist = mirrored(solid("M-18 0L-38-17Q-46-10-41-5Q-47 0-41 5Q-46 10-38 17Z", YELLOW,
                           line("M-24-2l-11-6M-24 2l-11 6",
                                                                                         ORANGE, 2), 2.5))
    stripes = line("M-20-22Q-4-4-18 22M-2-24Q14 0 0 24M16-22Q28 0 18 22", WHITE, 6)
    return put(twist + solid(oval(0, 0, 25, 22), "#F5679A", stripes + gleam("M-18-5q2-8 9-11"), 4), scale=1.08,
               turn=-28)


def snack():
    chip = solid("M-14 0C-12-12 10-13 14-3S-6 14-14 0Z", "#FFDD7C", line("M-7-2l9-4M-4 3l10-5", CRUST, 1.6), 2, 2.2)
    outline = "M-30-42H30V-33Q25-28 30-14Q35 4 30 20Q26 30 30 34V43H-30V34Q-26 30-30 20Q-35 4-30-14Q-25-28-30-33Z"
    label = (shape(box(0, -39, 70, 12, 0), YELLOW, FINE) + shape(box(0, 40, 70, 12, 0), YELLOW, FINE)
              + flat(star(27, 21, 10), CREAM) + scatter(chip, [(-4, -5, -25), (4, 7, 10)])
             + gleam("M-23-24l-2 9", 3, 0.6))
    return put(solid(outline, "#62B957", label, 4), -5, 0, 0.96, -9) + scatter(chip, [(30, 35, -15), (33, 23, 40)], 0.9)


def pudding():
    caramel = (shape("M-34-30H34V-6Q26-8 22-3T12-4Q6 8 0-2Q-6-8-12-2T-34-8Z", "#9B5226", FINE)
               + gleam("M-15-15q5-3 11-3", 2.6, 0.5))
    return (plate(pale(BLUE)) + solid("M-22-16C-18-26 18-26 22-16L32 22C24 36-24 36-32 22Z", "#FFDC78",
                                      caramel + gleam("M-21 6l-3 13", 3.5), 5)
            + solid(cloud(0, -24, 10, 5, 6), WHITE, depth=1.5, width=2.4) + put(cherry(), 0, -32))


def chocolate():
    square = shape(box(0, 0, 18, 15, 2), "#94573A", 1.6, "#55301F") + gleam("M-5 2v-5h7", 1.8, 0.35)
    bar = solid("M-24 10V-38q0-4 4-4H6Q7-33 14-33Q15-25 24-26V10Z", COCOA,
                scatter(square, [(x, y) for x in (-11, 11) for y in (-31, -13, 4)]), 2)
    wrapper = solid(box(0, 23, 52, 40, 3), VIOLET, flat(oval(0, 26, 17, 11), CREAM) + put(paw(COCOA), 0, 25.5, 0.42))
    return put(bar + wrapper + solid("M-27-4L-16 0L-7-5L4 0L15-5L27-2L28 9L-28 11Z", "#F7D671", depth=2, width=2.4),
               0, 0, 0.96, 18)


def donut():
    sprinkles = "".join(put(line("M-2.5 0h5", color, 3), x, y, turn=37 * x) for x, y, color in (
        (-26, 2, WHITE), (-14, 14, YELLOW), (4, 17, TEAL), (21, 10, WHITE), (28, -5, YELLOW), (17, -19, BLUE),
        (0, -23, WHITE), (-13, -19, TEAL)))
    return (solid(oval(0, 4, 44, 37), CRUST, depth=4) + solid(cloud(0, -3, 39, 29, 10, 0.85), BERRY,
                                                             sprinkles + gleam("M-31-8q2-7 8-10"), 3, 2.4)
            + solid(oval(0, -3, 13, 9.5), CRUST, flat(oval(0, 4, 11, 7), "#8A5232"), -2))


def chocochip_cookie():
    chips = scatter(solid(rounded([(-5, -4), (4, -5), (6, 3), (-3, 5)], 0.35), COCOA, "", 1.5, 0.01),
                    [(-17, -10), (0, -19, 40), (-2, 0, 80), (-17, 13, 20), (5, 19), (19, 7, 50)])
    bitten = "M12-33A35 35 0 1 0 34-8Q24-6 23-15Q12-15 14-24Q8-27 12-33Z"
    return (put(solid(oval(0, 0, 35), "#D49A55", chips, 4), 15, 14, 0.86, 70)
            + put(solid(bitten, "#EDB970", chips + gleam("M-28-8q2-10 11-16", 3, 0.5), 4), -9, -7)
            + dots([(27, -33), (34, -25)], 2.2, "#D49A55"))


def ice_cream():
    def scoop(color, marks=""):
        return solid("M-22 4C-26-28 26-28 22 4Q28 13 17 14Q11 20 5 14Q-2 21-8 14Q-28 18-22 4Z", color,
                     marks + gleam("M-15-3q1-8 8-11"))

    waffle = line("M-20 8L8 40M-8 6L14 28M6 6L18 18M20 8L-8 40M8 6L-14 28M-6 6L-18 18", "#BE7E38", 1.8)
    return (solid(rounded([(-21, 6), (21, 6), (0, 48)], 0.1), "#EDB565", waffle)
            + put(scoop("#A6E3C4", dots([(-10, 8), (4, 7), (14, 5)], 1.8, COCOA)), y=-3)
            + put(scoop("#FBAFC4"), 0, -26, 0.88) + tube("M13-35l9-8", COCOA, 4, 2.2))


def cake():
    layers = (flat("M-40 8L40 0V8L-40 16Z", WHITE) + dots([(-22, 10.5), (-2, 8.5), (18, 6.5)], 3.6, RED)
              + shape("M-40-12H40V-8Q32 0 26-6Q18 2 11-4Q3 4-4-2Q-12 5-19 0Q-28 6-40 0Z", WHITE, FINE))
    berry = solid("M0-13C8-10 13 2 9 7Q0 12-9 7C-13 2-8-10 0-13Z", "#EE4448",
                  dots([(-4, 2), (3, -3), (4, 4), (-2, -5)], 1, CREAM), 2.5, 2.4)
    return (plate(pale(PINK, 0.2)) + solid("M-36-6L35-13V23L-36 31Z", "#FBD88A", layers)
            + solid("M-36-6L10-30Q30-26 35-13Z", WHITE, depth=1.5)
            + solid(cloud(11, -20, 12, 5, 7), "#FDE2E8", depth=1.5, width=2.2) + put(berry, 11, -31))
