"""Hats and eyewear, in the head's coordinates. The crown of the head is at y -27 and a hat may reach y -51."""

from sketch import CREAM, GREEN, INK, RED, WHITE, YELLOW

from .pen import (HEART, at, box, darker, flat, form, gleam, lighter, line, mirrored, oval, scallops, shape, star,
                  tube)

DOME = "M-21,-18C-22,-43 22,-43 21,-18Q0,-23 -21,-18Z"
HAT_LINE = 2.3


def _felt(path, color, inside=""):
    return form(path, color, inside, HAT_LINE, 2.5)


def _badge(view, markup, y):
    """Something pinned to the front of a hat, which turns with the face."""
    return "" if view.back else at(markup, view.turn * 6, y)


def _peak(view, color):
    if view.back:
        return shape("M-5,-21C-5,-28 5,-28 5,-21Z", darker(color), 1.5)
    if view.turn:
        return at(shape("M-2,-21Q20,-27 36,-17Q37,-13 30,-13Q12,-14 -2,-21Z", color), scale=view.turn)
    return shape("M-21,-18Q0,-27 21,-18Q22,-13 15,-13Q0,-17 -15,-13Q-22,-13 -21,-18Z", color)


def blossom(color):
    return shape(scallops(5, 4.6), color, 1.5) + shape(oval(0, 0, 2.2), YELLOW, 1)


def ribbon(color):
    loop = shape("M0,0C6,-10 14,-9 13,0C14,9 6,9 0,0Z", color) + line("M4,0L8,-1", darker(color, 0.45), 1.2)
    return mirrored(loop) + shape(oval(0, 0, 3.2, 3.6), lighter(color, 0.25))


def toque(view, band):
    puff = "M-12,-28C-25,-30 -23,-47 -10,-44C-7,-53 7,-53 10,-44C23,-47 25,-30 12,-28Z"
    pleats = line("M-6,-30L-7.5,-37M0,-30V-39M6,-30L7.5,-37", "#DCCFC8")
    return _felt(puff, WHITE, pleats) + _felt("M-13,-29Q0,-32 13,-29L13.5,-21Q0,-24 -13.5,-21Z", WHITE,
                                              line("M-14,-25Q0,-28 14,-25", band, 2))


def straw_hat(view, color, band):
    weave = line("M-26,-21l3,2M-16,-18l2,2M-3,-17v2M10,-17l-1,2M23,-20l-2,2", darker(color, 0.3), 1)
    crown = _felt("M-16,-25C-17,-46 17,-46 16,-25Q0,-19 -16,-25Z", color, line("M-17,-27Q0,-21 17,-27", band, 5.5))
    return at(_felt(oval(0, -23, 33, 8.5), color, weave) + crown + gleam("M-9,-34Q-7,-37 -3,-38"), angle=-4)


def cap(view, color, peak):
    panel = _badge(view, flat(oval(0, 0, 11, 12), CREAM) + at(flat(star(4.5), peak), y=-5), -23)
    return shape(oval(0, -37.5, 3, 2), peak, 1.5) + _felt(DOME, color, panel) + _peak(view, peak)


def captain_cap(view, color, top):
    crown = _felt("M-18,-24C-34,-34 -14,-41 0,-41C14,-41 34,-34 18,-24Z", top)
    return (crown + shape("M-19,-27Q0,-31 19,-27V-19Q0,-23 -19,-19Z", color) + ("" if view.back else _peak(view, color))
            + _badge(view, shape(star(5), YELLOW, 1.2), -32))


def hard_hat(view, color):
    lamp = _badge(view, shape(oval(0, 0, 5), "#9AA3B0", 1.6) + flat(oval(0, 0, 3), CREAM), -29)
    return (_felt(DOME, color, gleam("M-15,-26Q-13,-31 -9,-33")) + shape(box(-4, -39, 8, 18, 3), color, 1.6)
            + tube("M-23,-18Q0,-24 23,-18", color, 3, 2) + lamp)


def beret(view, color):
    return at(tube("M1,-38L3,-43", color, 1.6, 1.8) + _felt("M-19,-22C-35,-28 -15,-40 2,-38C22,-38 30,-24 16,-21"
              "Q0,-25 -19,-22Z", color, gleam("M-16,-30Q-11,-34 -4,-34")), 2, 1, -9)


def beanie(view, color, trim):
    knit = line("M-22,-28l5,-3 5,3 6,-4 6,4 6,-4 6,4 5,-3 5,3", trim, 1.8)
    return (at(shape(scallops(8, 5), trim), y=-41) + _felt(DOME, color, knit) + tube("M-20,-19Q0,-25 20,-19", trim, 5)
            + line("M-14,-22v3M-7,-23v3M0,-23.5v3M7,-23v3M14,-22v3", darker(trim), 1))


