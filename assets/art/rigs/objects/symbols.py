"""Marks and small things that icons, effects and pictures share. Each fits 80 x 80 around the origin."""

from objects.pen import (BROWN, GLASS, GOLD, STEEL, around, ball, box, cloud, dots, flat, gleam, line, mirrored, oval,
                         pale, put, rounded, scatter, shade, shape, solid, star, tube, twinkle)
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, SLATE, TEAL, WHITE, WOOD, YELLOW

HEART = "M0 30C-14 20-33 7-33-10C-33-30-8-34 0-16C8-34 33-30 33-10C33 7 14 20 0 30Z"
DROP = "M0-32C8-18 22-4 22 11A22 21 0 0 1-22 11C-22-4-8-18 0-32Z"
ARROW = rounded([(0, -36), (32, 2), (14, 2), (14, 33), (-14, 33), (-14, 2), (-32, 2)], 0.14)


def paw(color):
    toes = oval(-15, -3, 5, 6) + oval(-6, -13, 5.2, 6.5) + oval(6, -13, 5.2, 6.5) + oval(15, -3, 5, 6)
    return flat(toes + "M0-2C7-2 14 8 13 13C12 19 4 16 0 16S-12 19-13 13C-14 8-7-2 0-2Z", color)


def coin(color=GOLD):
    face = shape(oval(0, 0, 25), pale(color, 0.25), 2.5, shade(color)) + put(paw(shade(shade(color))), scale=0.85)
    return solid(oval(0, 0, 35), color, face + gleam("M-28-10A30 30 0 0 1-12-27", 3.5, 0.9))


def coin_stack(count):
    side = solid("M-17 0v7a17 7 0 0 0 34 0v-7Z", shade(GOLD), depth=2, width=2.5)
    top = shape(oval(0, 0, 17, 7), GOLD, 2.5) + flat(oval(0, 0, 10, 3.2), pale(GOLD))
    return scatter(side + top, [(i % 2 * 1.5, -7.5 * i) for i in range(count)])


def heart(color=RED):
    return solid(HEART, color, gleam("M-25-11q1-9 9-10", 4), 4.5)


def drop():
    return solid(DROP, "#9AD6F7", gleam("M-13 10q0-7 5-13", 5, 0.9), 5)


def big_star(color=YELLOW):
    return put(solid(star(40, 21), color, gleam("M-20-8l10-2 6-11", 3.5), 4), y=3)


def arrow(color):
    return solid(ARROW, color, gleam("M-16-7L-2-24", 3.5))


def glint(x, y, r, color=WHITE):
    return shape(twinkle(x, y, r), color, 2)


def sign(path, color, width=11):
    """A bold stroke with a lit core: a plus, a tick, a cross."""
    return tube(path, shade(color), width, 3) + put(line(path, color, width - 3), -0.9, -1.2)


def plus(color):
    return sign("M-23 0H23M0-23V23", color, 15)


def cross(color):
    return sign("M-20-20L20 20M20-20L-20 20", color, 13)


def tick(color):
    return sign("M-25 2L-8 20L25-20", color, 14)


def exclamation(color):
    return solid("M-9-26Q0-36 9-26L5 8Q0 13-5 8Z", color, gleam("M-4-24l1 12", 2.5), 2.5) + ball(0, 25, 7.5, color)


def badge(color, path):
    """A round button with a white stroke on it."""
    return ball(0, 0, 34, color) + line(path, WHITE, 9)


def bubbles(places):
    return "".join(ball(x, y, r, GLASS, width=2.2) for x, y, r in places)


def steam(x, y, color="#D9CBC0"):
    return line(f"M{x} {y}q-4-4 0-8t0-8", color, 3)


def sponge():
    pores = dots([(-15, 9), (-3, 12), (12, 8), (3, 4)], 2.2, shade(YELLOW))
    body = solid(box(0, 4, 56, 32, 8), YELLOW, shape(box(0, -10, 70, 16), GREEN, 2.5) + pores)
    return put(body, 0, 10, turn=-14) + bubbles([(-20, -15, 10), (-3, -25, 7), (24, -22, 8)])


