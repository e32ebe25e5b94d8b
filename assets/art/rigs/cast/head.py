"""A cat's head, drawn around its own centre: skull, ears, markings and face."""

from sketch import INK, WHITE, YELLOW, mix

from .pen import HEART, LINE, SIDES, at, clipped, flat, form, line, mirrored, oval, shape, star

BLUSH = "#FF8F8F"
EAR_PINK = "#F8AFA8"
NOSE = "#EE7B78"
PUPIL = "#38241E"
EYE_X, EYE_Y = 14.5, 3
FACE_SHIFT = 9

SKULL = "M0,-27C19,-27 31,-18 33.5,-2C37,16 24,25 0,25C-24,25 -37,16 -33.5,-2C-31,-18 -19,-27 0,-27Z"
FLUFFY_SKULL = ("M0,-27C19,-27 30,-18 33,-3Q35,2 39,5L35,8Q36,11 38,14L31,16Q24,25 0,25"
                "Q-24,25 -31,16L-38,14Q-36,11 -35,8L-39,5Q-35,2 -33,-3C-30,-18 -19,-27 0,-27Z")

# The outer and the inner ear, upright on their base.
EARS = {
    "pointed": ("M-13,7Q-11,-9 -3,-17Q0,-19.5 3,-17Q10,-8 11,8Z", "M-6,0Q-4,-8 0,-12Q5,-7 6,1Q0,-2 -6,0Z"),
    "tall": ("M-13,7Q-11,-13 -2,-23Q0,-25 2,-23Q11,-12 11,8Z", "M-6,0Q-5,-11 0,-17Q6,-9 6,1Q0,-2 -6,0Z"),
    "round": ("M-12,7C-15,-19 14,-19 11,8Z", "M-6,-1C-6,-10 6,-10 6,0Q0,-3 -6,-1Z"),
    "tufted": ("M-13,7Q-11,-8 -4,-16L-4,-22L-1,-19L2,-25L4,-15Q10,-7 11,8Z",
               "M-6,0Q-4,-8 0,-12Q5,-7 6,1L2,-3L0,0L-2,-3Z"),
    "folded": ("M-13,6Q-11,-11 2,-10Q13,-9 12,8Z", None),
}
EAR_FLAP = "M-7,-6Q3,-14 12,-5Q14,2 9,7Q-1,4 -7,-6Z"

BROW_STRIPES = ("M-2.6,-30L-1.6,-14Q0,-11 1.6,-14L2.6,-30ZM-12,-30L-9,-17Q-7,-15 -6.5,-18L-6.5,-30Z"
                "M12,-30L9,-17Q7,-15 6.5,-18L6.5,-30Z")
CHEEK_STRIPES = "M46,-8L28,-5Q26,-3.5 28,-2.5L46,-1ZM46,1L30,2Q28,3.5 30,4.5L46,7Z"
NAPE_STRIPES = "M-15,-6Q0,-12 15,-6Q0,-4 -15,-6ZM-12,3Q0,-3 12,3Q0,5 -12,3ZM-8,11Q0,6 8,11Q0,13 -8,11Z"
LEFT_PATCH = "M-50,-35H-4C0,-14 -4,2 -12,9Q-26,16 -50,6Z"
RIGHT_PATCH = "M50,-35H5C4,-18 16,-6 50,-5Z"
SPOTS = "".join(oval(*spot) for spot in ((-9, -19, 3, 2.4), (2, -14, 2.4, 2), (9, -21, 3, 2.2), (-26, -6, 3, 2.4),
                                         (27, -7, 3, 2.5), (-17, -12, 2, 1.7), (17, -13, 2.2, 1.8)))

# What each marking paints on the face and on the back of the head.
MARKINGS = {
    "tabby": (BROW_STRIPES, BROW_STRIPES + NAPE_STRIPES),
    "muzzle": ("M0,4C7,4 9,9 20,11Q30,14 26,30H-26Q-30,14 -20,11C-9,9 -7,4 0,4Z", ""),
    "blaze": ("M0,-17C4,-6 6,8 20,10Q40,12 46,30H-46Q-40,12 -20,10C-6,8 -4,-6 0,-17Z", ""),
    "mask": ("M0,-11C14,-11 25,-4 24,7C23,17 10,22 0,22C-10,22 -23,17 -24,7C-25,-4 -14,-11 0,-11Z", ""),
    "left patch": (LEFT_PATCH, LEFT_PATCH),
    "right patch": (RIGHT_PATCH, RIGHT_PATCH),
    "parting": ("M-50,-35H50V0Q10,0 0,-20Q-10,0 -50,0Z", "M-50,-35H50V0Q0,22 -50,0Z"),
    "spots": (SPOTS, SPOTS + oval(-8, 4, 4, 3) + oval(10, 8, 3, 2.5)),
    "brows": (oval(-13, -8, 3.8, 2.4) + oval(13, -8, 3.8, 2.4), ""),
    "freckles": ("".join(oval(side * x, y, 0.9) for side in SIDES for x, y in ((20, 11), (24, 10), (23, 14))), ""),
}

MUZZLE = "M-6.5,11.5Q-3.5,15.5 0,11Q3.5,15.5 6.5,11.5"
OPEN_MOUTHS = {
    "talk": "M-3.6,13Q-1,13 0,11Q1,13 3.6,13C3.6,19.5 -3.6,19.5 -3.6,13Z",
    "laugh": "M-5.6,12.6Q-2,14 0,11Q2,14 5.6,12.6C6,24 -6,24 -5.6,12.6Z",
    "yawn": oval(0, 16.5, 6, 6.4),
    "oh": oval(0, 15.5, 2.8, 3.2),
}


