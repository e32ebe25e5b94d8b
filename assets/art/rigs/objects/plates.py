"""Sandwiches, fried things, bakes and roasts."""

from objects.pen import (ball, box, cloud, dots, flat, gleam, line, oval, pale, put, rounded, scatter, shade, shape,
                         solid, tube)
from objects.symbols import basket, paw
from objects.tableware import (BATTER, BEEF, CHEESE, CRUMB, CRUST, FINE, IRON, LETTUCE, POTATO, SAUCE, basil, board,
                               broccoli, carrot, chunk, crumbs, dip, drumstick, egg_half, frill, herbs, onion_ring,
                               plate, sunny_egg, tomato_slice, vapour)
from sketch import BLUE, CREAM, GREEN, INK, RED, TEAL, WHITE, YELLOW


def onion_rings():
    hoop = cloud(0, 0, 17, 14, 10, 0.95)
    ring = (tube(hoop, shade(BATTER), 6.5) + put(line(hoop, BATTER, 4), -0.6, -0.9) + gleam("M-16-6q3-6 9-8", 1.8)
            + dots([(9, -12), (17, 3), (-12, 10), (2, 14)], 1.1, "#C97B2A"))
    rings = scatter(ring, [(3, -20, -20), (-20, -2, -30), (21, 2, 35), (-9, 18, 5)])
    return plate() + rings + put(dip(SAUCE), 24, 25)


def vegetable_sandwich():
    bread = (shape("M-37 0V7Q-37 10-33 10H33Q37 10 37 7V0Z", "#EDC27E")
             + solid(rounded([(-42, 1), (6, -33), (42, 1)], 0.1), CRUMB,
                     dots([(-8, -9), (6, -18), (14, -7)], 1.4, CRUST),
                     1.5))
    tomatoes = scatter(solid(box(0, 0, 33, 10, 5), SAUCE, depth=2, width=2.4), [(-17, 13), (17, 13)])
    cucumbers = scatter(shape(oval(0, 0, 11, 5), "#D5F0A6", 2.4, "#3F7D38"), [(-22, 20), (0, 21), (22, 20)])
    pick = line("M5-16V-42", INK, 2.4) + ball(5, -32, 6, GREEN, dots([(7, -31)], 2, RED), 2.4)
    return plate(pale(TEAL)) + put(put(bread, y=23) + cucumbers + tomatoes + frill(5, 40) + put(bread, y=-8) + pick,
                                   0, 1, 0.96)


def hamburger():
    seeds = scatter(flat(oval(0, 0, 2.6, 1.4), CREAM), [(-8, -29, -20), (6, -31), (18, -23, 30), (3, -21), (-14, -19)])
    return (plate() + solid("M-32 17H32Q34 33 18 33H-18Q-34 33-32 17Z", CRUST) + solid(box(0, 13, 72, 15, 7.5), BEEF)
            + shape("M-34 4H34L28 13L20 9L4 20L-14 9L-27 14Z", CHEESE, 2.4)
            + solid(box(0, 0, 64, 9, 4.5), SAUCE, "", 1.5)
            + frill(-7, 37) + solid("M-34-13C-34-46 34-46 34-13Q34-8 26-8H-26Q-34-8-34-13Z", CRUST,
                                    seeds + gleam("M-27-19q3-8 10-11")))


def empanada():
    crimp = "M-33 12" + "".join(f"A8 8 0 0 1 {x} {y}" for x, y in (
        (-31, -1), (-24, -12), (-13, -19), (0, -21), (13, -19), (24, -12), (31, -1), (33, 12))) + "Q0 20-33 12Z"
    pasty = (solid(crimp, "#E39A42") + solid("M-25 13C-25-20 25-20 25 13Q0 20-25 13Z", "#F7C56E",
                                             line("M-7 0l2 6M1-1v7M9 0l-2 6", "#B86F2A", 2.2)
                                             + gleam("M-18 4q2-8 9-10", 2.6), 3, 2.2))
    return plate(pale(RED, 0.3)) + put(pasty, 9, -9, 1, 18) + put(pasty, -7, 14, 1, -8)