def flame():
    return (solid("M0-16C4-8 11-6 11 3A11 10 0 0 1-11 3C-11-2-8-5-6-8L-3-4Q-3-11 0-16Z", "#F7773C", width=2.4)
            + flat("M0-2Q6 4 4 8T-4 8Q-6 4 0-2Z", YELLOW))


def pan(lift=0):
    egg = solid(cloud(0, 0, 15, 7, 6, 0.9), WHITE, depth=2, width=2.2) + ball(0, -2, 5.5, YELLOW, width=2)
    return (tube("M17 7L34-3", WOOD, 6) + solid("M-35 5Q-33 26-8 26T19 5Z", SLATE, gleam("M-27 16q4 4 9 5", 2.5, 0.4))
            + shape(oval(-8, 5, 27, 11), "#4D4858") + put(egg, -8, 4 - lift, turn=-lift))


def cloche():
    return (ball(0, -23, 5.5, GOLD) + solid(box(0, 19, 72, 9, 4.5), WHITE, depth=2)
            + solid("M-30 15C-30-32 30-32 30 15Z", STEEL, gleam("M-21 4Q-19-9-7-13", 4, 0.9), 5))


def chef_hat():
    crown = "M-20 18V4C-42 0-36-28-16-23C-12-39 12-39 16-23C36-28 42 0 20 4V18Z"
    return (solid(crown, WHITE, line("M-8 16V3M8 16V3", STEEL, 2.5), 4)
            + solid(box(0, 24, 44, 15), RED, gleam("M-15 21h10", 2.5)))


def clock():
    ticks = around(line("M0-22v3", SLATE, 2.5), 4)
    return (ball(0, 0, 34, TEAL) + solid(oval(0, 0, 26), WHITE, ticks, -2.5) + line("M0-14V0L11 7", INK, 4)
            + dots([(0, 0)], 3.5, RED))


def awning(color):
    """A striped roof 72 wide whose fringe hangs to y 8."""
    outline = "M-29-14H29L36 1" + "a7.2 7 0 0 1-14.4 0" * 5 + "Z"
    stripes = mirrored(flat("M6-15H17.5L21.6 1V9H7.2V1Z", CREAM))
    return solid(outline, color, stripes + flat(box(0, 6, 80, 10, 0), INK, 0.12), 0)


def stall(color, wares):
    counter = solid(box(0, 25, 66, 20, 3), "#D9A066", line("M-33 25h66", WOOD, 1.8) + gleam("M-27 20h14", 2.5, 0.5))
    return mirrored(tube("M-28-18V20", WOOD, 3.5, 2.4)) + wares + counter + put(awning(color), y=-22)


def crate():
    slats = line("M-34 20h68", WOOD, 2) + gleam("M-18 11h14", 2.5, 0.5)
    return solid(box(0, 20, 64, 28, 3), "#DDA566", slats) + mirrored(shape(box(-28, 20, 9, 29, 2), "#C48A50", 2.5))


def basket():
    weave = line("M-34 13h68M-34 24h68M-15 3l3 32M0 3v32M15 3l-3 32", WOOD, 2)
    return (solid("M-31 3L-24 30Q-23 34-18 34H18Q23 34 24 30L31 3Z", "#E3AE6B", weave)
            + solid(box(0, 3, 70, 9, 4.5), "#C98E50", depth=2))


def cat_head(fur, eye=INK):
    ear = solid("M-30-6Q-34-26-28-33Q-16-30-8-20Z", fur, flat("M-27-12Q-29-22-26-27Q-20-24-15-19Z", PINK), 1)
    side = flat(oval(-20, 12, 5.5, 3.5), "#F58C96", 0.7) + flat(oval(-13, 2, 4, 5), eye)
    if eye != INK:
        side += flat(oval(-13, 2, 1.8, 3.8), INK)
    face = (mirrored(side) + dots([(-14, 0), (12, 0)], 1.4, WHITE) + flat(oval(0, 15, 11, 8), CREAM)
            + line("M-7 15q3.5 5 7-1q3.5 6 7 1", INK, 2) + flat("M-3.5 9h7L0 13.5Z", RED))
    return mirrored(ear) + solid("M0-23C22-23 34-10 34 7S20 29 0 29-34 24-34 7-22-23 0-23Z", fur, face)


