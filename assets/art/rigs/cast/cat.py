"""The cat rig: a look, a facing and a pose make one frame of FRAME x FRAME with the feet on y GROUND."""

from functools import lru_cache

from sketch import INK

from .head import draw_head
from .pen import SIDES, at, darker, flat, form, ground_shadow, line, oval, shape, tube

FRAME = 120
GROUND = 53
HEAD_Y = -3

TORSO = "M-13,16C-18,23 -21,34 -19.5,41Q-18,48 -9,48H9Q18,48 19.5,41C21,34 18,23 13,16Z"
CURLED_TORSO = "M-28,52C-34,30 0,17 20,19C42,21 48,40 42,48Q39,53 30,53Z"
CAPE = "M-14,19Q-25,32 -26,46Q0,53 26,46Q25,32 14,19Z"


def _tail(look, path="M0,0C11,2 19,-3 18,-12Q17,-18 21,-21"):
    color = look.tail_color or look.fur
    if look.tail == "bob":
        return shape(oval(5, -2, 7), color, 2.3)
    if look.tail == "bushy":
        return form("M-2,2C14,8 28,-2 26,-15Q25,-23 19,-27Q19,-22 14,-19C8,-14 12,-6 -2,-5Z", color,
                    flat("M8,-20L15,-14L18,-17L22,-12L30,-16V-30H8Z", look.paws or darker(color)), 2.3, 2)
    if look.tail == "plain":
        return tube(path, color, 6.5)
    dashes = "4 4.5" if look.tail == "ringed" else "0 29 20"
    cap = "butt" if look.tail == "ringed" else "round"
    return tube(path, look.fur, 6.5) + (f'<g stroke-dasharray="{dashes}" stroke-linecap="{cap}">'
                                        f'{line(path, color, 6.5)}</g>')


def _placed_tail(look, view, pose):
    if view.back:
        return at(_tail(look), 2, 41, pose.tail + 28, 0.9)
    side = -view.turn or 1
    return at(_tail(look), side * 16 * look.girth, 42, side * (pose.tail + 8), side)


def _foot(look, view, pose, side):
    step = side * pose.stride
    if view.turn:
        x, y, angle = view.turn * (2 + side * 6 * (1 - abs(step)) + step * 10), 49.5 - abs(step), -view.turn * step * 24
    else:
        x, y, angle = side * 9.5, 49 - step * 2.4, 0
    toes = "" if view.back else at(line("M-2,1.5V4M2,1.5V4", width=1.1), view.turn * 2.5)
    return at(shape(oval(0, 0, 7.5, 5), look.paws or look.fur, 2.3) + toes, x, y, angle)


def _arm(look, outfit, view, pose, side):
    index = side > 0
    swing = side * pose.stride
    if not view.turn:
        shoulder, hanging = (side * 14 * look.girth, 27), (side * (21 * look.girth - swing), 36 + swing * 2.5)
    elif side == view.turn:
        shoulder, hanging = (side * 10, 27), (side * (16 + 5 * pose.stride), 36)
    else:
        shoulder, hanging = (side * 7, 28), (side * (8 + 8 * pose.stride), 38 - 2 * abs(swing))
    (x0, y0), (x, y) = shoulder, pose.paws[index] or hanging
    # A reaching arm sags at the elbow and thickens, or it would look like a stick.
    sag, plump = (4, 1.5) if pose.paws[index] else (0, 0)
    arm = tube(f"M{x0:g},{y0 + sag / 2:g}Q{(x0 + x) / 2 + side * sag:g},{(y0 + y) / 2 + sag:g} {x:g},{y:g}",
               outfit.sleeve or look.fur, 7 + plump, 2)
    return arm + shape(oval(x, y, 4.7 + plump / 2), look.paws or look.fur) + at(pose.holding[index], x, y)


def _torso(look, outfit, view):
    details = outfit.back if view.back else at(outfit.front, view.turn * 6)
    torso = form(TORSO, outfit.cloth, outfit.pattern + details + flat(oval(0, 20, 22, 6), INK, 0.15))
    cape = form(CAPE, outfit.cape) if outfit.cape else ""
    layers = torso + cape if view.back else at(cape, -view.turn * 4) + torso + outfit.skirt
    if view.back and not cape:
        layers += outfit.skirt
    return at(layers, scale=look.girth * (0.9 if view.turn else 1), scale_y=1)


def _standing(look, outfit, view, pose):
    behind, beside, raised = "", "", ""
    for side in SIDES:
        arm = _arm(look, outfit, view, pose, side)
        if view.back or side == view.turn:
            behind += arm
        elif pose.paws[side > 0]:
            raised += arm
        else:
            beside += arm
    tail = _placed_tail(look, view, pose)
    neckwear = look.neckwear[0](view, *look.neckwear[1:]) if look.neckwear else ""
    head = at(at(draw_head(look, view, pose), y=-20), view.turn, HEAD_Y + 20 + pose.nod, pose.tilt)
    feet = "".join(_foot(look, view, pose, side) for side in SIDES)
    return (("" if view.back else tail) + behind + feet + _torso(look, outfit, view) + beside + neckwear + head
            + (tail if view.back else "") + raised)


def _curled_up(look, outfit, view, pose):
    haunch = shape(oval(36, 43, 15, 16), look.fur)
    paws = "".join(shape(oval(x, 50, 7, 4.5), look.paws or look.fur) for x in (-28, -2))
    return (form(CURLED_TORSO, outfit.cloth, haunch) + at(_tail(look, "M0,0C5,9 -8,11 -24,9"), 42, 42, pose.tail / 4)
            + at(draw_head(look, view, pose), -13, 24 + pose.nod, pose.tilt, 0.95) + paws)


@lru_cache(maxsize=None)
def draw_cat(look, view, pose):
    outfit = look.outfit[0](*look.outfit[1:])
    figure = (_curled_up if pose.lying else _standing)(look, outfit, view, pose)
    figure = at(at(figure, y=-GROUND), 0, GROUND - pose.lift, pose.lean, pose.size / pose.stretch ** 0.6,
                pose.size * pose.stretch)
    shadow = ground_shadow(0, GROUND, (48 if pose.lying else 26 - pose.lift / 2) * pose.size, 5 * pose.size)
    return shadow + figure + pose.extras
