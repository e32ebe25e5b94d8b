"""What cats hold and what floats around them. A held thing has its grip at the origin."""

from sketch import BLUE, CREAM, INK, RED, SAND, WHITE, WOOD, YELLOW

from .pen import HEART, at, box, darker, flat, form, gleam, lighter, line, oval, scallops, shape, star, tube

LOVE = shape(HEART, "#F8657F", 1.8) + gleam("M-6,-3Q-6,-5.5 -4,-5.5", 1.6)
SPARKLE = shape(star(7, 4, 0.38), YELLOW, 1.3)
MOON = shape("M1,-9A9,9 0 1 0 8,4A8,8 0 0 1 1,-9Z", YELLOW, 1.5)
DROP = shape("M0,-7Q6,1 4.5,4Q0,9 -4.5,4Q-6,1 0,-7Z", "#AEE0F8", 1.4) + gleam("M-2,2Q-2,4 0,4.5", 1.3)
BUBBLE = flat(oval(0, 0, 4), WHITE, 0.85) + line(oval(0, 0, 4), BLUE, 1.2)
SPONGE = shape(box(-9, -1, 18, 10, 3), YELLOW) + at(shape(scallops(6, 3), WHITE, 1.1), -7, 7) + at(BUBBLE, 8, 7, 0, 0.7)
SPOON = tube("M0,2V-13", SAND, 2, 1.5) + shape(oval(0, -17, 4, 5.5), SAND, 1.6)
HAND_BELL = (tube("M0,3V-6", WOOD, 2.4, 1.4) + shape(oval(0, -21, 2.4), WOOD, 1.3)
             + form("M-9,-20Q-6,-17 -6,-12C-6,-3 6,-3 6,-12Q6,-17 9,-20Z", YELLOW, gleam("M-3,-16V-11", 1.5), 1.7, 1.5))
NEWSPAPER = at(shape(box(-10, -24, 21, 25, 1), CREAM, 1.6) + flat(box(-7, -21, 15, 3.5), RED)
               + flat(box(-7, -15, 7, 7), BLUE) + line("M2.5,-14h5M2.5,-11.5h5M2.5,-9h5M-7,-5h14", INK, 0.9), 3, 0, 12)
GOLD_STAR = form(star(15, 5, 0.55), YELLOW, gleam("M-6,-3L-3,-4L-1,-8", 1.6), 1.9, 2)
PURSE = (form("M-3,3C-14,10 -11,19 0,19C11,19 14,10 3,3L6,-2H-6Z", SAND, "", 1.8, 2)
         + shape(oval(0, 12, 3.8), YELLOW, 1.1) + line("M-3.5,3.5H3.5", RED, 2))


def pom_pom(color):
    return (shape(scallops(10, 8), color, 1.8) + line(scallops(6, 4), darker(color), 1.1)
            + flat(oval(-3, -4, 2), lighter(color, 0.7)))


def scatter(markup, *places):
    """Copies of `markup` at places given as x, y, angle and scale."""
    return "".join(at(markup, *place) for place in places)
