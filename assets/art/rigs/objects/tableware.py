"""Plates, bowls and pots, and the morsels that many dishes share."""

from objects.pen import (around, ball, box, cloud, dots, flat, gleam, line, mirrored, oval, pale, put, rounded, scatter,
                         shade, shape, solid, tube, within)
from objects.symbols import steam
from sketch import CREAM, GREEN, ORANGE, WHITE, YELLOW

CRUST = "#E9A650"
BATTER = "#F2B347"
CRUMB = "#FFF0CE"
CHEESE = "#FFD55A"
SAUCE = "#E24E36"
LETTUCE = "#86CB5B"
BEEF = "#96502F"
POTATO = "#FBDF8E"
IRON = "#5C5868"
RED_ONION = "#B873C2"
FINE = 2


def plate(color=WHITE, y=24):
    return solid(oval(0, y + 1, 46, 19.5), color, flat(oval(0, y, 34, 12), shade(color), 0.5), 3)


def board():
    return solid(box(0, 28, 92, 28, 11), "#CF9558", flat(box(0, 40, 96, 10, 0), "#A9713F"), 0)


def _vessel(body, color, soup, floating, pattern, rx):
    surface = oval(0, 0.5, rx - 5.5, 14.5)
    broth = flat(surface, shade(soup)) + within(surface, flat(oval(0, 4, rx - 5.5, 14.5), soup) + floating)
    return (solid(body, color, pattern + gleam(f"M{7 - rx} 17q2 7 8 11", 3, 0.5), 4.5)
            + shape(oval(0, 0, rx, 19), pale(color, 0.3)) + broth + line(surface, width=FINE))


def bowl(color, soup, floating="", pattern=""):
    """A round bowl whose rim is centred on the origin."""
    return (shape(box(0, 37, 36, 11), shade(color))
            + _vessel("M-43 0C-43 26-24 38 0 38S43 26 43 0Z", color, soup, floating, pattern, 43))


def pot(color, soup, floating="", pattern="", has_ears=True):
    """A straight-sided pot whose rim is centred on the origin."""
    ears = mirrored(tube("M-36 6C-47 2-47 18-35 17", color, 3.5, 2.5)) if has_ears else ""
    return ears + _vessel("M-38 0L-35 26C-33 46 33 46 35 26L38 0Z", color, soup, floating, pattern, 38)


def vapour(y):
    return steam(-14, y + 2) + steam(1, y - 2) + steam(16, y + 2)


def leaf(color=GREEN):
    return shape("M0 0Q2-11 15-10Q14 2 0 0Z", color, FINE) + line("M3-2l7-5", pale(color), 1.3)


def basil():
    return put(leaf(), turn=-95, scale=0.85) + leaf()


def herbs(places, color="#4E9E45"):
    return scatter(flat(box(0, 0, 4.4, 2.4, 1), color), [(x, y, 47 * (x + y)) for x, y in places])


def chunk(color):
    return solid(rounded([(-8, -5), (3, -8), (9, -2), (7, 6), (-6, 7)], 0.3), color,
                 gleam("M-4-2.5l4-1.5", 1.8, 0.55), 2.2, FINE)


def carrot():
    return shape(oval(0, 0, 6, 4.8), "#FA8A32", FINE) + flat(oval(0, 0, 2.6, 1.9), pale(ORANGE))


def broccoli():
    return shape(box(0, 5, 6, 9, 2), "#B9E08A", FINE) + solid(cloud(0, -2, 7.5, 5.5, 6), "#55A548", "", 2, FINE)


def tomato_slice():
    cells = around(flat("M0-2L-3.4-7Q0-9.5 3.4-7Z", "#FFB08A"), 5)
    return shape(oval(0, 0, 11), "#F0503C", FINE) + cells


def egg_half():
    return solid(oval(0, 0, 10, 12.5), WHITE, dots([(0, 2)], 6, "#FFBE2E") + dots([(-2, 0)], 1.6, CREAM), 1.5, FINE)


def sunny_egg():
    white = "M-19 0C-21-7-14-9-10-10S-3-15 4-13 18-12 18-5C22 1 19 8 12 9S4 14-3 12-18 9-19 0Z"
    return solid(white, WHITE, "", 1.8, 1.7) + ball(0, -1, 7, "#FFB92A", width=1.6)


def onion_ring():
    return tube(oval(0, 0, 7, 5.5), RED_ONION, 2.6, 1.2) + line(oval(0, 0, 5.6, 4.2), "#F6E3F6", 1.2)


def frill(y, half_width):
    """A row of lettuce peeping out of a sandwich."""
    step = half_width / 3
    return solid(f"M{-half_width} {y - 5}v5" + f"q{step / 2:.2f} 10 {step:.2f} 0" * 6 + "v-5Z", LETTUCE, "", 1.5, 2.4)


def crumbs(places):
    return dots(places, 1.3, "#C97B2A") + dots([(x + 3, y - 4) for x, y in places], 1.1, pale(YELLOW, 0.6))


def drumstick(color, is_battered=False):
    """Stands on its meaty end, bone up."""
    bone = shape("M-3-8V-21C-10-24-5-32 0-27C5-32 10-24 3-21V-8Z", CREAM, 2.4)
    if is_battered:
        meat = ("M-6-13Q0-17 6-13Q11-11 11-5Q18-1 16 6Q18 15 10 18"
                "Q5 24-2 21Q-12 22-14 14Q-20 7-15 1Q-15-5-10-6Q-11-11-6-13Z")
        return bone + solid(meat, color, crumbs([(-7, 4), (3, -2), (5, 11), (-5, 14)]))
    return bone + solid("M-5-13H5C7-4 15 0 15 9A15 13 0 0 1-15 9C-15 0-7-4-5-13Z", color, gleam("M-9 9q0-5 4-9"))


def dip(color):
    return (solid("M-12 0L-9 11Q0 16 9 11L12 0Z", WHITE, "", 2, 2.4) + shape(oval(0, 0, 12, 6), color, 2.4)
            + gleam("M-6-1l4-1", 1.8))
