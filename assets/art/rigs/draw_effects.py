"""The groups "Effect" (sparkles, bursts, lights, confetti) and "Number" (picture digits)."""

from objects import symbols
from objects.pen import (around, box, cloud, dots, faded, flat, glow, line, oval, pale, polar, put, radiant, shade,
                         shape, solid, star, tube, twinkle)
from sketch import BLUE, GREEN, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, write_sprite

BURST_COLORS = (RED, BLUE, YELLOW, GREEN)
LIGHT_COLORS = {"Blue": "#5AB4FF", "Green": "#6FE06A", "Orange": "#FF9630", "Pink": "#FF86B8", "White": WHITE,
                "Yellow": "#FFD83A"}
CONFETTI_COLORS = (RED, YELLOW, TEAL, VIOLET, GREEN, PINK, BLUE, ORANGE)
DIGITS = (
    "M0-17C15-17 15 17 0 17S-15-17 0-17Z", "M-7-10L3-17V17", "M-10-9C-9-22 16-19 8-3L-10 17H11",
    "M-9-13C2-23 19-7-1-1C20 0 9 26-10 13", "M5 17V-17L-12 8H12", "M9-17H-7L-9-2C16-10 17 26-10 14",
    "M7-16C-15-17-16 17 0 17C15 17 14-10-10 2", "M-11-17H11L-3 17",
    "M0-2C-14-5-11-17 0-17S14-5 0-2C-16 2-13 17 0 17S16 2 0-2Z", "M-7 16C15 17 16-17 0-17C-15-17-14 10 10-2")


def effect(name, size, body, **settings):
    write_sprite("Effect", name, size, body, **settings)


def sequence(name, size, count, draw):
    """Writes `count` frames; `draw` is given the progress, which stays between 0 and 1 so that none is blank."""
    for frame in range(count):
        effect(f"{name}_{frame + 1:02}", size, draw((frame + 1) / (count + 1)))


def ease_out(t):
    return 1 - (1 - t) ** 2


def swell(t):
    return 4 * t * (1 - t)


def burst(t, color):
    reach = ease_out(t)
    ring = line(oval(0, 0, 8 + 30 * reach), pale(color), 9 * (1 - t) ** 2 + 0.3)
    spoke = line(f"M0 {-12 - 40 * t:g}V{-18 - 36 * reach:g}", color, 7 * (1 - t) + 1)
    glint = shape(twinkle(0, -14 - 34 * reach, 3 + 8 * swell(t)), WHITE, 1.6, color)
    core = flat(twinkle(0, 0, 34 * (1 - t) ** 2), WHITE)
    return faded(ring + around(spoke, 6) + around(glint, 6, 30) + core, min(1, 3.5 * (1 - t)))


def sparkle(t, color, edge):
    r = 4 + 24 * swell(t) ** 1.5
    motes = around(dots([(0, -12 - 16 * t)], 3.2 * swell(t), color), 4, 45) if t > 0.4 else ""
    return faded(glow(r * 1.1, color), 0.6) + shape(twinkle(0, 0, r), color, 1.5, edge) + motes


def ripple(t):
    radius = 10 + 42 * ease_out(t)
    rings = line(oval(0, 0, radius), ORANGE, 9 * (1 - t) + 2) + line(oval(0, 0, radius), WHITE, 9 * (1 - t))
    return faded(rings + put(symbols.paw(WHITE), scale=0.5 + 0.5 * ease_out(t)), min(1, 2 * (1 - t)))


def puff(t):
    r = 17 * (1 - t * t)
    wisp = solid(cloud(0, -10 - 34 * ease_out(t), r, r * 0.9, 6), WHITE, depth=r / 5, width=0.01)
    return around(wisp, 7, 25 * t) + flat(oval(0, 0, 28 * (1 - t) ** 2), WHITE)