def egg_and_onion_sandwich():
    top = solid("M-43-8C-44-30 44-30 43-8Q0-2-43-8Z", CRUST, line("M-22-14l6-6M-3-14l6-7M16-13l6-6", CRUMB, 3.5))
    roll = (solid(box(0, 15, 86, 20, 10), CRUST) + frill(9, 42)
            + scatter(egg_half(), [(-27, 1, 80), (0, 2, 90), (27, 1, 100)])
            + scatter(onion_ring(), [(-14, 7), (14, 7)], 1.1) + put(top, y=-2))
    return board() + put(roll, 0, 1, turn=-9)


def french_fries():
    fry = solid(box(0, 0, 9, 50, 2), CHEESE, depth=2, width=2.4)
    fries = scatter(fry, [(-22, -8, -16), (22, -9, 16), (-11, -18, -8), (12, -17, 9), (0, -21), (-15, -2, -8),
                          (16, -1, 10), (-5, -6, -3), (6, -4, 4)])
    return fries + solid("M-32-9Q0 16 32-9L25 40Q24 45 19 45H-19Q-24 45-25 40Z", RED,
                         put(paw(CREAM), 0, 23, 0.68) + gleam("M-24 5l3 22", 3, 0.5), 5)


def potato_beef_tortilla():
    filling = (solid(cloud(0, -22, 14, 10, 8), LETTUCE, "", 1, FINE) + scatter(chunk(BEEF), [(-6, -23), (6, -19)], 0.8)
               + scatter(chunk(POTATO), [(5, -28), (-4, -16)], 0.62))
    wrap = (shape(oval(0, -19, 18, 11), "#EFCB8A") + filling
            + solid("M-18-19Q-10-6 18-17L16 22Q0 34-16 22Z", "#FBE5B2", line("M18-16Q2 4-17 8", "#C99A58", 2)
                    + dots([(-9, -2), (8, 8), (-4, 18), (9, 19)], 2.2, "#DCA960")))
    return plate(pale(YELLOW, 0.2)) + put(wrap, -17, -1, 1.05, -16) + put(wrap, 15, 3, 1.05, 20)


def beef_taco():
    filling = (solid(cloud(0, -3, 38, 27, 14), LETTUCE) + scatter(chunk(BEEF), [(-28, 4), (-22, -10), (-8, -18, 40),
                                                                               (9, -18), (24, -11, 70)], 1.2)
               + scatter(chunk(SAUCE), [(-17, -21), (2, -26, 30), (20, -21)], 0.62))
    shell = solid("M-33 28C-36-22 42-28 44 22Q10 30-33 28Z", "#FBCB52",
                  dots([(-10, 14), (6, 2), (20, 12), (6, 18), (26, 1)], 1.6, "#D6932F") + gleam("M-23 14q3-12 14-17"))
    return plate() + put(shape("M-33 28Q-46 26-42 8L0 0Z", "#E3A836") + filling + shell, 0, 0, turn=-6)


def tomato_pasta():
    strands = line("M-30 24C-34 0-10-6-6-8M-21 29C-26 8-6 4 0 2M30 24C34 0 10-6 6-8M21 29C26 8 6 4 0 2M-12 30"
                   "C-16 12 16 12 12 30M-4 31q4-12 8 0", "#CE9334", 2)
    sauce = solid("M-20-6C-18-24 18-24 20-6Q24 6 13 5Q9 16 1 8Q-8 14-11 5Q-24 6-20-6Z", SAUCE,
                  gleam("M-13-8q2-5 7-6", 2.6) + dots([(6, -4), (-3, 1), (11, -8)], 1.3, CREAM), 3, 2.4)
    fork = put(tube("M0 34V0M-7-13V-5Q-7 3 0 3T7-5V-13M0 0V-13", "#D5DBE4", 3, 2.1), 30, -27, turn=22)
    return (plate() + fork + solid("M-36 22C-40-22 40-22 36 22C24 37-24 37-36 22Z", "#FBD772", strands) + sauce
            + put(basil(), -1, -16) + ball(31, 27, 7, SAUCE, width=2.4))