def top_hat(view, color, band):
    crown = _felt("M-12,-25L-15,-46Q0,-51 15,-46L12,-25Q0,-21 -12,-25Z", color,
                  line("M-14,-28Q0,-24 14,-28", band, 6) + gleam("M-9,-43L-8,-35"))
    return at(_felt(oval(0, -24, 22, 5.5), color) + crown, -2, angle=6)


def fedora(view, color, band):
    crown = _felt("M-16,-24L-13,-40Q-8,-44 0,-39Q8,-44 13,-40L16,-24Q0,-20 -16,-24Z", color,
                  line("M-17,-27Q0,-22 17,-27", band, 5))
    feather = shape("M12,-27Q10,-41 22,-45Q24,-33 12,-27Z", RED, 1.5)
    return at(_felt(oval(0, -22.5, 27, 6.5), color) + crown + feather, angle=-5)


def witch_hat(view, color, band):
    cone = _felt("M-16,-24Q-10,-40 -2,-47Q10,-53 22,-42Q13,-44 10,-40L16,-24Q0,-19 -16,-24Z", color,
                 line("M-17,-27Q0,-21 17,-27", band, 5) + at(flat(star(3.5), YELLOW), 0, -37))
    return _felt(oval(0, -22, 30, 7), color) + cone + at(shape(star(4.5), YELLOW, 1.3), 23, -39)


def party_hat(view, color, trim):
    cone = _felt("M-11,-23L0,-44L11,-23Q0,-19 -11,-23Z", color, line("M-12,-24L10,-31M-8,-33L8,-38", trim, 2.8))
    return at(cone + at(shape(scallops(6, 3), trim, 1.5), y=-45), angle=9)


def fez(view, color):
    return (_felt("M-13,-22L-10,-41Q0,-44 10,-41L13,-22Q0,-19 -13,-22Z", color, line("M-13,-25Q0,-22 13,-25", YELLOW))
            + tube("M0,-42Q14,-45 15,-35", YELLOW, 1, 1.2) + shape("M15,-37L19,-28H12Z", YELLOW, 1.4))


def mortarboard(view, color):
    return (_felt("M-14,-33H14V-21Q0,-25 -14,-21Z", color) + shape("M0,-43L26,-35L0,-28L-26,-35Z", lighter(color, 0.12))
            + line("M0,-36L19,-33V-26", YELLOW) + shape("M19,-28L22,-19H16Z", YELLOW, 1.3))


def paper_hat(view, color):
    return at(_felt("M-18,-20L-16,-33Q0,-36 2,-40Q10,-35 16,-33L18,-20Q0,-25 -18,-20Z", WHITE,
                    line("M-19,-25Q0,-30 19,-25", color, 3.5)), angle=-7)


def sailor_hat(view, color):
    return (_felt("M-14,-28C-13,-43 13,-43 14,-28Z", WHITE)
            + _felt("M-17,-20L-21,-31Q0,-36 21,-31L17,-20Q0,-24 -17,-20Z", WHITE,
                    line("M-21,-26Q0,-31 21,-26", color, 2.4)))


def tricorn(view, color):
    bones = line("M-5,0H4M-2,-3V3M1,-3V3", WHITE, 1.3) + flat("M3,-3.5L9,0L3,3.5ZM-4,0L-9,-3V3Z", WHITE)
    hat = "M-29,-22Q-28,-33 -17,-33Q0,-54 17,-33Q28,-33 29,-22Q0,-15 -29,-22Z"
    return _felt(hat, color, line(hat, YELLOW, 5.5)) + _badge(view, bones, -30)


def frog_hat(view, color):
    eye = shape(oval(11, -37, 6.5), color) + ("" if view.back else flat(oval(11, -37.5, 4), WHITE)
                                              + flat(oval(10.5, -37.5, 2.2), INK))
    return (_felt(DOME, color) + mirrored(eye) + _badge(view, line("M-5,0Q0,4 5,0"), -29)
            + _felt("M-20,-23Q0,-28 20,-23L28,-14Q0,-21 -28,-14Z", color))


def berry_hat(view, color):
    seeds = "".join(flat(oval(x, y, 1, 1.5), CREAM) for x, y in ((-14, -25), (-7, -28), (1, -25), (8, -28), (15, -24)))
    leaves = shape("M0,-39L-12,-38L-8,-35L-10,-31L-3,-34L0,-30L3,-34L10,-31L8,-35L12,-38Z", GREEN, 1.6)
    return _felt(DOME, color, seeds) + tube("M0,-38Q0,-43 4,-45", GREEN, 1.6, 1.5) + leaves


