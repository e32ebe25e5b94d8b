"""Soups, stews, curries and salads."""

from objects.pen import (STEEL, ball, cloud, dots, flat, gleam, line, mirrored, oval, put, rounded, scatter, shade,
                         shape, solid, tube)
from objects.symbols import flame
from objects.tableware import (CHEESE, CRUST, FINE, IRON, LETTUCE, POTATO, SAUCE, basil, bowl, broccoli, carrot, chunk,
                               drumstick, egg_half, herbs, onion_ring, plate, pot, sunny_egg, tomato_slice, vapour)
from sketch import BLUE, CREAM, GRASS, RED, TEAL, WHITE, WOOD


def tomato_stew():
    floating = scatter(tomato_slice(), [(-17, 2), (17, 3)], 0.85) + dots([(-3, 10), (6, -7), (3, 9)], 2, "#FFB08A")
    spots = dots([(-22, 27), (-8, 31), (8, 31), (22, 27)], 3, CREAM)
    return vapour(-24) + put(pot(TEAL, SAUCE, floating, spots) + ball(0, -3, 9, "#F4583F", width=FINE)
                             + put(basil(), 0, -10, 0.8), y=4)


def onion_soup():
    melt = ("M-31-2C-30-18 30-18 31-2Q32 8 22 11V24a4.5 4.5 0 0 1-9 0V17Q8 14 3 17V30a5 5 0 0 1-10 0V16"
            "Q-32 12-31-2Z")
    toast = solid(oval(0, 0, 17, 10), CRUST, flat(oval(0, -1, 12, 6), "#FFE7AE"), 2, 2.4)
    crock = (tube("M32 12L47 2", "#A85C34", 8) + pot("#A85C34", "#B9752F", has_ears=False)
             + solid(melt, "#FFE08A", dots([(-20, 2), (21, -1), (11, 8)], 3.5, "#E59B3C"), 2.5, 2.4)
             + put(toast, -2, -8, turn=-12) + scatter(onion_ring(), [(-14, 4), (15, -2)]) + herbs([(-5, -9), (3, -11)]))
    return put(vapour(-26), -6) + put(crock, -8, 7, 0.92)


def vegetable_curry():
    grains = scatter(line("M0 0h3", "#D5D2D6", 1.6), [(-26, -4, -30), (-14, -12, 20), (-16, 2, 50), (-4, -5), (-29, 8)])
    sauce = solid("M-18 26C-14 10-4 10 2-2C14-12 42-2 42 16C40 34-8 40-18 26Z", "#DFA02E", gleam("M-8 24q2-5 6-8", 2.4))
    return (put(plate(GRASS, 0), y=17, squash=1.4) + solid(cloud(-13, 1, 26, 22, 12, 0.7), WHITE, grains) + sauce
            + scatter(broccoli(), [(16, -3), (27, 18, 20)], 1.15) + scatter(carrot(), [(6, 14), (31, 5)])
            + put(chunk(POTATO), 12, 25, 0.9) + dots([(-4, 27), (18, 12)], 2.6, "#55A548"))


def chicken_potato_stew():
    stew = (pot(IRON, "#F0832F", herbs([(-6, 9), (24, 5), (-26, 2)]))
            + put(drumstick("#D98A3D"), 11, -11, 1, 35) + scatter(chunk(POTATO), [(-19, -2), (-8, 5, 60)], 1.25)
            + put(carrot(), 17, 8))
    return put(vapour(-22), -17, 0, 0.8) + put(stew, y=4)


def egg_potato_salad():
    bits = dots([(-14, -16), (6, -26), (-24, -3), (2, -6)], 2.6, "#FA8A32") + dots([(-5, -20), (-10, -4), (16, -16)],
                                                                                   2.6, "#6DB85A")
    mash = solid("M-33 5Q-38-8-26-14Q-25-28-11-28Q0-39 12-28Q26-27 27-14Q38-8 33 5Q0 22-33 5Z", "#FFEDB0", bits)
    salad = (bowl("#F4A6A0", LETTUCE, pattern=line("M-42 14Q0 44 42 14", WHITE, 3)) + mash
             + scatter(egg_half(), [(-15, 2, -25), (16, -1, 25)], 1.1) + put(basil(), 0, -30, 0.7))
    return put(salad, y=3)


