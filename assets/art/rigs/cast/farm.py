"""The cow and the chicken with their young. Both face right, and stand on the origin."""

from dataclasses import dataclass

from sketch import GREEN, INK, ORANGE, RED, WHITE, YELLOW

from .head import BLUSH, PUPIL
from .pen import at, box, darker, flat, form, gleam, ground_shadow, line, mirrored, oval, shape, tube

MUZZLE_PINK = "#FAB9B2"
HOOF = "#7C5B4C"
HORN = "#FBE3AE"
COW_BODY = "M-22,-62H8C28,-62 32,-48 32,-38C32,-22 24,-15 8,-15H-24C-42,-15 -47,-26 -47,-39C-47,-54 -38,-62 -22,-62Z"
HEN_TAIL = "M-12,-28C-14,-42 -24,-42 -23,-34C-31,-37 -32,-28 -26,-26C-32,-22 -26,-16 -16,-16Z"


@dataclass(frozen=True)
class Coat:
    color: str
    marks: str
    young: bool = False


@dataclass(frozen=True)
class Stance:
    """One frame of an animal. `sit` and `stoop` run from 0 to 1, `stride` and `chew` from -1 to 1."""

    eyes: str = "open"
    sit: float = 0
    stoop: float = 0
    stride: float = 0
    bob: float = 0
    tail: float = 0
    chew: float = 0
    wing: float = 0
    looking_back: bool = False


def _eye(kind):
    if kind == "open":
        return flat(oval(0, 0, 3.5, 4.3), PUPIL) + flat(oval(-1, -1.6, 1.4) + oval(1.4, 1.4, 0.6), WHITE)
    return line("M-4,1.5Q0,-4 4,1.5" if kind == "happy" else "M-4,0Q0,4.5 4,0", INK, 2)


def _cow_head(coat, stance):
    ear = at(shape("M0,0C6,-10 18,-7 20,0C16,7 6,8 0,0Z", coat.marks, 2.4) + flat(oval(11, 0, 5, 2.6), MUZZLE_PINK),
             20, -11, 4 + stance.tail / 3 + 14 * stance.sit)
    horn = "" if coat.young else shape("M9,-21Q16,-25 15,-34Q25,-28 19,-16Z", HORN, 2.3)
    skull = form("M0,-24C18,-24 25,-13 26,3C27,18 16,24 0,24C-16,24 -27,18 -26,3C-25,-13 -18,-24 0,-24Z", coat.color,
                 flat("M-30,-28H-6C-2,-18 -14,-14 -16,-8Q-22,-2 -30,-4Z", coat.marks))
    forelock = shape("M-8,-21Q-9,-29 -2,-27Q2,-33 5,-27Q12,-28 9,-20Q6,-14 2,-18Q-3,-13 -8,-21Z", coat.marks, 2)
    eyes = at(mirrored(flat(oval(18, 3, 4, 2.6), BLUSH, 0.55)), 1) + "".join(
        at(_eye(stance.eyes), x, -4) for x in (-8, 14))
    grass = tube("M8,7L20,10M8,7L17,15", GREEN, 1.8, 1.1) if stance.chew else ""
    muzzle = (form(oval(0, 0, 20, 12), MUZZLE_PINK, gleam("M-13,-4Q-11,-7 -7,-8"), 2.4, 2.5) + grass
              + mirrored(flat(oval(7, -2.5, 1.8, 2.5), darker(MUZZLE_PINK, 0.65))) + line("M-5,4.5Q0,8.5 6,4.5"))
    return mirrored(ear + horn) + skull + forelock + eyes + at(muzzle, 4 + stance.chew, 15 + abs(stance.chew) / 2,
                                                               stance.chew * 3)


def _cow_leg(color, x, swing, sit):
    length = 24 - 13 * sit
    leg = form(box(-6, 0, 12, length, 4), color, shape(box(-9, length - 6, 18, 9), HOOF, 1.5), 2.5, 1.5)
    return at(leg, x, -length - sit * 3, swing * 18 - sit * 70)


