"""The title logos, the studio's mark and the loading picture. Letters are centre lines, drawn as fat round strokes."""

import math

from scenery import props
from scenery.pen import at, block, dark, dot, form, light, line, oval, paw, sequence, shape, sprite, star_path, tube
from sketch import CREAM, INK, ORANGE, PINK, RED, TEAL, WHITE, YELLOW

FUR = "#F8B268"

# Each letter's width and strokes. The baseline is y 0 and small letters are 50 high.
LETTERS = {
    "S": (50, "M47 70C36 84 3 82 3 60C3 36 50 44 50 20C50 -4 12 -6 0 11"),
    "R": (48, "M0 0V76H20C52 76 52 36 20 36H0M22 36L46 0"),
    "a": (46, "M46 50V0M46 25a23 25 0 1 0 -46 0a23 25 0 1 0 46 0"),
    "e": (44, "M2 26H44C44 58 0 58 0 25C0 0 26 -5 41 6"),
    "l": (8, "M0 80V12Q0 0 9 0"),
    "n": (42, "M0 50V0M0 28C4 56 42 58 42 30V0"),
    "o": (48, "M48 25a24 25 0 1 0 -48 0a24 25 0 1 0 48 0"),
    "r": (27, "M0 50V0M0 26Q6 52 29 49"),
    "s": (36, "M34 45C24 54 2 52 2 38C2 23 36 28 36 13C36 -3 10 -3 0 6"),
    "t": (28, "M9 70V14Q9 -3 28 1M-2 49H28"),
    "u": (42, "M42 0V50M42 22C38 -6 0 -8 0 20V50"),
    "v": (42, "M0 50L21 0L42 50"),
}
LETTER_GAP = 28

# The syllables of the Korean name, each centred in a square of about 110.
SYLLABLES = (
    "M0 60Q-8 40 -40 33M0 60Q8 40 40 33M0 28V12M-50 11H50M-34 -13H34V-35H-34V-58H36",
    "M-48 46V-36H0V46M-48 8H0M32 56V-56M32 4H54",
    "M-48 44H-2V6H-48V-36Q-16 -38 4 -32M32 56V-56M32 4H54",
    "M-20 54Q-22 20 -50 2M-20 40Q-14 16 8 6M38 56V-2M-28 -28H38V-58",
    "M4 50H-44V10Q-14 8 8 14M34 56V0M34 28H54M32 -38a28 20 0 1 0 -56 0a28 20 0 1 0 56 0",
)


def lettering(placed, color, width=19):
    """Draws (x, y, turn, strokes) letters as one sticker: cream rim, ink outline, shaded fill and a gleam."""
    layers = ((0, -3, CREAM, width + 27), (0, -5, INK, width + 11), (0, 0, INK, width + 11),
              (0, 0, dark(color, 0.16), width), (-0.8, 2, color, width - 5), (-2.5, 4, light(color, 0.55), 3))
    return "".join(at(x + dx, y + dy, line(strokes, tone, thickness), turn=turn)
                   for dx, dy, tone, thickness in layers for x, y, turn, strokes in placed)


def set_word(word, arch=0):
    """Centres a word on x 0; its middle rises by `arch`."""
    total = sum(LETTERS[letter][0] + LETTER_GAP for letter in word) - LETTER_GAP
    placed, x = [], -total / 2
    for letter in word:
        width, strokes = LETTERS[letter]
        across = (2 * x + width) / total
        turn = -math.degrees(4 * arch * across / total)
        placed.append((x, arch * (1 - (2 * x / total) ** 2), turn, strokes))
        x += width + LETTER_GAP
    return placed


def ribbon(half, height):
    tail = shape(f"M{half - 30} {height - 20}h76l-20 {-height + 4}l20 {-height + 4}h-76Z", dark(RED, 0.22), 4)
    band = block(-half, -height, half, height, RED, 14)
    stitches = line(f"M{-half + 14} {height - 10}H{half - 14}M{-half + 14} {11 - height}H{half - 14}",
                    light(RED, 0.5), 2, dash="8 8")
    return tail + at(0, 0, tail, mirror=True) + band + stitches