def potato_soup():
    floating = line("M-26 3C-24-8 22-9 24 2S-14 12-12 3", WHITE, 2.6) + herbs([(-22, 6), (20, 6), (12, -5), (-2, 11)])
    soup = (bowl("#8CC673", "#FCEBBE", floating) + tube("M22 0L38-29", STEEL, 5, 2.5)
            + scatter(chunk("#F3C463"), [(-9, -1), (6, 2, 50)], 0.9))
    return plate(CREAM, 26) + put(vapour(-20), -6) + put(soup, 0, 2, 0.86)


def tomato_salad():
    greens = scatter(solid(cloud(0, 0, 15, 14, 7), LETTUCE, line("M0 10V-7M0 2l-6-5M0 2l6-5", "#C9EDA0", 1.8), 2.5,
                           2.4),
                     [(-27, -8, -45), (27, -8, 45), (-11, -21, -15), (12, -22, 15)])
    front = solid("M-44 4Q0 20 44 4C42 28 24 42 0 42S-42 28-44 4Z", "#C98E50",
                  line("M-34 22Q0 36 34 22M-14 35q10 2 20 0", WOOD, 1.8) + gleam("M-35 14l14 3", 2.6, 0.5))
    return (greens + scatter(tomato_slice(), [(0, -9), (-21, 3), (21, 3), (0, 9)], 1.25)
            + scatter(chunk(WHITE), [(-14, -14), (16, -13, 40)], 0.62) + front)


def tomato_chicken_curry():
    naan = solid("M-20 12C-30-14-8-32 16-34Q26-34 26-22C26-4 20 16-20 12Z", "#FBE0A6",
                 dots([(-12, -10), (4, -18), (14, -24), (10, -6)], 3, "#D59345"))
    floating = line("M-28 3Q-14 14 0 8T28 2", CREAM, 2.4)
    dish = (mirrored(tube("M-40 6C-56-2-50-20-35-10", "#F5C04A", 3, 2.6)) + bowl("#E8B04A", "#E8622F", floating)
            + scatter(chunk("#F7BE7C"), [(-19, -1), (0, -4, 40), (18, 0, 100)], 1.15) + put(basil(), 0, 8, 0.65))
    return put(naan, 12, -3, 1, 8) + put(vapour(-20), -20, -4, 0.7) + put(dish, 0, 10, 0.85)


def egg_in_hell():
    skillet = (tube("M26-6L41-30", IRON, 7) + shape(oval(-3, 18, 42, 26), shade(IRON))
               + shape(oval(-3, 10, 43, 27), IRON)
               + solid(oval(-3, 10, 37, 22), "#DD3F2B", depth=-2.5, width=FINE))
    return (scatter(flame(), [(-28, -19, -15), (12, -23, 10)], 1) + put(flame(), -9, -26, 1.25) + skillet
            + scatter(sunny_egg(), [(-18, 6), (12, 15, 15)], 0.92)
            + herbs([(8, -4), (22, 1), (-14, 23), (-25, 20)], GRASS))


def beef_stew():
    lid = solid("M-34 0Q-30-17 0-17T34 0Q0 10-34 0Z", RED, gleam("M-22-6q6-6 15-7", 2.6))
    stew = (put(ball(0, -19, 5.5, CHEESE) + lid, 9, -20, 0.92, 16) + pot(RED, "#7A3F22", pattern=line(
        "M-38 18Q0 42 38 18", CREAM, 3)) + scatter(chunk("#A85F3A"), [(-18, 0), (14, -3, 50), (0, 6, 10)], 1.25)
        + scatter(carrot(), [(-4, -7), (22, 6)], 0.9) + dots([(-12, 10), (27, -1)], 2.4, GRASS))
    return put(vapour(-20), -28, -6, 0.65) + put(stew, y=5)


def chicken_soup():
    noodles = line("M-30 2q5-7 10 0t10 0M6 9q5-7 10 0t10-2M-8-6q5-6 10 0t10 0", "#FFF6D2", 3)
    hen = (flat("M-9 26Q-9 35 0 35T10 24L5 27H-1Q-1 22-5 22T-9 26Z", BLUE) + dots([(-5, 21)], 2, RED)
           + flat(rounded([(-8, 24), (-13, 26), (-8, 28)]), CRUST))
    pattern = hen + mirrored(line("M-37 15Q-30 25-17 28", BLUE, 4))
    soup = (bowl(WHITE, "#F9CF58", noodles + herbs([(26, 1), (-10, 11), (14, -6), (20, 4)]), pattern)
            + put(drumstick("#FBE3BC"), -13, -10, 0.85, -42) + scatter(carrot(), [(5, 6), (18, -2)], 0.85))
    return put(vapour(-22), 14, -4, 0.85) + put(soup, y=4)