def star_burst(t):
    flying = put(symbols.big_star(), 0, -14 - 48 * ease_out(t), 0.12 + 0.26 * swell(t), 140 * t)
    return around(flying, 5) + around(flat(twinkle(0, -10 - 44 * t, 10 * swell(t)), WHITE), 5, 36)


def shine(t):
    """A band of light that crosses a round picture."""
    x = -42 + 74 * t
    return faded(put(flat(box(x, 0, 13, 84 * swell(t) ** 0.5, 6) + box(x + 13, 0, 5, 60 * swell(t) ** 0.5, 2), WHITE),
                     turn=30), 0.7)


def rays(count, color):
    def wedge(angle):
        (x1, y1), (x2, y2) = polar(330, angle - 90 / count), polar(330, angle + 90 / count)
        return f"M0 0L{x1} {y1}L{x2} {y2}Z"

    return radiant("".join(wedge(360 * i / count) for i in range(count)), 298, color, 0.35) + glow(170, color, 0.2)


def confetti(index):
    color = CONFETTI_COLORS[index]
    return (shape(box(0, 0, 12, 21, 2), color, 1.5, shade(color)), line("M-5-10Q8-7 0 0T5 10", color, 5),
            shape(oval(0, 0, 7.5), color, 1.5, shade(color)), shape(star(13), color, 1.5, shade(color)))[index % 4]


def write_numbers():
    for name, color, edge in (("Black", "#323232", WHITE), ("Red", RED, INK), ("White", WHITE, INK)):
        def glyph(path):
            return line(path, edge, 13) + line(path, color, 7.5)

        for digit, path in enumerate(DIGITS):
            write_sprite("Number", f"Number{name}{digit:02}", (40, 50), glyph(path))
        write_sprite("Number", f"Number{name}Plus", (40, 50), glyph("M-10 0H10M0-10V10"))
        write_sprite("Number", f"Number{name}Comma", (20, 24), glyph("M1-3L-1 3"))


def main():
    for number, color in enumerate(BURST_COLORS, 1):
        sequence(f"AddEffect{number:02}", (120, 120), 7, lambda t: burst(t, color))
    sequence("SparkleBigWhiteEffect", (80, 80), 7, lambda t: sparkle(t, WHITE, "#F3C969"))
    sequence("SparkleYellowEffect", (80, 80), 7, lambda t: sparkle(t, "#FFE06A", ORANGE))
    sequence("TouchEffect", (120, 120), 7, ripple)
    sequence("PuffEffect", (120, 120), 7, puff)
    sequence("StarEffect", (160, 160), 8, star_burst)
    sequence("ShineEffect", (100, 100), 6, shine)
    effect("EffectSparkle", (40, 40), shape(twinkle(0, 0, 18), WHITE, 1.5, "#F3C969"))
    effect("EffectStar", (50, 50), put(symbols.big_star(), scale=0.6))
    effect("EffectHeart", (50, 50), put(symbols.heart("#F77C8C"), scale=0.64))
    effect("EffectSweat", (24, 30), put(symbols.drop(), scale=0.38))
    effect("EffectSteam", (24, 40), tube("M0 15q-9-8 0-15t0-15", WHITE, 5, 0))
    effect("EffectBubble", (30, 30), symbols.bubbles([(0, 0, 12)]))
    effect("EffectGlow", (200, 200), glow(98, WHITE, 0.15))
    effect("EffectRays", (600, 600), rays(12, "#FFE58A"), atlas="Rays")
    effect("EffectRaysWhite", (600, 600), rays(8, WHITE), atlas="Rays")
    for name, color in LIGHT_COLORS.items():
        effect("Light" + name, (100, 100), glow(48, color, 0.3) + flat(twinkle(0, 0, 36), WHITE) + glow(20, WHITE, 0.5))
    for index in range(len(CONFETTI_COLORS)):
        effect(f"Confetti{index + 1:02}", (30, 30), confetti(index))
    write_numbers()


if __name__ == "__main__":
    main()
