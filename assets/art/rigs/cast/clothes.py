"""Outfits and neckwear, in the frame's coordinates. The chest shows from y 22 to 48 and is 40 wide."""

from dataclasses import dataclass

from sketch import CREAM, INK, RED, WHITE, WOOD, YELLOW

from .hats import ribbon
from .pen import at, box, darker, flat, form, lighter, line, mirrored, oval, shape, star, tube

SKIRT = "M-17,33Q0,37 17,33L25,45Q19,50 13,47.5Q7,52 0,48.5Q-7,52 -13,47.5Q-19,50 -25,45Z"
HEM = "M-30,42H30V52H-30Z"


@dataclass(frozen=True)
class Outfit:
    """A garment as the rig needs it. `front` turns with the cat and `back` replaces it from behind."""

    cloth: str
    sleeve: str = None
    pattern: str = ""
    front: str = ""
    back: str = ""
    skirt: str = ""
    cape: str = None


def _buttons(color, x=0, rows=(31, 37)):
    return "".join(shape(oval(x, y, 1.4), color, 0.8) for y in rows)


def _dots(color, places):
    return flat("".join(oval(x, y, 1.6) for x, y in places), color)


def _trousers(color):
    return shape(HEM, color, 1.5)


def stripes(color, stripe):
    return Outfit(color, color, line("M-24,27Q0,32 24,27M-24,34Q0,39 24,34M-24,41Q0,46 24,41", stripe, 3.2))


def plaid(color, trousers):
    checks = line("M-13,18V44M-4,18V44M5,18V44M14,18V44M-24,28H24M-24,36H24", INK, 3.4, 0.25)
    return Outfit(color, color, checks + _trousers(trousers), _buttons(CREAM))


def sweater(color, knit):
    zigzag = line("M-24,35l4,-4 4,4 4,-4 4,4 4,-4 4,4 4,-4 4,4 4,-4 4,4 4,-4", knit, 2)
    stitches = _dots(knit, ((x, 39) for x in range(-16, 17, 8)))
    return Outfit(color, color, zigzag + stitches + line("M-24,46H24", knit, 5))


def apron(shirt, color):
    bib = shape("M-8,24H8L9,32L14,34V44Q0,48 -14,44V34L-9,32Z", color, 1.5)
    pocket = shape("M-5,36H5Q5,42.5 0,42.5Q-5,42.5 -5,36Z", lighter(shirt, 0.35), 1.2)
    return Outfit(shirt, shirt, tube("M-24,34H24", color, 2, 1), bib + pocket, at(ribbon(color), y=33, scale=0.6))


def overalls(shirt, color):
    straps = mirrored(tube("M8,20L7,33", color, 2.6, 1.1))
    bib = shape(box(-10, 30, 20, 12, 2), color, 1.4) + flat(box(-12, 39, 24, 6), color)
    return Outfit(shirt, shirt, shape("M-30,38H30V52H-30Z", color, 1.5),
                  straps + bib + mirrored(_buttons(YELLOW, 6.5, (33,))) + line("M-3.5,37V41H3.5V37Z", INK, 1),
                  tube("M-9,21L7,38M9,21L-7,38", color, 2.6, 1.1))


def suit(color, shirt):
    lapels = shape("M-9,20L0,39L9,20Z", shirt, 1.3) + mirrored(shape("M9,21L12,29L0,39Z", lighter(color, 0.2), 1.2))
    return Outfit(color, color, "", lapels + line("M0,39V48") + _buttons(YELLOW, 3, (42,)), line("M0,38V48"))


def waistcoat(color, shirt):
    return Outfit(color, shirt, _trousers(darker(color, 0.5)),
                  shape("M-9,20L0,34L9,20Z", shirt, 1.3) + _buttons(YELLOW, 0, (36.5, 40.5)), line("M-7,37H7"))


def coat(color, buttons):
    return Outfit(color, color, "", line("M0,22V48M-15,40h5M10,40h5") + mirrored(_buttons(buttons, 4.5, (31, 37, 43))),
                  shape(box(-9, 33, 18, 4, 1), darker(color), 1.2))