def draw_cow(coat, stance):
    drop = 15 * stance.sit - stance.bob
    patches = flat("M-34,-66C-14,-70 -8,-52 -18,-46C-24,-42 -26,-48 -34,-46Q-46,-52 -34,-66Z"
                   "M-8,-30C-10,-42 6,-44 10,-34C16,-26 8,-14 -2,-16Q-10,-20 -8,-30Z"
                   + oval(-44, -30, 8, 7), coat.marks)
    body = form(COW_BODY, coat.color, patches, 2.8, 5)
    tail = at(tube("M0,0Q-9,3 -9,17", coat.color, 2.6, 2) + shape("M-9,13C-18,19 -13,27 -9,29C-4,26 -1,18 -9,13Z",
                                                                 coat.marks), -44, -50, stance.tail + 12 * stance.sit)
    udder = "" if coat.young or stance.sit else shape(oval(-14, -15, 8, 6), MUZZLE_PINK)
    far_legs = "".join(_cow_leg(darker(coat.color, 0.15), x, side * stance.stride, stance.sit)
                       for x, side in ((-23, 1), (21, -1)))
    near_legs = "".join(_cow_leg(coat.color, x, side * stance.stride, stance.sit) for x, side in ((-34, -1), (9, 1)))
    bell = (tube("M-17,18Q-4,32 12,24", RED, 4, 1.8) + shape("M-7,38Q-7,28 -1,28Q5,28 5,38Z", YELLOW)
            if stance.stoop < 0.5 else "")
    nap = 7 if stance.eyes == "asleep" else 0
    head = at(bell + _cow_head(coat, stance), 27 + 4 * stance.stoop, -63 + 33 * stance.stoop + nap,
              14 * stance.stoop + 2 * stance.stride + nap, 1.15 if coat.young else 1)
    trunk = at(tail + udder + body, y=drop)
    tucked_legs = "".join(at(form(box(0, 0, 25, 11, 5), coat.color, shape(box(18, -3, 12, 18), HOOF, 1.5), 2.4, 1.5),
                             x, -10) for x in (-36, 0))
    # Once the body is most of the way down, the legs are folded under it, or it would hover on nothing.
    legs_and_trunk = trunk + tucked_legs if stance.sit >= 0.7 else far_legs + near_legs + trunk
    return ground_shadow(-4, -1, 50, 7) + legs_and_trunk + at(head, y=drop)


def draw_chicken(coat, stance):
    legs = "".join(at(tube("M0,0V10H4.5", ORANGE, 1.8, 1.5), x, -13, side * stance.stride * 28)
                   for x, side in ((-5, 1), (4, -1))) if stance.sit < 0.7 else ""
    if coat.young:
        tail = shape("M-14,-24L-24,-30Q-25,-20 -16,-15Z", coat.color, 2.2)
        comb = line("M-1,-12Q-2,-18 -6,-18M1,-12Q2,-19 6,-19", INK, 1.8)
    else:
        tail = shape(HEN_TAIL, coat.marks, 2.3)
        comb = shape("M-7,-10C-13,-17 -6,-21 -3,-17C-3,-25 6,-24 5,-17C11,-20 13,-12 7,-9Z", RED)
    wattle = "" if coat.young else shape("M9,4C6,12 14,13 13,4Z", RED, 1.6)
    trunk, skull = oval(-2, -22, 19, 15), oval(0, 0, 13.5, 13)
    face = (flat(oval(-1, 5, 3.6, 2.3), BLUSH, 0.6) + at(_eye(stance.eyes), 4, -1.5, scale=0.78) + wattle
            + shape("M11,-2.5Q17,-2 20,1.5Q16,5 11,5Q9,1 11,-2.5Z", YELLOW, 1.7))

    def on_head(markup):
        return at(markup, 6 + 8 * stance.stoop + stance.stride, -37 + 17 * stance.stoop + 2 * stance.sit,
                  52 * stance.stoop, -1 if stance.looking_back else 1)

    wing = at(shape("M5,-4C7,7 -7,10 -15,-1Q-11,-1 -10,-3Q-3,-8 5,-4Z", coat.marks, 1.8), -2, -22, stance.wing)
    # Head and trunk share one outline, so the ink goes down first and the feathers over it.
    bird = (at(tail, angle=10 * stance.stoop + stance.tail / 3) + on_head(comb + line(skull, INK, 5))
            + line(trunk, INK, 5) + form(trunk, coat.color, width=0) + on_head(flat(skull, coat.color) + face) + wing)
    return ground_shadow(-1, -1, 19, 4) + legs + at(bird, y=6 * stance.sit - stance.bob - 1)