def fried_egg():
    return (put(plate(BLUE, 0), y=6, squash=1.7) + put(sunny_egg(), 0, 6, 1.8)
            + dots([(18, 10), (22, 4), (14, 15), (-20, 10)], 1, INK))


def pancake():
    cake = solid("M-33-2C-33-18 33-18 33-2V5C33 22-33 22-33 5Z", "#FFE6A8", flat(oval(0, -3, 33, 12), "#E6A04A"), 2)
    syrup = shape("M-24-16C-22-27 22-27 24-16Q25-10 18-8V8a4 4 0 0 1-8 0V-2Q4-6-2-3V0a4 4 0 0 1-8 0V-7Q-25-8-24-16Z",
                  "#B5602A", FINE) + gleam("M-18-16l5-3M14-4v9", 2, 0.6)
    butter = solid("M-10-26L1-31L11-26V-19L0-14L-10-19Z", "#FFE27A", line("M-10-26L0-22L11-26M0-22v8", CRUST, 1.5),
                   1.5, 2.2)
    return plate() + scatter(cake, [(0, 16), (-1.5, 2), (1, -12)]) + syrup + butter


def cheese_sandwich():
    outline = [(-42, -6), (-2, -27), (42, -10), (4, 14)]
    toast = (put(shape(rounded(outline, 0.14), "#DE9C4E"), y=8)
             + solid(rounded(outline, 0.14), "#F3C173", line("M-26-7L3 5M-16-13L14-1M-5-19L24-8", "#A9622B", 3.4), 1.5))
    melt = solid("M-41 0L4 0L42-3Q43 8 34 10V19a3.5 3.5 0 0 1-7 0V15L12 22V31a4.5 4.5 0 0 1-9 0Q2 25-8 21L-17 18"
                 "V24a4 4 0 0 1-8 0V14Q-44 9-41 0Z", CHEESE, depth=2, width=2.4)
    return plate() + put(toast, y=13) + melt + put(toast, y=-7)


def freshly_baked_bread():
    baguette = solid(box(0, 0, 20, 66, 10), "#E09A45", line("M-4-18l8-5M-4-5l8-5M-4 8l8-5", CRUMB, 3.5))
    loaf = solid(oval(0, 0, 26, 22), "#D98A3A", line("M-13-4q1-7 6-11M-1-2q1-8 6-13M11 0q1-6 5-10", CRUMB, 4))
    cloth = shape("M-22 7H22L0 30Z", WHITE, 2.4) + dots([(-9, 12), (9, 12), (0, 20), (0, 11)], 2.3, RED)
    return (put(vapour(-22), -18, -10, 0.8) + put(baguette, 23, -11, turn=22) + put(loaf, -10, 0)
            + put(basket(), 0, 7, 1.22, squash=0.9) + cloth)


def steak():
    cut = "M-34 0C-36-18-10-22 8-18S40-10 34 4C30 14 14 10 4 14S-32 18-34 0Z"
    grill = line("M-24 2l12-14M-12 8L6-12M4 6L19-10M19 4l8-8", "#5E2F1C", 3.2)
    return (put(plate("#C98E50", 0), y=15, squash=1.45) + shape(oval(0, 13, 40, 21), IRON, 2.4)
            + put(shape(cut, "#7C3D25"), -1, 9) + put(solid(cut, "#B4623A", grill + gleam("M-28-5q3-7 10-8", 2.4, 0.5),
                                                           2), -1, 0)
            + put(chunk("#FFE27A"), 0, -7, 0.85) + put(broccoli(), 27, 21, turn=15) + scatter(carrot(), [(13, 27)]))