def crown(color=GOLD):
    body = solid("M-26 22L-32-14L-15 0L0-23L15 0L32-14L26 22Z", color, gleam("M-24-1l3 13"))
    return (body + ball(-31, -16, 4.5, color) + ball(31, -16, 4.5, color) + ball(0, -25, 5, color)
            + solid(box(0, 23, 56, 10), color, depth=2) + ball(0, 7, 5.5, RED, width=2.2))


def trophy(color=GOLD):
    cup = solid("M-22-32H22C23-6 14 4 5 7V16L12 23H-12L-5 16V7C-14 4-23-6-22-32Z", color,
                put(flat(star(11), pale(color, 0.75)), 0, -14) + gleam("M-16-24q0 10 3 15"))
    return (mirrored(tube("M-20-24C-38-28-34-4-14-2", color, 4, 2.6)) + cup
            + solid(box(0, -31, 50, 7, 3.5), color, depth=1.5)
            + solid(box(0, 29, 40, 13, 3), BROWN, flat(box(0, 29, 16, 4.5, 1), pale(color)), 2))


def gift():
    bow = mirrored(solid("M0-16C-8-40-30-32-22-20Q-16-14 0-16Z", YELLOW, depth=2))
    return (solid(box(0, 15, 54, 38), RED) + bow + solid(box(0, -8, 64, 16), RED, gleam("M-26-11h10"), 2)
            + solid(box(0, 9, 13, 50, 1), YELLOW, depth=2, width=2.5))


def chest(is_open=False):
    if is_open:
        lid = (solid("M-30 2L-33-26Q-33-32-26-32H26Q33-32 33-26L30 2Z", WOOD, flat(box(0, -10, 52, 32), "#6B4028"))
               + scatter(coin(), [(-17, -2), (17, -2), (0, -10, 20), (-6, 2), (8, 3)], 0.3))
    else:
        lid = solid("M-33 4V-8Q-33-27-14-27H14Q33-27 33-8V4Z", "#C4834A",
                    mirrored(shape(box(-20, -10, 9, 44, 0), GOLD, 2.2)) + gleam("M-9-20h12"))
    return (lid + solid(box(0, 18, 66, 28), WOOD, mirrored(shape(box(-20, 18, 9, 40, 0), GOLD, 2.2)))
            + solid(box(0, 8, 15, 17), GOLD, dots([(0, 7)], 2.4, INK) + line("M0 8v4", INK, 2), 2, 2.5))


def money_bag():
    return (solid("M-10-16L-18-32Q-8-35 0-30Q8-35 18-32L10-16Z", "#E3B677")
            + solid("M-10-17C-40 4-38 34-12 34H12C38 34 40 4 10-17Z", "#E3B677", gleam("M-22 10q2-9 8-14"), 5)
            + tube("M-11-17H11", RED, 4, 2.4) + put(coin(), 0, 12, 0.42))


def pointing_hand(is_pressed=False):
    """A white glove whose fingertip is at (-8, -35), or a little lower when it presses."""
    tip = -22 if is_pressed else -29
    glove = (f"M-15 6V{tip}a7 7 0 0 1 14 0V-10a6 6 0 0 1 11 3a6 6 0 0 1 10 3a5.5 5.5 0 0 1 9 5V10Q29 20 21 27H-9"
             "L-28 7Q-32 0-26-2T-15 6Z")
    return (solid(glove, WHITE, line("M-1-10v9M10-7v7M20-4v6", INK, 2))
            + solid(box(6, 31, 36, 10), ORANGE, gleam("M-6 29h8", 2), 2))


def cloud_icon():
    return solid("M-20 22C-41 22-41-6-22-7C-20-30 12-32 17-10C41-14 43 22 20 22Z", pale(BLUE, 0.6),
                 gleam("M-15-7q2-10 11-11", 3.5, 1), 4.5)