def chef():
    """The cat's head in its hat, about 110 wide."""
    ear = shape("M18 26L46 50Q54 28 47 6Z", FUR, 3.5) + shape("M30 26L43 38Q46 28 43 18Z", PINK, 0)
    cheek = (line("M12 -4q8 11 16 0", INK, 3.5) + oval(34, -14, 8, 5, PINK, 0)
             + line("M42 0h8M43 -7h7", dark(ORANGE), 3))
    art = ear + at(0, 0, ear, mirror=True) + form("M-52 -6C-52 48 52 48 52 -6C52 -48 -52 -48 -52 -6Z", FUR, depth=3)
    art += cheek + at(0, 0, cheek, mirror=True) + line("M-10 24v-8M0 24v-11M10 24v-8", dark(ORANGE), 3.5)
    art += oval(0, -18, 18, 13, CREAM, 0) + shape("M-5 -10h10l-5 -6Z", RED, 0)
    art += line("M-12 -18q6 -10 12 1q6 -11 12 -1", INK, 3)
    art += form("M-19 30v14C-42 46 -34 74 -15 67C-10 82 10 82 15 67C34 74 42 46 19 44V30Q0 26 -19 30Z", WHITE, depth=2)
    return art + line("M-18 40q18 -3 36 0", INK, 2)


def cutlery(head):
    return tube("M0 -44V8", props.STEEL, 8, 3.5) + head + tube("M0 -44V-14", RED, 10, 3.5)


def write_title_logos():
    restaurant = "".join(at(x, y, line(strokes, tone, width)) for tone, width in ((INK, 29), (CREAM, 17))
                         for x, y, _, strokes in set_word("Restaurant"))
    english = (((640, 190), at(0, -52, lettering(set_word("Solvarra", 22), YELLOW), 1.06)),
               ((580, 130), ribbon(236, 46) + at(0, -23, restaurant, 0.64)),
               ((130, 140), at(0, -22, chef(), 1.1)))
    for number, (size, art) in enumerate(english, 1):
        sprite("Title", f"TitleLogoEnglish{number:02}", size, art, atlas="TitleLogoEnglish")

    korean = [((170, 185), lettering([(0, 0, turn, strokes)], color, 16))
              for strokes, color, turn in zip(SYLLABLES, (YELLOW,) * 3 + (RED,) * 2, (4, 0, -4, 2, -2))]
    fork = cutlery(tube("M-13 44V22q0 -14 13 -14t13 14V44M0 44V8", props.STEEL, 5, 3.5))
    spoon = cutlery(oval(0, 26, 16, 22, props.STEEL, 3.5) + line("M-7 24q0 10 5 14", WHITE, 3))
    step = dot(0, 0, 17, CREAM, 1.5) + paw(PINK, 1.2)
    sparkles = "".join(at(x, y, shape(star_path(r, 0.45, 4), YELLOW))
                       for x, y, r in ((-92, -4, 17), (92, 0, 15), (118, -18, 9), (-118, -20, 9)))
    korean += [((80, 80), at(0, 0, step, 2, 20)), ((75, 120), at(0, 0, fork, turn=12)),
               ((80, 80), at(0, 0, step, 2, -20)), ((75, 120), at(0, 0, spoon, turn=-12)), ((270, 70), sparkles),
               english[2]]
    for number, (size, art) in enumerate(korean, 1):
        sprite("Title", f"TitleLogoKorean{number:02}", size, art, atlas="TitleLogoKorean")


def studio_mark(frame):
    """A sun with a paw print rises and spreads its rays while the name appears letter by letter."""
    size = (0.25, 0.7, 1.12, 0.96, 1)[min(frame, 4)]
    reach = min(1, max(0, frame - 2) / 4)
    rays = "".join(at(0, 0, tube(f"M0 {50 + 32 * reach:g}v{(16 if i % 2 else 8) * reach:g}", ORANGE, 9, 4),
                      turn=30 * i + 15 * reach + 15)
                   for i in range(12))
    sun = (rays + dot(0, 0, 64, dark(YELLOW, 0.1), 4.5) + dot(-3, 4, 55, YELLOW)
           + line("M-44 18q8 22 28 28", WHITE, 5, 0.7))
    sun += at(0, 0, paw(INK), 3) if frame > 1 else ""
    return at(0, 50, sun, size) + at(0, -140, lettering(set_word("Solvarra")[:max(0, frame - 3)], TEAL), 0.62)


def loading(phase):
    """The chef bobs above three dots that hop in turn."""
    dots = "".join(dot(x, -78 + 9 * max(0, math.sin(2 * math.pi * (phase - i / 6))), 8, color, 3)
                   for i, (x, color) in enumerate(((-32, RED), (0, YELLOW), (32, TEAL))))
    return dots + at(0, 5 * math.sin(4 * math.pi * phase), chef(), turn=7 * math.sin(2 * math.pi * phase))


def main():
    write_title_logos()
    sequence("Logo", "StudioLogo", (380, 340), map(studio_mark, range(12)))
    sequence("Loading", "LoadingCat", (150, 190), (loading(i / 10) for i in range(10)))


if __name__ == "__main__":
    main()