def hoodie(color):
    pouch = shape("M-7,37H7L11,44H-11Z", lighter(color, 0.3), 1.2)
    return Outfit(color, color, "", pouch + line("M-4,24V32M4,24V33", WHITE),
                  shape("M-14,20Q-13,35 0,36Q13,35 14,20Z", lighter(color, 0.3), 1.6))


def jersey(color, trim):
    emblem = at(shape(star(5.5), trim, 1), y=33)
    return Outfit(color, None, _trousers(trim), emblem, emblem)


def dress(color, trim):
    dots = _dots(trim, ((-16, 42), (-8, 44), (0, 41), (8, 44), (16, 42)))
    return Outfit(color, color, "", mirrored(shape("M0,23Q2,31 8,29Q13,27 11,21Z", trim, 1.3)),
                  skirt=form(SKIRT, color, dots, 2.2, 2) + line("M-16,34.5Q0,38.5 16,34.5", trim, 2))


def cheer_dress(color, trim):
    pleats = line("M-11,37L-14,48M0,38V49M11,37L14,48", color, 4)
    return Outfit(color, None, "", line("M-9,25L0,32L9,25", trim, 2.4), skirt=form(SKIRT, trim, pleats, 2.2, 2))


def sailor(color):
    return Outfit(WHITE, WHITE, _trousers(color), mirrored(shape("M0,34L16,25L13,19L6,21Z", color, 1.3))
                  + shape("M0,32L-4,39H4Z", RED, 1.2),
                  shape(box(-12, 18, 24, 15, 1), color, 1.4) + line("M-9,22V30H9V22", WHITE, 1.1))


def robe(color, sash):
    petals = _dots(lighter(color, 0.7), ((-12, 29), (13, 30), (-10, 45), (3, 44), (14, 44)))
    return Outfit(color, color, petals + shape(box(-30, 34, 60, 7), sash, 1.3),
                  tube("M-8,22L0,31M8,22L-2,33", CREAM, 2, 0.9) + line("M-24,37.5H24", CREAM, 1.1),
                  at(ribbon(sash), y=35, scale=0.85))


def cloak(color, tunic):
    belt = shape(box(-30, 37, 60, 4), WOOD, 1.1)
    return Outfit(tunic, color, belt, shape(box(-3, 36, 6, 6, 1), YELLOW, 1.1), cape=color)


def scarf(view, color):
    end = at(shape(box(-3.5, 0, 7, 15, 2), color, 1.8) + line("M-2.5,8h5M-2.5,11h5", CREAM, 1.2),
             -9 if view.back else 8 - 14 * view.turn, 25, -8)
    return end + tube("M-15,21.5Q0,28 15,21.5", color, 4.6, 1.9)


def neckerchief(view, color):
    if view.back:
        return tube("M-14,22Q0,27 14,22", color, 2.6, 1.6)
    ends = mirrored(shape("M0,26Q8,25 9,33Q2,33 0,26Z", color, 1.5)) + shape(oval(0, 26, 2.6), color, 1.5)
    return tube("M-14,22Q0,27 14,22", color, 2.6, 1.6) + at(ends, view.turn * 6)


def bow_tie(view, color):
    return "" if view.back else at(ribbon(color), view.turn * 6, 26, scale=0.62)


def necktie(view, color):
    return "" if view.back else at(shape("M-2.5,24H2.5L1.5,27L3.5,35L0,39L-3.5,35L-1.5,27Z", color, 1.2), view.turn * 6)


def bell(view, color):
    charm = shape(oval(0, 0, 4.2), YELLOW, 1.5) + line("M-3.5,-0.5H3.5M0,1.5V3.5", INK, 1)
    return tube("M-14,22Q0,27 14,22", color, 2.6, 1.6) + ("" if view.back else at(charm, view.turn * 6, 29))


def pearls(view, color):
    return "".join(shape(oval(x, 27 - x * x / 45, 2.3), color, 1) for x in (-13, 13, -9, 9, -4.5, 4.5, 0))


def camera(view, color):
    if view.back:
        return ""
    body = shape(box(-8, 30, 16, 11, 2), color, 1.5) + shape(oval(0, 35.5, 3.4), "#BFE8F5", 1.5)
    return at(line("M-9,23L-6,31M9,23L6,31") + body, view.turn * 6)