def mushroom_hat(view, color):
    dots = flat(oval(-14, -30, 5, 4) + oval(3, -37, 5, 3.5) + oval(16, -27, 4.5, 3.5) + oval(0, -25, 3, 2.2), CREAM)
    dome = "M-28,-21C-28,-49 28,-49 28,-21Q27,-16 18,-18Q0,-21 -18,-18Q-27,-16 -28,-21Z"
    return at(_felt(dome, color, dots), y=-6, angle=5, scale=0.8)


def kerchief(view, color):
    places = ((-18, -18), (-10, -24), (-2, -20), (4, -26), (11, -21), (20, -17))
    dots = flat("".join(oval(x, y, 1.5) for x, y in places), WHITE)
    knot = shape("M27,-13Q36,-23 40,-15Q35,-10 27,-13Q39,-11 37,-3Q29,-4 27,-13Z", color, 1.8)
    # From behind, the scarf's corner hangs down over the back of the head.
    flap = _felt("M-25,-15Q0,-21 25,-15L5,6Q0,10 -5,6Z", color,
                 flat(oval(-8, -9, 1.5) + oval(8, -9, 1.5) + oval(0, -1, 1.5), WHITE)) if view.back else ""
    return knot + flap + _felt("M-29,-11C-24,-36 24,-36 29,-11Q0,-22 -29,-11Z", color, dots)


def headband(view, color):
    return (shape("M30,-11L42,-17L41,-10L34,-9L42,-4L37,0Z", color, 1.8)
            + _felt("M-31,-16Q0,-23 31,-16L34,-8Q0,-15 -34,-8Z", color, line("M-34,-12Q0,-19 34,-12", WHITE, 1.6)))


def headphones(view, color):
    cup = shape(box(29, -9, 10, 21, 5), color, HAT_LINE) + gleam("M35,-4V4")
    return tube("M-33,-6C-32,-37 32,-37 33,-6", lighter(color, 0.6), 3, 2) + mirrored(cup)


def goggles(view, color):
    lens = shape(oval(8.5, 0, 7.5, 6.5), YELLOW) + shape(oval(8.5, 0, 4.6, 3.8), "#BFE8F5", 1.2)
    return tube("M-29,-13Q0,-25 29,-13", color, 4, 1.8) + _badge(view, mirrored(lens), -20)


def bow(view, color):
    return at(ribbon(color), 0, -29, -6, 1.15)


def flower(view, color):
    return at(shape("M0,0Q-10,-9 -15,-1Q-8,5 0,0Z", GREEN, 1.3) + blossom(color), -19, -20, -20, 1.3)


def garland(view, first, second):
    places = ((-22, -17), (22, -17), (-11, -22), (11, -22), (0, -24))
    return tube("M-29,-12Q0,-32 29,-12", GREEN, 2.5, 1.4) + "".join(
        at(blossom(second if abs(x) == 11 else first), x, y, x * 3, 0.9) for x, y in places)


def sprout(view, color):
    return tube("M0,-27V-35", color, 1.5, 1.6) + mirrored(shape("M0,-35Q2,-46 14,-43Q12,-33 0,-35Z", color, 1.8))


def tiara(view, gem):
    points = "".join(shape(oval(x, y, 2.2), WHITE, 1.3) for x, y in ((-14, -37), (0, -43), (14, -37)))
    return (_felt("M-12,-23L-14,-36L-6,-31L0,-42L6,-31L14,-36L12,-23Q0,-26 -12,-23Z", YELLOW) + points
            + ("" if view.back else at(shape(HEART, gem, 2.4), y=-30, scale=0.42)))


def spectacles(color):
    lens = line(oval(14.5, 0, 9) + "M23.5,-1L29,-3", color, 1.9)
    return mirrored(lens) + line("M-5.5,-1Q0,-4 5.5,-1", color, 1.9)


def sunglasses(color):
    lens = shape("M5,-6H25Q26,8 15,8Q5,8 5,-6Z", color, 1.8)
    return line("M-29,-5H29", INK, 2.2) + mirrored(lens) + gleam("M-19,3L-13,-3M11,3L17,-3", 2)


def eye_patch(color):
    return line("M-6,-21L31,5", color, 1.8) + shape("M7,-6H22Q23,8 14.5,8Q6,8 7,-6Z", color, 1.5)


def moustache(color):
    return mirrored(shape("M0,7C5,3 8,10 15,6C14,14 4,14 0,9Z", color, 1.3))


def monocle(color):
    return (moustache(WHITE) + tube(oval(14.5, 0, 8.5), color, 1.5, 0.8)
            + line("M22,5Q28,16 20,24", darker(color), 1.2))