def extra_large_meatball():
    sauce = solid("M-28-12C-20-34 20-34 28-12Q28-4 20-6V3a4.5 4.5 0 0 1-9 0Q8-8 1-4V9a5 5 0 0 1-10 0V-2Q-12-8-18-4"
                  "T-28-12Z", SAUCE, gleam("M-18-16q4-6 11-7") + herbs([(8, -16), (16, -12), (-4, -12)], pale(GREEN)),
                  2.5, 2.4)
    meat = solid(cloud(0, 3, 33, 30, 13, 1.1), BEEF, dots([(-22, 10), (-12, 22), (8, 20), (22, 12)], 2, "#6B3620"), 5)
    flag = shape("M2-47L22-41L2-35Z", YELLOW, 2.2) + line("M2-47V-26", INK, 2.6)
    return plate() + flat(oval(0, 28, 33, 8), SAUCE) + meat + sauce + put(flag, y=1)


def beef_wellington():
    lattice = line("M-14-22L14 22M2-26L30 18M18-28L42 8M-6 16L16-28M10 18L32-24M26 16L42-14", "#B8702C", 2)
    log = solid("M-16-20L20-27C46-28 48 14 28 18L-12 26Z", CRUST, lattice + gleam("M2-18l16-3", 2.6))
    face = (shape(oval(0, 0, 21, 23), "#F5C878") + flat(oval(0, 0, 16, 18), "#69402A")
            + flat(oval(0, 0, 12.5, 14.5), "#C97A62") + flat(oval(0, 0, 9, 11), "#EE7F7C") + gleam("M-5-3l3-4", 2, 0.5))
    return (board() + put(log, 2, 2) + put(face, -13, 5) + put(face, -25, 20, 0.85, -20, 0.72)
            + put(basil(), 28, 30, 0.8))


def grilled_chicken():
    roast = "#D9843A"
    bird = solid("M-37 18C-42-12-20-22-2-20C20-18 34 2 31 20C16 33-24 33-37 18Z", roast,
                 gleam("M-29 0q3-11 14-14", 3.5, 0.6) + line("M-16-6l6-6M-7-3l7-8", "#94491F", 2.6), 5)
    wing = solid("M-28 10Q-14 2-8 12Q-10 24-26 22Q-18 17-28 10Z", roast, depth=2, width=2.4)
    return (plate() + scatter(solid(cloud(0, 0, 11, 7, 6), LETTUCE, "", 2, 2.4), [(-32, 25), (32, 25), (0, 33)])
            + put(drumstick(shade(roast)), 16, -12, 0.95, 35) + bird + wing + put(drumstick(roast), 18, 6, 1.05, 52)
            + put(tomato_slice(), -16, 32, 0.62))


def chicken_nuggets():
    nugget = solid("M-14-5C-13-15 2-11 7-13S18-2 14 6-2 12-7 12-16 4-14-5Z", BATTER,
                   crumbs([(-7, 2), (3, -3), (5, 6)]), 3)
    stripes = line("M-30 10l3 34M-10 10l1 34M10 10l-1 34M30 10l-3 34", WHITE, 7)
    return (shape("M-38-2H38L45 16H-45Z", shade(BLUE)) + scatter(nugget, [(-4, -22, 20), (-23, -8, -20), (17, -10, 50),
                                                                      (-24, 10, 10), (-1, 4, -30)], 1.1)
            + put(dip("#F6D04D"), 26, 5, 1.1) + solid("M-45 16H45L37 41H-37Z", BLUE, stripes))


def fried_chicken():
    legs = scatter(drumstick("#E29637", True), [(-19, -14, -28), (19, -14, 28)], 1) + put(
        drumstick("#EBA544", True), 0, -17, 1.1, 178)
    badge = shape(oval(0, 24, 13), CREAM, FINE) + put(drumstick(CRUST), 0, 25, 0.34, 40)
    return (legs + solid("M-33 0L-26 40Q0 50 26 40L33 0Z", YELLOW, line("M-30 34Q0 46 30 34", RED, 4) + badge, 5)
            + solid("M-36-4Q0 6 36-4V3Q0 13-36 3Z", RED, depth=1.5))