def _open_eye(look, side):
    if look.iris:
        eye = shape(oval(0, 0, 5.4, 6), look.iris, 1.3) + flat(oval(0, -0.2, 3.2, 4.5), PUPIL)
    else:
        eye = flat(oval(0, 0, 4.7, 5.6), PUPIL) + flat("M-3,2Q0,4 3,2Q2,4.6 0,4.6Q-2,4.6 -3,2Z", "#9A6444")
    lashes = at(line("M3.5,-3.5L7,-5.5M4.5,-1.2L7.6,-2"), scale=side) if look.lashes else ""
    return eye + lashes + flat(oval(-1.4, -2.2, 1.9) + oval(2, 1.6, 0.9), WHITE)


def _eye(look, kind, side):
    if kind == "wink":
        kind = "open" if side < 0 else "squeezed"
    # A shut eye is only a line, which would vanish in dark fur.
    lid = "#F3E6D8" if int(look.fur[3:5], 16) < 0x68 else INK
    if kind in ("open", "worried"):
        brow = at(line("M-4,-10.5Q0,-8 4,-8"), scale=side) if kind == "worried" else ""
        return _open_eye(look, side) + brow
    if kind == "drowsy":
        droop = f"M{-5 * side},-2.5Q0,-3.5 {5.5 * side},0"
        return clipped(f"{droop}V9H{-6 * side}Z", _open_eye(look, side)) + line(droop, lid, 2)
    if kind == "hearts":
        return at(shape(HEART, "#F2506B", 1.6) + flat(oval(-4, -4, 1.8), WHITE), scale=0.78)
    if kind == "stars":
        return flat(oval(0, 0, 5.6, 6.2), PUPIL) + flat(star(5, 4, 0.4), YELLOW)
    shut = {"happy": "M-5,2Q0,-5.5 5,2", "shut": "M-5,0.5Q0,5.5 5,0.5", "squeezed": "M4,-3.5L-4,0.5L4,3.5"}
    return at(line(shut[kind], lid, 2.2), scale=side)


def _mouth(kind):
    if kind == "wobbly":
        return line("M0,9V12M-6,15Q-4,12 -2,14.5Q0,17 2,14.5Q4,12 6,15")
    if kind == "smile":
        return line("M0,9V11" + MUZZLE)
    path = OPEN_MOUTHS[kind]
    inside = flat(path, "#8E3A38") + clipped(path, flat(oval(0, 17.5 if kind == "talk" else 20.5, 5, 3.4), "#FF9A98"))
    return inside + line(path) + (line("M0,9V11" + MUZZLE) if kind in ("talk", "laugh") else "")


def _face(look, view, pose):
    parts = []
    for side in SIDES:
        far = side == view.turn
        parts.append(flat(oval(side * (19 if far else 22.5), 11.5, 4 if far else 5.4, 3.3), BLUSH, 0.55))
        parts.append(at(_eye(look, pose.eyes or look.eyes, side), side * (EYE_X - 2 * far), EYE_Y))
    snout = _mouth(pose.mouth) + shape("M-2.6,6.6Q0,5.6 2.6,6.6Q2,9 0,9.4Q-2,9 -2.6,6.6Z", NOSE, 1)
    return at("".join(parts) + at(snout, view.turn), view.turn * FACE_SHIFT)


def _whiskers(view):
    pair = line("M30,9L40,7.5M29.5,13L38.5,15", INK, 1.2)
    return "".join(at(pair, view.turn * (1 if side == view.turn else 7), scale=side) for side in SIDES)


def _markings(look, view):
    paint = ""
    for name, color in look.marks:
        paint += flat(MARKINGS[name][view.back], color)
        if name == "tabby":
            paint += mirrored(flat(CHEEK_STRIPES, color))
    return at(paint, view.turn * FACE_SHIFT, scale=-1 if view.back else 1)


def draw_head(look, view, pose):
    outer, inner = EARS[look.ears]
    colors = (look.ear_colors or (look.fur, look.fur))[::-1 if view.back else 1]
    skull = FLUFFY_SKULL if look.fluffy else SKULL

    def ears(draw):
        return "".join(at(draw(color), side * 20.5 + view.turn * (0 if side == view.turn else 4), -19,
                          side * (24 + flick), side) for side, flick, color in zip(SIDES, pose.ears, colors))

    # Skull and ears share one outline, so the ink goes down first and the fur over it.
    rim = 2 * LINE - 0.4
    parts = [ears(lambda _: line(outer, INK, rim)), line(skull, INK, rim), ears(lambda color: flat(outer, color)),
             form(skull, look.fur, _markings(look, view), width=0, depth=3.5)]
    if not inner:
        parts.append(ears(lambda color: shape(EAR_FLAP, mix(color, INK, 0.1))))
    elif not view.back:
        parts.append(ears(lambda _: at(flat(inner, EAR_PINK), y=-2)))
    parts.append(line("M-27,-9Q-25,-14 -20,-17", WHITE, 2.4, 0.3))
    if not view.back:
        parts += [_face(look, view, pose), _whiskers(view)]
        if look.eyewear:
            draw, *colors = look.eyewear
            parts.append(at(draw(*colors), view.turn * (FACE_SHIFT - 1), EYE_Y, scale=0.93 if view.turn else 1))
    if look.hat:
        draw, *colors = look.hat
        parts.append(at(draw(view, *colors), view.turn * 2, scale=-1 if view.back else 1))
    return "".join(parts)
